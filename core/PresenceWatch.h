#pragma once

// The sources of the user's presence together: asked afresh when a
// scheduled bell is near, each one's latest answer kept until its next.

#include "core/PresencePorts.h"

#include <functional>
#include <memory>
#include <vector>

class PresenceWatch {
public:
    using Sources = std::vector<std::unique_ptr<PresenceSource>>;

    // `makeSources` runs at the first refresh: a clock whose bells never
    // come near opens nothing.
    explicit PresenceWatch(std::function<Sources()> makeSources);
    ~PresenceWatch();
    PresenceWatch(const PresenceWatch&) = delete;
    PresenceWatch& operator=(const PresenceWatch&) = delete;

    // A scheduled bell is near: every source is asked again. Call it early
    // enough (the clock's warm-up seconds) for slow sources to answer.
    void refresh();
    // What the sources last answered, together; nothing holds before the
    // first answers.
    Presence current() const;
    // What the sources whose latest ask is answered told, together: one
    // that has not answered yet counts as holding nothing, so that a silent
    // source never keeps a bell quiet on an old answer.
    Presence answered() const;
    // Sources whose latest ask is not answered yet.
    int unanswered() const { return m_unanswered; }
    // Called after each answer that changes current().
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    void answered(std::size_t source, const Presence& presence);

    std::function<Sources()> m_makeSources;
    std::function<void()> m_changed;
    std::vector<Presence> m_answers;
    std::vector<bool> m_waiting;
    int m_unanswered = 0;
    // Last, so that the sources go first: none answers into a watch that is
    // being destroyed.
    Sources m_sources;
};
