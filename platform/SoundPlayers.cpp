// The two players and the ring: a prelude tap on the tap player, which the
// clock holds for, then at its end the bell on the bell player.

#include "platform/SoundPlayers.h"

#include "core/AppError.h"

#include <QDebug>

// The bell player is set up before the tap, as a ring always did: a tap that
// fails to open leaves it so.
bool SoundPlayers::ring(const Ring& ring) {
    release();
    m_tapPlayer.setFileName(ring.tapFile);
    m_bellPlayer.setFileName(ring.bellFile);
    if (ring.endMs) {
        m_bellPlayer.setEndPosition(*ring.endMs);
    }
    if (!ring.prelude) {
        ringBell(ring);
        return false;
    }
    m_tapPlayer.open();
    m_tapPlayer.setWait();
    m_tapPlayer.play();
    return true;
}

void SoundPlayers::ringBell(const Ring& ring) {
    m_bellPlayer.setFileName(ring.bellFile);
    if (ring.endMs) {
        m_bellPlayer.setEndPosition(*ring.endMs);
    }
    // The end position set above survives this open. Every play notifies.
    m_bellPlayer.open();
    m_bellPlayer.play();
}

bool SoundPlayers::playChime(const QString& file, qint32 endSample) {
    m_bellPlayer.setFileName(file);
    m_bellPlayer.open();
    m_bellPlayer.setTimeFormatSamples();
    m_bellPlayer.setEndPosition(endSample);
    m_bellPlayer.setWait();
    m_bellPlayer.play();
    return true;
}

void SoundPlayers::setHeldEndHandler(const std::function<void()>& handler) {
    m_bellPlayer.setHeldEndHandler(handler);
    m_tapPlayer.setHeldEndHandler(handler);
}

void SoundPlayers::openStrikes(const QString& file) {
    m_tapPlayer.setFileName(file);
    m_tapPlayer.open();
}

// Closing the window, a mode change or a release may have closed the tap
// player while strokes remain: the hour is still struck, on the stroke's
// file opened again. When even that fails the stroke passes in silence, so
// that a missing file does not raise an error box at every second tick.
void SoundPlayers::strike(const QString& file) {
    if (!m_tapPlayer.isOpen()) {
        m_tapPlayer.setFileName(file);
        try {
            m_tapPlayer.open();
        } catch (const AppError& error) {
            qWarning().noquote() << "Hour strike skipped:" << error.message();
            return;
        }
    }
    m_tapPlayer.rewind();
    m_tapPlayer.play();
}

void SoundPlayers::openBell(BellKind bell, const QString& file) {
    MediaPlayer& player = bell == BellKind::Main ? m_bellPlayer : m_tapPlayer;
    player.setFileName(file);
    player.open();
}

void SoundPlayers::stop() {
    m_bellPlayer.stop();
    m_tapPlayer.stop();
}

void SoundPlayers::release() {
    m_bellPlayer.close();
    m_tapPlayer.close();
}
