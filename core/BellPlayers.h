#pragma once

// The output port through which the clock's behaviour sounds: two players,
// the bell player (the bells and the chimes; every play's end comes back as
// a bell-ended event) and the tap player (the preludes and the hour's
// strokes). Every call may raise AppError; the clock's steps rely on that to
// stop where a sound failed.

#include "core/AppError.h"

#include <QString>
#include <QtGlobal>
#include <optional>

enum class BellKind { Main, Quarter };
enum class Prelude { Without, With };
enum class BellLength { Short, Full };

// One ring: the tap when there is a prelude, the bell at the tap's end.
struct Ring {
    QString tapFile;
    bool prelude = true;
    QString bellFile;
    // Where a short bell is cut.
    std::optional<qint64> endMs;

    bool operator==(const Ring&) const = default;
};

class BellPlayers {
public:
    virtual ~BellPlayers() = default;
    // Closes both players, then plays the ring's tap when it has a prelude
    // and returns true: the clock holds until the tap's end, reported to it
    // as the end of a held play, and then calls ringBell(). Without a
    // prelude it rings the bell at once and returns false.
    virtual bool ring(const Ring& ring) = 0;
    // The bell of a ring whose tap has ended; its play returns at once.
    virtual void ringBell(const Ring& ring) = 0;
    // A quarter's chime on the bell player, cut at `endSample`. True when
    // the clock holds until its end, reported as the end of a held play.
    virtual bool playChime(const QString& file, qint32 endSample) = 0;
    // Opens the stroke sound on the tap player for the strokes to come.
    virtual void openStrikes(const QString& file) = 0;
    // One stroke from the start; one that cannot sound passes in silence.
    virtual void strike(const QString& file) = 0;
    // Opens a bell on its own player (the main bell on the bell player, the
    // quarter bell on the tap player), ready for its Play button.
    virtual void openBell(BellKind bell, const QString& file) = 0;
    // The interval bell: one soft stroke of `file` on the tap player, opened
    // for it. Its end reaches nothing, the meditation timer included; one
    // that cannot sound passes in silence.
    virtual void intervalStroke(const QString& file) {
        try {
            openStrikes(file);
        } catch (const AppError&) {
            return;
        }
        strike(file);
    }
    // Stops both players, in that order.
    virtual void stop() = 0;
    // Closes both players.
    virtual void release() = 0;
};
