/*
 * Turns the player's commands into calls on its sound device and keeps the open and playing state.
 * The wait flag and end position are one-shot: the next play takes them and clears them. Each play
 * gets a new id, and the device's end callback carries it back into playEnded. The notify handler,
 * observer and held-end handler are each called there in turn.
 */
#include "platform/MediaPlayer.h"

#include "core/AppError.h"
#include "core/ErrorTexts.h"

#include <utility>

MediaPlayer::MediaPlayer(const QString& streamName, SoundSystem& sound, EventQueue& events)
    : m_events(events), m_device(sound.createDevice(streamName)) {}

MediaPlayer::~MediaPlayer() {
    // No notification may outlive the window that handles it.
    m_notify = nullptr;
    m_heldEnd = nullptr;
    // The observer is cleared before close(), so no closed call reaches a departing button bar;
    // only its gone runs, after the device is closed.
    const auto gone = std::exchange(m_observer, {}).gone;
    close();
    if (gone) {
        gone();
    }
}

void MediaPlayer::open() {
    close();
    m_wait = false;
    if (const auto error = m_device->open(m_fileName)) {
        throw AppError(*error);
    }
    m_open = true;
    m_unit = PositionUnit::Milliseconds;
    if (m_observer.opened) {
        m_observer.opened();
    }
}

void MediaPlayer::close() {
    m_wait = false;
    if (!m_open) {
        return;
    }
    m_device->close();
    m_open = false;
    m_playing = false;
    if (m_observer.closed) {
        m_observer.closed();
    }
}

void MediaPlayer::requireOpen() const {
    if (!m_open) {
        throw AppError(errors::noDeviceOpen());
    }
}

void MediaPlayer::play() {
    requireOpen();
    std::optional<EndPosition> to;
    if (m_endPosition) {
        to = EndPosition{*m_endPosition, m_unit};
    }
    const bool wait = std::exchange(m_wait, false);
    m_endPosition.reset();
    // Example: if play 3's end arrives after play 4 has started, m_playing stays true for play 4,
    // yet play 3's notification is still posted.
    const quint64 id = ++m_playId;
    m_playing = true;
    if (m_observer.played) {
        m_observer.played();
    }
    m_device->play(to, wait, [this, id, wait] { playEnded(id, wait); });
}

void MediaPlayer::stop() {
    requireOpen();
    m_wait = false;
    m_device->stop();
}

void MediaPlayer::rewind() {
    requireOpen();
    m_device->seekToStart();
}

// Ignored while closed; open() sets milliseconds again.
void MediaPlayer::setTimeFormatSamples() {
    if (m_open) {
        m_unit = PositionUnit::Samples;
    }
}

void MediaPlayer::playEnded(quint64 playId, bool waited) {
    if (playId == m_playId) {
        m_playing = false;
    }
    if (m_notify) {
        m_events.post(m_notify);
    }
    if (m_observer.playEnded) {
        m_observer.playEnded();
    }
    // Last: the step that waited goes on from here.
    if (waited && m_heldEnd) {
        m_heldEnd();
    }
}
