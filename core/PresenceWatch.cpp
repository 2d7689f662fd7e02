/*
 * Combines the answers of several presence sources into one Presence, building the sources only on
 * the first refresh and asking every source again on each refresh. Each source's latest answer is
 * kept in m_answers. m_waiting and m_unanswered track which asks are still open. The private
 * answered(i, presence) callback updates both, then calls m_changed only when the combined
 * current() differs from before.
 */
#include "core/PresenceWatch.h"

#include <utility>

PresenceWatch::PresenceWatch(std::function<Sources()> makeSources)
    : m_makeSources(std::move(makeSources)) {}

PresenceWatch::~PresenceWatch() = default;

void PresenceWatch::refresh() {
    if (m_makeSources) {
        // std::exchange empties m_makeSources, so later refreshes skip this block and keep the
        // same sources.
        m_sources = std::exchange(m_makeSources, nullptr)();
        m_answers.assign(m_sources.size(), Presence{});
        m_waiting.assign(m_sources.size(), false);
    }
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        // A source still waiting from an earlier ask is not counted again, so m_unanswered stays
        // the number of distinct open asks.
        if (!m_waiting[i]) {
            m_waiting[i] = true;
            ++m_unanswered;
        }
        // A source may answer before ask returns.
        m_sources[i]->ask([this, i](const Presence& presence) { answered(i, presence); });
    }
}

Presence PresenceWatch::current() const {
    Presence all;
    for (const Presence& answer : m_answers) {
        all = all | answer;
    }
    return all;
}

Presence PresenceWatch::answered() const {
    Presence all;
    for (std::size_t i = 0; i < m_answers.size(); ++i) {
        if (!m_waiting[i]) {
            all = all | m_answers[i];
        }
    }
    return all;
}

void PresenceWatch::answered(std::size_t source, const Presence& presence) {
    if (m_waiting[source]) {
        m_waiting[source] = false;
        --m_unanswered;
    }
    const Presence before = current();
    m_answers[source] = presence;
    if (m_changed && current() != before) {
        m_changed();
    }
}
