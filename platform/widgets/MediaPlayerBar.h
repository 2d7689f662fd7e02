#pragma once

#include <QWidget>
#include <functional>

class MediaPlayer;
class QToolButton;

// The Play and Stop buttons of a player, enabled from the state of the
// player the bar observes: greyed while nothing is open; after an open Play
// is usable; after a press of Play that leaves the player open, or opens it
// for the bell at its prelude's end, Stop is usable until the play ends or
// Stop is pressed. Presses go to the handler only; the bar plays nothing by
// itself.
class MediaPlayerBar : public QWidget {
    Q_OBJECT
public:
    enum class Button { Play, Stop };

    explicit MediaPlayerBar(const QString& name, QWidget* parent = nullptr);

    // The player whose state the buttons show, until it goes.
    void observe(MediaPlayer& player);
    // Returns false when the press ended in an error.
    std::function<bool(Button)> onClick;

    // A press, whether or not the button is greyed.
    void press(Button button);

    QToolButton* playButton() const { return m_play; }
    QToolButton* stopButton() const { return m_stop; }

private:
    void setButtons(bool playEnabled, bool stopEnabled);
    bool playerOpen() const;

    MediaPlayer* m_player = nullptr;
    // A press of Play whose bell plays later, after the prelude the clock
    // holds for: the bar's Stop becomes usable when it starts.
    bool m_awaitingPlay = false;
    QToolButton* m_play;
    QToolButton* m_stop;
};
