#pragma once

// The clock's two players as the window's two media players: the bell
// player (MediaPlayer1) and the tap player (MediaPlayer2).

#include "core/BellPlayers.h"

class MediaPlayer;

class MediaPlayerPair : public BellPlayers {
public:
    MediaPlayerPair(MediaPlayer& bellPlayer, MediaPlayer& tapPlayer)
        : m_bellPlayer(bellPlayer), m_tapPlayer(tapPlayer) {}

    void ring(const Ring& ring) override;
    void playChime(const QString& file, qint32 endSample) override;
    void openStrikes(const QString& file) override;
    void strike(const QString& file) override;
    void openBell(BellKind bell, const QString& file) override;
    void stop() override;
    void release() override;

private:
    MediaPlayer& m_bellPlayer;
    MediaPlayer& m_tapPlayer;
};
