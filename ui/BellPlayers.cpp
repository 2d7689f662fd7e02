// The two players and the ring: a prelude tap on the second player, held to
// its end, then the bell on the first, which returns at once.

#include "MainWindow.h"

#include "Controls.h"

namespace {
// Where a short bell is cut, in milliseconds.
constexpr qint64 kShortMainBellMs = 10000;
constexpr qint64 kShortQuarterBellMs = 7000;
} // namespace

bool TfmMain::RingBell(BellKind bell, Prelude prelude, BellLength length) {
    CloseSounds();
    if (bell == BellKind::Main) {
        MediaPlayer2->setFileName(QStringLiteral("Invite.wav"));
        MediaPlayer1->setFileName(edtBellSound->text());
        if (length == BellLength::Short) {
            MediaPlayer1->setEndPosition(kShortMainBellMs);
        }
    } else {
        MediaPlayer2->setFileName(QStringLiteral("sInvite.wav"));
        MediaPlayer1->setFileName(edtQuarterSound->text());
        if (length == BellLength::Short) {
            MediaPlayer1->setEndPosition(kShortQuarterBellMs);
        }
    }
    if (prelude == Prelude::With) {
        MediaPlayer2->open();
        MediaPlayer2->setWait();
        MediaPlayer2->play();
    }
    // The end position set above survives this open. Every play notifies.
    MediaPlayer1->open();
    MediaPlayer1->play();
    return true;
}

void TfmMain::CloseSounds() {
    MediaPlayer1->close();
    MediaPlayer2->close();
}

void TfmMain::MediaPlayer1Click(MediaPlayerBar::Button button) {
    PlayerBarClick(button, BellKind::Main);
}

void TfmMain::MediaPlayer2Click(MediaPlayerBar::Button button) {
    PlayerBarClick(button, BellKind::Quarter);
}

// Either bar's Play rings its bell, on the bell player after the prelude,
// whatever file the pressed player held; either bar's Stop stops both.
void TfmMain::PlayerBarClick(MediaPlayerBar::Button button, BellKind bell) {
    if (button == MediaPlayerBar::Button::Play) {
        RingBell(bell, Prelude::With, BellLength::Full);
    } else {
        MediaPlayer1->stop();
        MediaPlayer2->stop();
    }
}
