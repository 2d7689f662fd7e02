#pragma once

// The port of the user's presence: what the desktop tells of a moment when a
// bell would intrude (Do Not Disturb, a call, a full-screen window, a locked
// screen, a user away). Each source is one service, server or setting of the
// desktop; the program fills the port with the ones its platform has, the
// scenario runner and the tests with HeldPresence.
//
// Plain C++ over Qt Core's integer types, header only: the presence module,
// loaded at run time, implements it without linking the core.

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

enum class PresenceCondition { DoNotDisturb, Call, FullScreen, Locked, Away };

// In the order a reason is given when several hold.
inline constexpr std::array<PresenceCondition, 5> kPresenceConditions = {
    PresenceCondition::DoNotDisturb, PresenceCondition::Call, PresenceCondition::FullScreen,
    PresenceCondition::Locked, PresenceCondition::Away};

// What holds at one moment, as far as the sources tell. A source tells only
// the conditions it reads; the rest stay false and unknown.
struct Presence {
    bool doNotDisturb = false;
    bool call = false;
    bool fullScreen = false;
    bool locked = false;
    // How long there has been no keyboard or mouse input; unknown where no
    // source measures it.
    std::optional<qint64> idleSeconds;

    bool operator==(const Presence&) const = default;

    // Any source that holds a condition holds it for all; the idle time is
    // the shortest measured, since any input seen anywhere means someone is
    // there.
    Presence operator|(const Presence& other) const {
        Presence both;
        both.doNotDisturb = doNotDisturb || other.doNotDisturb;
        both.call = call || other.call;
        both.fullScreen = fullScreen || other.fullScreen;
        both.locked = locked || other.locked;
        if (idleSeconds && other.idleSeconds) {
            both.idleSeconds = std::min(*idleSeconds, *other.idleSeconds);
        } else {
            both.idleSeconds = idleSeconds ? idleSeconds : other.idleSeconds;
        }
        return both;
    }
};

// Which conditions keep the scheduled bells quiet, as the user chose them.
struct PresenceChoices {
    bool doNotDisturb = true;
    bool calls = true;
    bool fullScreen = true;
    bool locked = true;
    // 0: away is never a reason.
    int awayMinutes = 0;

    bool operator==(const PresenceChoices&) const = default;
};

// The first condition, in kPresenceConditions' order, that holds and that
// the user chose; none when the bells may ring.
inline std::optional<PresenceCondition> quietingCondition(const Presence& presence,
                                                          const PresenceChoices& choices) {
    for (const PresenceCondition condition : kPresenceConditions) {
        switch (condition) {
        case PresenceCondition::DoNotDisturb:
            if (choices.doNotDisturb && presence.doNotDisturb) {
                return condition;
            }
            break;
        case PresenceCondition::Call:
            if (choices.calls && presence.call) {
                return condition;
            }
            break;
        case PresenceCondition::FullScreen:
            if (choices.fullScreen && presence.fullScreen) {
                return condition;
            }
            break;
        case PresenceCondition::Locked:
            if (choices.locked && presence.locked) {
                return condition;
            }
            break;
        case PresenceCondition::Away:
            if (choices.awayMinutes > 0 && presence.idleSeconds &&
                *presence.idleSeconds >= qint64(choices.awayMinutes) * 60) {
                return condition;
            }
            break;
        }
    }
    return std::nullopt;
}

// One source: asked shortly before a scheduled bell, never while the clock
// is idle between bells. Nothing is opened, connected or loaded before the
// first ask.
class PresenceSource {
public:
    using Answer = std::function<void(const Presence&)>;
    virtual ~PresenceSource() = default;
    // Finds out what holds now. `answer` is called on the GUI thread within
    // a few seconds however the desktop behaves: at once or later, and
    // never after the source is destroyed. An ask made while the source's
    // previous one is still out may be answered once for both, through the
    // latest `answer`. A source that hears of a change between asks may
    // call the latest `answer` again.
    // An absent source (no bus, no such service, no display) answers that
    // nothing holds, and says once on stderr why.
    virtual void ask(Answer answer) = 0;
};

// A source whose presence is set by hand, answering at once: the scenario
// runner's and the tests' stand-in for the desktop.
class HeldPresence : public PresenceSource {
public:
    void ask(Answer answer) override {
        m_answer = std::move(answer);
        m_answer(m_presence);
    }
    // Takes effect at the next ask, as a desktop's change would; with
    // `report`, as a source that hears of changes tells them.
    void set(const Presence& presence, bool report = false) {
        m_presence = presence;
        if (report && m_answer) {
            m_answer(m_presence);
        }
    }
    const Presence& presence() const { return m_presence; }

private:
    Presence m_presence;
    Answer m_answer;
};
