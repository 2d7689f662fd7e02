// The one-second tick: the clock display, the time decode, the strikes, and
// at second 0 the release of the players and what the minute rings.

#include "fmMain.h"

#include "Controls.h"
#include "SpinEdit.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The user's long time format, less the time zone that some locales add.
QString longTimeFormat(const QLocale& locale) {
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?t+\\)?"));
    return locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

QString clockText(const QDateTime& now) {
    const QLocale locale;
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    if (now.time().hour() == 0 && now.time().minute() == 0 && now.time().second() == 0) {
        return date;
    }
    return date + QLatin1Char(' ') + locale.toString(now.time(), longTimeFormat(locale));
}

} // namespace

void TfmMain::timSecsTimer() {
    lblTime->setCaption(clockText(m_outside.clock.now()));
    lblTimerChime->setCaption(QString::number(m_state.TimerState));

    const QTime now = m_outside.clock.now().time();
    m_state.CurHour = static_cast<quint16>(now.hour());
    m_state.CurMin = static_cast<quint16>(now.minute());
    m_state.CurSec = static_cast<quint16>(now.second());
    m_state.CurMSec = static_cast<quint16>(now.msec());

    StrikeStep();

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

void TfmMain::RandomStep() {
    if (m_state.RandomElapsed == m_state.RandomTarget) {
        if (m_state.RandomElapsed != 0) {
            m_state.ReleasePending = RingBell(BellKind::Main, Prelude::With, BellLength::Full);
        }
        // While the user is still typing the count can be below 1: take it
        // as the control will clamp it, never divide by zero.
        const int count = std::max(seTimesPerDay->value(), seTimesPerDay->minimum());
        m_state.RandomTarget = static_cast<qint32>(RandomDraw(static_cast<quint32>(960 / count)));
        m_state.RandomElapsed = 0;
    } else {
        ++m_state.RandomElapsed;
    }
}

quint32 TfmMain::RandomDraw(quint32 range) {
    m_state.RandomSeed = m_state.RandomSeed * 134775813u + 1u;
    return static_cast<quint32>((quint64(range) * quint64(m_state.RandomSeed)) >> 32);
}
