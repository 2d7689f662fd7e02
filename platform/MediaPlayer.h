#pragma once

#include "core/SoundPorts.h"
#include "core/TimePorts.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The media player component: a file name, an open sound, one-shot settings
// for the next command, and one end-of-play notification per play, delivered
// through the event queue after the running handler has returned.
class MediaPlayer {
public:
    // `streamName`: how the player's sound is named in the desktop's mixer.
    MediaPlayer(const QString& streamName, SoundSystem& sound, EventQueue& events);
    ~MediaPlayer();

    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }
    bool isOpen() const { return m_open; }
    bool isPlaying() const { return m_playing; }

    // Closes first when open; raises AppError with the device's text.
    void open();
    // A closed player stays closed.
    void close();
    // Raise AppError "No MCI device open" when nothing is open.
    void play();
    void stop();
    void rewind();

    void setTimeFormatSamples();
    // The next play is one the clock holds for: its end, however it comes,
    // is reported to the held-end handler after its notification.
    void setWait() { m_wait = true; }
    void setEndPosition(qint64 position) { m_endPosition = position; }

    // Receives one call per play, queued. Without it plays notify nothing.
    void setNotifyHandler(std::function<void()> handler) { m_notify = std::move(handler); }
    // Called at once at the end of every waited play.
    void setHeldEndHandler(std::function<void()> handler) { m_heldEnd = std::move(handler); }

    // For the button bar: called after open and close, at the start of a
    // play and at its end, and when the player goes.
    struct Observer {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void()> played;
        std::function<void()> playEnded;
        std::function<void()> gone;
    };
    void setObserver(Observer observer) { m_observer = std::move(observer); }

private:
    void requireOpen() const;
    void playEnded(quint64 playId, bool waited);

    EventQueue& m_events;
    std::unique_ptr<SoundDevice> m_device;
    QString m_fileName;
    bool m_open = false;
    bool m_playing = false;
    quint64 m_playId = 0;
    PositionUnit m_unit = PositionUnit::Milliseconds;
    bool m_wait = false;
    std::optional<qint64> m_endPosition;
    std::function<void()> m_notify;
    std::function<void()> m_heldEnd;
    Observer m_observer;
};
