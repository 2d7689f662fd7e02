#include "platform/widgets/MediaPlayerBar.h"

#include "platform/MediaPlayer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>
#include <utility>

namespace {

// Return and Enter press a focused button as Space does, as they press the
// window's push buttons; a tool button of Qt's own takes only Space.
class ReturnToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !event->isAutoRepeat()) {
            click();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

} // namespace

MediaPlayerBar::MediaPlayerBar(const QString& name, QWidget* parent)
    : QWidget(parent), m_play(new ReturnToolButton(this)), m_stop(new ReturnToolButton(this)) {
    setObjectName(name);
    m_play->setObjectName(QStringLiteral("btPlay"));
    m_stop->setObjectName(QStringLiteral("btStop"));
    m_play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (QToolButton* b : {m_play, m_stop}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(b);
    }
    connect(m_play, &QToolButton::clicked, this, [this] { press(Button::Play); });
    connect(m_stop, &QToolButton::clicked, this, [this] { press(Button::Stop); });
    setButtons(false, false);
}

void MediaPlayerBar::observe(MediaPlayer& player) {
    m_player = &player;
    MediaPlayer::Observer observer;
    observer.opened = [this] { setButtons(true, false); };
    observer.closed = [this] {
        m_awaitingPlay = false;
        setButtons(false, false);
    };
    observer.played = [this] {
        if (std::exchange(m_awaitingPlay, false)) {
            setButtons(false, true);
        }
    };
    // The end arrives as the player's own notification, after the handler
    // that started the play has returned.
    observer.playEnded = [this] {
        QMetaObject::invokeMethod(
            this, [this] { setButtons(playerOpen(), false); }, Qt::QueuedConnection);
    };
    observer.gone = [this] { m_player = nullptr; };
    player.setObserver(std::move(observer));
    setButtons(playerOpen(), false);
}

bool MediaPlayerBar::playerOpen() const {
    return m_player && m_player->isOpen();
}

void MediaPlayerBar::press(Button button) {
    m_awaitingPlay = false;
    const bool done = !onClick || onClick(button);
    const bool played = button == Button::Play;
    if (done && playerOpen()) {
        setButtons(!played, played);
    } else if (done && played) {
        m_awaitingPlay = true;
    }
}

void MediaPlayerBar::setButtons(bool playEnabled, bool stopEnabled) {
    // A button pressed from the keyboard goes grey as it plays or stops, and
    // both do while the player opens its file anew in between. Left to Qt,
    // the focus would then go on to the next control of the window; it stays
    // in the bar and goes to the button now usable, so that Return stops
    // what Return played.
    const QWidget* focused = window()->focusWidget();
    if (focused == m_play || focused == m_stop || focused == this) {
        QToolButton* usable = (focused == m_play && playEnabled) || !stopEnabled ? m_play : m_stop;
        if (usable == m_play ? playEnabled : stopEnabled) {
            usable->setEnabled(true);
            usable->setFocus(Qt::OtherFocusReason);
        } else {
            setFocus(Qt::OtherFocusReason);
        }
    }
    m_play->setEnabled(playEnabled);
    m_stop->setEnabled(stopEnabled);
}
