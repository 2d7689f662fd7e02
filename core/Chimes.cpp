// Westminster quarters from one recording cut at four places, and the hour
// struck one stroke every second tick.

#include "MainWindow.h"

#include "AppError.h"
#include "Controls.h"

#include <QDebug>

namespace {
// Where each quarter's chime ends in "clock.wav", in samples, by minute / 15.
constexpr qint32 ChimeEndPos[4] = {423014, 104085, 193492, 296391};
} // namespace

void TfmMain::btnChimesClick(QObject* sender) {
    ClockState& s = m_state;
    if (sender == btnChimes) {
        s.CurMin = 0;
    }
    if (s.CurHour == 0) {
        s.CurHour = 12;
    }
    if (s.CurHour > 12) {
        s.CurHour -= 12;
    }

    MediaPlayer1->setFileName(QStringLiteral("clock.wav"));
    MediaPlayer1->open();
    MediaPlayer1->setTimeFormatSamples();
    MediaPlayer1->setEndPosition(ChimeEndPos[s.CurMin / 15]);
    MediaPlayer1->setWait();
    MediaPlayer1->play();

    if (s.CurMin != 0) {
        return;
    }
    MediaPlayer2->setFileName(QStringLiteral("clock2.wav"));
    MediaPlayer2->open();
    s.StrikeCount = 2 * s.CurHour + 1;
}

void TfmMain::StrikeStep() {
    ClockState& s = m_state;
    if (s.StrikeCount <= 0) {
        return;
    }
    if (s.StrikeCount % 2 == 0) {
        Strike();
    }
    --s.StrikeCount;
    if (s.StrikeCount == 0) {
        s.ReleasePending = true;
    }
}

// Closing the window, a mode change or a release may have closed the strike
// player while strokes remain: the hour is still struck, on "clock2.wav"
// opened again. When even that fails the stroke passes in silence, so that a
// missing file does not raise an error box at every second tick.
void TfmMain::Strike() {
    if (!MediaPlayer2->isOpen()) {
        MediaPlayer2->setFileName(QStringLiteral("clock2.wav"));
        try {
            MediaPlayer2->open();
        } catch (const AppError& error) {
            qWarning().noquote() << "Hour strike skipped:" << error.message();
            return;
        }
    }
    MediaPlayer2->rewind();
    MediaPlayer2->play();
}
