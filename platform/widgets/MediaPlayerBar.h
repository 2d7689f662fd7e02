#pragma once

#include "platform/MediaPlayer.h"

#include <QWidget>
#include <functional>

class QToolButton;

// The Play and Stop buttons of a player, enabled automatically: greyed while
// nothing is open; after an open Play is usable; after a press of Play that
// leaves the player open, or opens it for the bell at its prelude's end, Stop
// is usable until the play ends or Stop is pressed. Presses go to the handler only; the bar plays
// nothing by itself.
class MediaPlayerBar : public QWidget {
    Q_OBJECT
public:
    enum class Button { Play, Stop };

    MediaPlayerBar(const QString& name, SoundSystem& sound, EventQueue& events,
                   QWidget* parent = nullptr);

    MediaPlayer& player() { return m_player; }
    // Returns false when the press ended in an error.
    std::function<bool(Button)> onClick;

    // A press, whether or not the button is greyed.
    void press(Button button);

    QToolButton* playButton() const { return m_play; }
    QToolButton* stopButton() const { return m_stop; }

private:
    void setButtons(bool playEnabled, bool stopEnabled);

    MediaPlayer m_player;
    // A press of Play whose bell plays later, after the prelude the clock
    // holds for: the bar's Stop becomes usable when it starts.
    bool m_awaitingPlay = false;
    QToolButton* m_play;
    QToolButton* m_stop;
};
