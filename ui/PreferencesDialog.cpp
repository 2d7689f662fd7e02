/*
 * Builds the Preferences dialog in code and moves values between its controls and a
 * quiet::Preferences. The constructor lays the rows out from top to bottom, hooks each check box
 * to enable the controls it governs, and fixes the tab order. It finishes with setValues on a
 * default-constructed Preferences. makeStayQuiet must run before the tab order is set, because it
 * creates the group's boxes. setValues and values() mirror each other, except that an away time of
 * zero maps to an unticked box; ask wraps the whole exchange in one modal call.
 */
#include "ui/PreferencesDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Twenty-four-hour hours and minutes, with no seconds, for both time edits.
const QString kTimeFormat = QStringLiteral("HH:mm");

// Builds one of the two ring-hour edits; the tests find it by the object name it is given.
QTimeEdit* makeTimeEdit(const QString& name, QWidget* parent) {
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(kTimeFormat);
    return edit;
}

// Translated in the PreferencesDialog context, so the live label and the width reserved for it use
// the same wording; for example, 80 gives "80 %".
QString percentText(int percent) {
    return PreferencesDialog::tr("%1 %").arg(percent);
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent), m_ringOnly(new QCheckBox(tr("&Ring only between"), this)),
      m_ringFrom(makeTimeEdit(QStringLiteral("teRingFrom"), this)),
      m_ringTo(makeTimeEdit(QStringLiteral("teRingTo"), this)),
      m_volume(new QSlider(Qt::Horizontal, this)), m_volumePercent(new QLabel(this)),
      m_try(new QPushButton(tr("&Try"), this)) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(tr("Preferences"));
    m_ringOnly->setObjectName(QStringLiteral("cbRingOnly"));
    // The one rule that is not obvious from the controls.
    m_ringOnly->setToolTip(
        tr("The clock's bells ring from the first time until just before the second; "
           "22:00 and 07:00 ring through the night"));
    m_ringFrom->setAccessibleName(tr("Ring from"));
    m_ringTo->setAccessibleName(tr("Ring until"));

    // The first row reads as a sentence: box, from-time, "and", to-time.
    auto* hours = new QHBoxLayout;
    hours->addWidget(m_ringOnly);
    hours->addWidget(m_ringFrom);
    auto* andLabel = new QLabel(tr("and"), this);
    hours->addWidget(andLabel);
    hours->addWidget(m_ringTo);
    hours->addStretch();
    // The times mean something only with the limit on.
    const auto enableTimes = [this, andLabel](bool on) {
        m_ringFrom->setEnabled(on);
        m_ringTo->setEnabled(on);
        andLabel->setEnabled(on);
    };
    connect(m_ringOnly, &QCheckBox::toggled, this, enableTimes);
    // Called once directly, because toggled fires only on a change and the box starts unticked.
    enableTimes(false);

    auto* days = new QHBoxLayout;
    const QLocale locale;
    // QLocale numbers the days from 1 for Monday to 7 for Sunday, matching the Monday-first
    // m_days; day 3 lands in m_days[2] as cbDay3.
    for (int day = 1; day <= 7; ++day) {
        auto* box = new QCheckBox(locale.standaloneDayName(day, QLocale::ShortFormat), this);
        box->setObjectName(QStringLiteral("cbDay%1").arg(day));
        box->setToolTip(locale.standaloneDayName(day, QLocale::LongFormat));
        // "Mon" alone says little to a listener.
        box->setAccessibleName(locale.standaloneDayName(day, QLocale::LongFormat));
        days->addWidget(box);
        m_days[static_cast<std::size_t>(day - 1)] = box;
    }
    days->addStretch();

    m_volume->setObjectName(QStringLiteral("tbVolume"));
    // Runs from silent (0) to kFullVolume; a single step moves one percent and a page step moves
    // ten.
    m_volume->setRange(0, quiet::kFullVolume);
    m_volume->setSingleStep(1);
    m_volume->setPageStep(10);
    m_volumePercent->setObjectName(QStringLiteral("lblVolumePercent"));
    // Room for "100 %" from the start, so the slider does not jump.
    m_volumePercent->setMinimumWidth(
        m_volumePercent->fontMetrics().horizontalAdvance(percentText(quiet::kFullVolume)));
    m_volumePercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeps the label in step with the slider as it moves.
    connect(m_volume, &QSlider::valueChanged, this,
            [this](int percent) { m_volumePercent->setText(percentText(percent)); });
    m_try->setObjectName(QStringLiteral("btnTry"));
    // Return presses it while it has the focus; elsewhere Return is OK.
    m_try->setAutoDefault(true);
    m_try->setAccessibleName(tr("Play the main bell at this volume"));
    // Sends the slider's current value, not the saved one, so the user hears a volume before
    // pressing OK.
    connect(m_try, &QPushButton::clicked, this, [this] { emit tryVolume(m_volume->value()); });
    auto* volumeLabel = new QLabel(tr("Bell &volume"), this);
    volumeLabel->setBuddy(m_volume);
    auto* volume = new QHBoxLayout;
    volume->addWidget(volumeLabel);
    volume->addWidget(m_volume, 1);
    volume->addWidget(m_volumePercent);
    volume->addWidget(m_try);

    // The meditation timer's interval bell; the timer rings whatever the
    // hours above say.
    m_intervalMinutes = new QSpinBox(this);
    m_intervalMinutes->setObjectName(QStringLiteral("seIntervalMinutes"));
    m_intervalMinutes->setRange(0, quiet::kMaxIntervalMinutes);
    m_intervalMinutes->setAccessibleName(tr("Interval bell every N minutes while sitting"));
    m_intervalMinutes->setToolTip(tr("0: no interval bell"));
    auto* intervalLabel = new QLabel(tr("&Interval bell every"), this);
    intervalLabel->setBuddy(m_intervalMinutes);
    auto* interval = new QHBoxLayout;
    interval->addWidget(intervalLabel);
    interval->addWidget(m_intervalMinutes);
    interval->addWidget(new QLabel(tr("minutes while sitting"), this));
    interval->addStretch();

    // OK and Cancel end exec() with Accepted or Rejected, which ask reads.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Must come before the tab order below: it creates the m_quiet* boxes and their spin box,
    // which stay null until then.
    QGroupBox* stayQuiet = makeStayQuiet();

    // For those who cannot hear the bells or keep their sound off; below
    // "Stay quiet", since Do Not Disturb keeps the notices back too.
    m_visualBell = new QCheckBox(tr("Also &show a notification when a bell rings"), this);
    m_visualBell->setObjectName(QStringLiteral("cbVisualBell"));
    m_visualBell->setToolTip(tr("The bells of the clock, the meditation timer and Test; "
                                "none while Do Not Disturb is on"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(hours);
    layout->addLayout(days);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(volume);
    layout->addLayout(interval);
    layout->addWidget(stayQuiet);
    layout->addWidget(m_visualBell);
    layout->addStretch();
    layout->addWidget(buttons);
    // The dialog keeps its layout's preferred size and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab follows the reading order, top to bottom and left to right,
    // whatever order the controls were made in; the buttons come last.
    QList<QWidget*> reading{m_ringOnly, m_ringFrom, m_ringTo};
    for (QCheckBox* day : m_days) {
        reading.append(day);
    }
    reading << m_volume << m_try << m_intervalMinutes << m_quietDnd << m_quietCalls
            << m_quietFullScreen << m_quietLocked << m_quietAway << m_quietAwayMinutes
            << m_visualBell;
    // Links each control to the next, for example m_ringTo to the first day box, so Tab walks the
    // list once.
    for (qsizetype i = 1; i < reading.size(); ++i) {
        setTabOrder(reading[i - 1], reading[i]);
    }

    // Fills every control and the percent label from a default-constructed Preferences, so a
    // dialog used without setValues still shows a coherent state.
    setValues({});
}

// Returns the group for the constructor to place; the group owns its boxes, and this method also
// sets the members as a side effect.
QGroupBox* PreferencesDialog::makeStayQuiet() {
    auto* group = new QGroupBox(tr("Stay quiet"), this);
    group->setObjectName(QStringLiteral("gbStayQuiet"));
    // Only the scheduled bells heed these; what the user starts rings.
    group->setToolTip(tr("The hourly, quarter, Westminster and random bells stay quiet while a "
                         "ticked condition holds; the meditation timer always rings"));
    // Each box is parented to the group, so the group's layout and lifetime cover it.
    const auto box = [group](const QString& name, const QString& text) {
        auto* check = new QCheckBox(text, group);
        check->setObjectName(name);
        return check;
    };
    m_quietDnd = box(QStringLiteral("cbQuietDnd"), tr("When &Do Not Disturb is on"));
    m_quietCalls =
        box(QStringLiteral("cbQuietCalls"), tr("During c&alls (a microphone is in use)"));
    m_quietFullScreen =
        box(QStringLiteral("cbQuietFullScreen"), tr("When a &full-screen window is active"));
    m_quietLocked = box(QStringLiteral("cbQuietLocked"), tr("When the screen is &locked"));
    m_quietAway = box(QStringLiteral("cbQuietAway"), tr("When I have been a&way for"));
    m_quietAwayMinutes = new QSpinBox(group);
    m_quietAwayMinutes->setObjectName(QStringLiteral("seQuietAwayMinutes"));
    // Never zero, because zero minutes away is how values() and setValues encode the box being
    // off.
    m_quietAwayMinutes->setRange(1, quiet::kMaxAwayMinutes);
    m_quietAwayMinutes->setAccessibleName(tr("Minutes away before the bells stay quiet"));
    auto* minutesLabel = new QLabel(tr("&minutes"), group);
    minutesLabel->setBuddy(m_quietAwayMinutes);
    // The minutes mean something only with the box ticked.
    const auto enableMinutes = [this, minutesLabel](bool on) {
        m_quietAwayMinutes->setEnabled(on);
        minutesLabel->setEnabled(on);
    };
    connect(m_quietAway, &QCheckBox::toggled, this, enableMinutes);
    // Sets the starting state directly, as the constructor does for the ring hours.
    enableMinutes(false);

    auto* away = new QHBoxLayout;
    away->addWidget(m_quietAway);
    away->addWidget(m_quietAwayMinutes);
    away->addWidget(minutesLabel);
    away->addStretch();
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_quietDnd);
    layout->addWidget(m_quietCalls);
    layout->addWidget(m_quietFullScreen);
    layout->addWidget(m_quietLocked);
    layout->addLayout(away);
    return group;
}

// Loads every control from `values`. The calls fire toggled and valueChanged where a value
// changes, so the enabled states and the percent label follow on their own.
void PreferencesDialog::setValues(const quiet::Preferences& values) {
    m_ringOnly->setChecked(values.quiet.limited);
    m_ringFrom->setTime(values.quiet.ringFrom);
    m_ringTo->setTime(values.quiet.ringTo);
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        // ringDays uses the same Monday-first index as m_days.
        m_days[i]->setChecked(values.quiet.ringDays[i]);
    }
    m_volume->setValue(values.volume);
    m_intervalMinutes->setValue(values.intervalMinutes);
    m_quietDnd->setChecked(values.presence.doNotDisturb);
    m_quietCalls->setChecked(values.presence.calls);
    m_quietFullScreen->setChecked(values.presence.fullScreen);
    m_quietLocked->setChecked(values.presence.locked);
    // An away time of 0 unticks the box and puts kDefaultAwayMinutes in the spin box as a starting
    // suggestion; 20 ticks the box and shows 20.
    m_quietAway->setChecked(values.presence.awayMinutes > 0);
    m_quietAwayMinutes->setValue(values.presence.awayMinutes > 0 ? values.presence.awayMinutes
                                                                 : quiet::kDefaultAwayMinutes);
    m_visualBell->setChecked(values.visualBell);
    // valueChanged does not fire when the value stays.
    m_volumePercent->setText(percentText(m_volume->value()));
}

// Reads the controls back in the same shape that setValues takes; the ring hours are returned as
// shown even when the limit box is unticked.
quiet::Preferences PreferencesDialog::values() const {
    quiet::Preferences values;
    values.quiet.limited = m_ringOnly->isChecked();
    values.quiet.ringFrom = m_ringFrom->time();
    values.quiet.ringTo = m_ringTo->time();
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        values.quiet.ringDays[i] = m_days[i]->isChecked();
    }
    values.volume = m_volume->value();
    values.intervalMinutes = m_intervalMinutes->value();
    values.presence.doNotDisturb = m_quietDnd->isChecked();
    values.presence.calls = m_quietCalls->isChecked();
    values.presence.fullScreen = m_quietFullScreen->isChecked();
    values.presence.locked = m_quietLocked->isChecked();
    // An unticked box gives 0 whatever the spin box shows; a ticked box with 20 gives 20.
    values.presence.awayMinutes = m_quietAway->isChecked() ? m_quietAwayMinutes->value() : 0;
    values.visualBell = m_visualBell->isChecked();
    return values;
}

std::optional<quiet::Preferences>
PreferencesDialog::ask(QWidget* parent, const quiet::Preferences& current,
                       const std::function<void(int percent)>& tryVolume) {
    // Lives on the stack, so the dialog and its connection end when ask returns.
    PreferencesDialog dialog(parent);
    dialog.setValues(current);
    // An empty function is not connected, so Try then does nothing.
    if (tryVolume) {
        connect(&dialog, &PreferencesDialog::tryVolume, &dialog, tryVolume);
    }
    // Cancel, Escape and closing the window all count as not accepted.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.values();
}
