#pragma once

// The clock's two players over the sound system: the bell player (the bells
// and the chimes) and the tap player (the preludes, the hour's strokes and
// the quarter bell). The window's player bars show their state.

#include "core/BellPlayers.h"
#include "platform/MediaPlayer.h"

#include <functional>

class SoundPlayers : public BellPlayers {
public:
    // How each player's stream is named in the desktop's mixer.
    struct Streams {
        QString bell;
        QString tap;
    };

    SoundPlayers(SoundSystem& sound, EventQueue& events, const Streams& streams)
        : m_bellPlayer(streams.bell, sound, events), m_tapPlayer(streams.tap, sound, events) {}

    bool ring(const Ring& ring) override;
    void ringBell(const Ring& ring) override;
    bool playChime(const QString& file, qint32 endSample) override;
    void openStrikes(const QString& file) override;
    void strike(const QString& file) override;
    void openBell(BellKind bell, const QString& file) override;
    void stop() override;
    void release() override;

    // The end of a play the clock holds for, on either player.
    void setHeldEndHandler(const std::function<void()>& handler);

    MediaPlayer& bellPlayer() { return m_bellPlayer; }
    MediaPlayer& tapPlayer() { return m_tapPlayer; }

private:
    MediaPlayer m_bellPlayer;
    MediaPlayer m_tapPlayer;
};
