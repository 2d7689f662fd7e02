#include "ui/PreferencesDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm");

QTimeEdit* makeTimeEdit(const QString& name, QWidget* parent) {
    auto* edit = new QTimeEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(kTimeFormat);
    return edit;
}

QString percentText(int percent) {
    return QStringLiteral("%1 %").arg(percent);
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent), m_ringOnly(new QCheckBox(QStringLiteral("Ring only between"), this)),
      m_ringFrom(makeTimeEdit(QStringLiteral("teRingFrom"), this)),
      m_ringTo(makeTimeEdit(QStringLiteral("teRingTo"), this)),
      m_volume(new QSlider(Qt::Horizontal, this)), m_volumePercent(new QLabel(this)),
      m_try(new QPushButton(QStringLiteral("Try"), this)) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(QStringLiteral("Preferences"));
    m_ringOnly->setObjectName(QStringLiteral("cbRingOnly"));
    // The one rule that is not obvious from the controls.
    m_ringOnly->setToolTip(
        QStringLiteral("The clock's bells ring from the first time until just before the second; "
                       "22:00 and 07:00 ring through the night"));
    m_ringFrom->setAccessibleName(QStringLiteral("Ring from"));
    m_ringTo->setAccessibleName(QStringLiteral("Ring until"));

    auto* hours = new QHBoxLayout;
    hours->addWidget(m_ringOnly);
    hours->addWidget(m_ringFrom);
    auto* andLabel = new QLabel(QStringLiteral("and"), this);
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
    enableTimes(false);

    auto* days = new QHBoxLayout;
    const QLocale locale;
    for (int day = 1; day <= 7; ++day) {
        auto* box = new QCheckBox(locale.standaloneDayName(day, QLocale::ShortFormat), this);
        box->setObjectName(QStringLiteral("cbDay%1").arg(day));
        box->setToolTip(locale.standaloneDayName(day, QLocale::LongFormat));
        days->addWidget(box);
        m_days[static_cast<std::size_t>(day - 1)] = box;
    }
    days->addStretch();

    m_volume->setObjectName(QStringLiteral("tbVolume"));
    m_volume->setRange(0, quiet::kFullVolume);
    m_volume->setSingleStep(1);
    m_volume->setPageStep(10);
    m_volumePercent->setObjectName(QStringLiteral("lblVolumePercent"));
    // Room for "100 %" from the start, so the slider does not jump.
    m_volumePercent->setMinimumWidth(
        m_volumePercent->fontMetrics().horizontalAdvance(percentText(quiet::kFullVolume)));
    m_volumePercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(m_volume, &QSlider::valueChanged, this,
            [this](int percent) { m_volumePercent->setText(percentText(percent)); });
    m_try->setObjectName(QStringLiteral("btnTry"));
    // Return presses it while it has the focus; elsewhere Return is OK.
    m_try->setAutoDefault(true);
    connect(m_try, &QPushButton::clicked, this, [this] { emit tryVolume(m_volume->value()); });
    auto* volumeLabel = new QLabel(QStringLiteral("Bell volume"), this);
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
    m_intervalMinutes->setAccessibleName(
        QStringLiteral("Interval bell every N minutes while sitting"));
    m_intervalMinutes->setToolTip(QStringLiteral("0: no interval bell"));
    auto* intervalLabel = new QLabel(QStringLiteral("Interval bell every"), this);
    intervalLabel->setBuddy(m_intervalMinutes);
    auto* interval = new QHBoxLayout;
    interval->addWidget(intervalLabel);
    interval->addWidget(m_intervalMinutes);
    interval->addWidget(new QLabel(QStringLiteral("minutes while sitting"), this));
    interval->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(hours);
    layout->addLayout(days);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(volume);
    layout->addLayout(interval);
    layout->addStretch();
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab follows the reading order, top to bottom and left to right,
    // whatever order the controls were made in; the buttons come last.
    QList<QWidget*> reading{m_ringOnly, m_ringFrom, m_ringTo};
    for (QCheckBox* day : m_days) {
        reading.append(day);
    }
    reading << m_volume << m_try << m_intervalMinutes;
    for (qsizetype i = 1; i < reading.size(); ++i) {
        setTabOrder(reading[i - 1], reading[i]);
    }

    setValues({});
}

void PreferencesDialog::setValues(const quiet::Preferences& values) {
    m_ringOnly->setChecked(values.quiet.limited);
    m_ringFrom->setTime(values.quiet.ringFrom);
    m_ringTo->setTime(values.quiet.ringTo);
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        m_days[i]->setChecked(values.quiet.ringDays[i]);
    }
    m_volume->setValue(values.volume);
    m_intervalMinutes->setValue(values.intervalMinutes);
    // valueChanged does not fire when the value stays.
    m_volumePercent->setText(percentText(m_volume->value()));
}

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
    return values;
}

std::optional<quiet::Preferences>
PreferencesDialog::ask(QWidget* parent, const quiet::Preferences& current,
                       const std::function<void(int percent)>& tryVolume) {
    PreferencesDialog dialog(parent);
    dialog.setValues(current);
    if (tryVolume) {
        connect(&dialog, &PreferencesDialog::tryVolume, &dialog, tryVolume);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.values();
}
