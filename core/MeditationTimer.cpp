// The meditation timer: a state machine moved by the Start/Stop button, the
// minute step of the tick and every end-of-play notification of the bell
// player. A step that rings sets its new state only after the ring, so a
// failed ring leaves the state as it was.

#include "MainWindow.h"

#include "Controls.h"
#include "SpinEdit.h"

#include <QCheckBox>

void TfmMain::bTimerStartClick() {
    if (bTimerStart->text() == QLatin1String("Start")) {
        m_state.TimerState = 1;
        bTimerStart->setCaption(QStringLiteral("Stop"));
    } else {
        bTimerStart->setCaption(QStringLiteral("Start"));
        m_state.TimerState = 10;
    }
}

void TfmMain::TimerMinuteStep() {
    ClockState& s = m_state;
    switch (s.TimerState) {
    case 1: // armed: opening bell 1
        RingBell(BellKind::Main, Prelude::With, BellLength::Short);
        s.TimerState = 2;
        break;
    case 4: // sitting
        --s.SitLeft;
        lblSittingTime->setCaption(QStringLiteral("Sitting Time: %1").arg(s.SitLeft));
        if (s.SitLeft <= 0) {
            RingBell(BellKind::Main, Prelude::With, BellLength::Full); // stretching bell
            s.TimerState = 5;
        }
        break;
    case 5: // the stretching minute is over: walking chime 1
        s.WalkLeft = seWalkTimer->value();
        RingBell(BellKind::Quarter, Prelude::With, BellLength::Short);
        s.TimerState = 6;
        if (s.WalkLeft == 0) {
            if (cbLoop->isChecked()) {
                s.TimerState = 1;
            } else {
                bTimerStartClick(); // the Stop action
            }
        }
        break;
    case 7: // walking
        --s.WalkLeft;
        lblTime2->setCaption(QStringLiteral("Walking Time: %1").arg(s.WalkLeft));
        if (s.WalkLeft <= 0) {
            RingBell(BellKind::Quarter, Prelude::With, BellLength::Short); // closing chime 1
            s.TimerState = 8;
        }
        break;
    default:
        break;
    }
}

// Every notification is one step, whatever play ended and however. States
// that stay where they are step back one first, since every step ends by
// counting up.
void TfmMain::MediaPlayer1Notify() {
    ClockState& s = m_state;
    switch (s.TimerState) {
    case 1:
        s.TimerState = 0;
        break;
    case 2: // opening bell 2
        RingBell(BellKind::Main, Prelude::Without, BellLength::Short);
        break;
    case 3: // opening bell 3, then the sitting starts
        RingBell(BellKind::Main, Prelude::Without, BellLength::Full);
        s.SitLeft = seSitTimer->value();
        break;
    case 4:
    case 5:
    case 7:
        s.TimerState -= 1;
        break;
    case 6: // walking chime 2
        RingBell(BellKind::Quarter, Prelude::Without, BellLength::Full);
        break;
    case 8: // closing chime 2
        s.ReleasePending = RingBell(BellKind::Quarter, Prelude::Without, BellLength::Full);
        if (cbLoop->isChecked()) {
            s.TimerState = 1;
        } else {
            bTimerStartClick(); // the Stop action
        }
        break;
    default:
        break;
    }
    s.TimerState += 1;
}
