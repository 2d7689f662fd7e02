#pragma once

// The port of the desktop's notifications: the visual bell, for users who
// cannot hear the bells or keep their sound off. A notice stands beside the
// sound, never in its place: it is shown after the bell has begun to ring.
//
// Header only, over Qt Core's strings: the platform's adapter and the
// tests' stand-in implement it.

#include <QList>
#include <QString>

// Which bell rang, as far as the visual bell cares.
enum class RungBell {
    Scheduled, // the mode's bells: hourly, quarters, Westminster, random
    Timer,     // the meditation timer's, the first of each group
    Test,      // the chimes' Test
    Preview,   // the players' Play and the volume's Try: heard on purpose
};

struct BellNotice {
    QString summary;
    QString body;

    bool operator==(const BellNotice&) const = default;
};

// Whether a bell that rang shows a notice: only when the user asked for it,
// never for a bell the user is listening to on purpose, and never while the
// desktop's Do Not Disturb is on (a notice is exactly what it holds back).
inline bool showsVisualBell(RungBell bell, bool visualBellOn, bool doNotDisturb) {
    return visualBellOn && !doNotDisturb && bell != RungBell::Preview;
}

class BellNotifier {
public:
    virtual ~BellNotifier() = default;
    // Shows `notice` in place of the one shown before, if the desktop still
    // shows it, so that notices do not pile up. Returns at once whatever the
    // desktop does; a desktop without notifications shows nothing.
    virtual void show(const BellNotice& notice) = 0;
};

// Keeps every notice: the tests' stand-in for the desktop.
class HeldNotices : public BellNotifier {
public:
    void show(const BellNotice& notice) override { shown.append(notice); }
    QList<BellNotice> shown;
};
