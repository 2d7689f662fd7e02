#pragma once

// The clock's two players as the window's two media players: the bell
// player (MediaPlayer1) and the tap player (MediaPlayer2).

#include "core/BellPlayers.h"

#include <functional>

class MediaPlayer;

class MediaPlayerPair : public BellPlayers {
public:
    MediaPlayerPair(MediaPlayer& bellPlayer, MediaPlayer& tapPlayer)
        : m_bellPlayer(bellPlayer), m_tapPlayer(tapPlayer) {}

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

private:
    MediaPlayer& m_bellPlayer;
    MediaPlayer& m_tapPlayer;
};
