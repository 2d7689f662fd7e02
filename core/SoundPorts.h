#pragma once

// The port of sound output: one device per player. SDL fills it in the
// program, recorded stand-ins in the tests.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

enum class PositionUnit { Milliseconds, Samples };

struct EndPosition {
    qint64 value = 0;
    PositionUnit unit = PositionUnit::Milliseconds;
};

// One output device for one player: holds at most one opened sound.
// `ended` of a play is called exactly once, on the GUI thread: when the play
// reaches its end or end position, or at once when it is cut off by stop,
// seekToStart, close or a newer play.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Returns the error text when the file cannot be opened.
    virtual std::optional<QString> open(const QString& fileName) = 0;
    virtual void close() = 0;
    // Plays from the current position and returns at once. `wait` marks a
    // play the clock holds for until its end; it plays as any other does.
    virtual void play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) = 0;
    virtual void stop() = 0;
    virtual void seekToStart() = 0;
};

class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // `streamName`: how the device's sound is named where the user meets it
    // (a desktop's mixer).
    virtual std::unique_ptr<SoundDevice> createDevice(const QString& streamName) = 0;
    // The level of every sound, 0..100 percent, for the devices there are
    // and those still to come; a change ramps, without a click. At 100 the
    // sounds play as they are stored.
    virtual void setVolume(int percent) = 0;
    // Sounds are due within a few seconds: an output that takes a while to
    // start (a connection to a sound server) starts now, so that those plays
    // start on time. A play without a warm-up still plays, paying the start
    // itself. An output that starts at once has nothing to do.
    virtual void warmUp() {}
};
