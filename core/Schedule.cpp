// The one-second tick: the clock display, the time decode, the strikes, and
// at second 0 the release of the players and what the minute rings.

#include "MainWindow.h"

#include "Controls.h"
#include "RandomDraw.h"
#include "SpinEdit.h"

void TfmMain::timSecsTimer() {
    lblTime->setCaption(m_clockText(m_outside.clock.now()));
    lblTimerChime->setCaption(QString::number(m_state.TimerState));

    const QTime now = m_outside.clock.now().time();
    m_state.CurHour = static_cast<quint16>(now.hour());
    m_state.CurMin = static_cast<quint16>(now.minute());
    m_state.CurSec = static_cast<quint16>(now.second());
    m_state.CurMSec = static_cast<quint16>(now.msec());

    StrikeStep();

    // The minute's work has no guard of its own: a second 0 that no tick
    // sees rings nothing, and nothing is made up later.
    if (m_state.CurSec != 0) {
        return;
    }

    if (m_state.ReleasePending && !m_outside.activeApp.isActive()) {
        CloseSounds();
        m_state.ReleasePending = false;
    }

    if (bTimerStart->text() == QLatin1String("Stop")) {
        TimerMinuteStep();
        return;
    }

    switch (rgBellSelect->itemIndex()) {
    case 2:
        if (m_state.CurMin % 15 == 0) {
            btnChimesClick(this);
        }
        break;
    case 3:
        RandomStep();
        break;
    default:
        if (m_state.CurMin == 0) {
            m_state.ReleasePending = RingBell(BellKind::Main, Prelude::With, BellLength::Full);
        } else if (m_state.CurMin % 15 == 0 && rgBellSelect->itemIndex() == 1) {
            m_state.ReleasePending = RingBell(BellKind::Quarter, Prelude::With, BellLength::Full);
        }
        break;
    }
}

// The ring comes before the draw: a ring that fails leaves both counters
// equal, and the next minute tries it again.
void TfmMain::RandomStep() {
    ClockState& s = m_state;
    if (s.RandomElapsed == s.RandomTarget) {
        if (s.RandomElapsed != 0) {
            s.ReleasePending = RingBell(BellKind::Main, Prelude::With, BellLength::Full);
        }
        s.RandomTarget = static_cast<qint32>(RandomDraw(randomRange(seTimesPerDay->value())));
        s.RandomElapsed = 0;
    } else {
        ++s.RandomElapsed;
    }
}

quint32 TfmMain::RandomDraw(quint32 range) {
    return randomDraw(m_state.RandomSeed, range);
}
