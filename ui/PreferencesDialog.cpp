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
    : QDialog(parent), cbRingOnly(new QCheckBox(QStringLiteral("Ring only between"), this)),
      teRingFrom(makeTimeEdit(QStringLiteral("teRingFrom"), this)),
      teRingTo(makeTimeEdit(QStringLiteral("teRingTo"), this)),
      tbVolume(new QSlider(Qt::Horizontal, this)), lblVolumePercent(new QLabel(this)),
      btnTry(new QPushButton(QStringLiteral("Try"), this)), OKButton(nullptr),
      CancelButton(nullptr) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(QStringLiteral("Preferences"));
    cbRingOnly->setObjectName(QStringLiteral("cbRingOnly"));
    // The one rule that is not obvious from the controls.
    cbRingOnly->setToolTip(
        QStringLiteral("The clock's bells ring from the first time until just before the second; "
                       "22:00 and 07:00 ring through the night"));
    teRingFrom->setAccessibleName(QStringLiteral("Ring from"));
    teRingTo->setAccessibleName(QStringLiteral("Ring until"));

    auto* hours = new QHBoxLayout;
    hours->addWidget(cbRingOnly);
    hours->addWidget(teRingFrom);
    auto* andLabel = new QLabel(QStringLiteral("and"), this);
    hours->addWidget(andLabel);
    hours->addWidget(teRingTo);
    hours->addStretch();
    // The times mean something only with the limit on.
    const auto enableTimes = [this, andLabel](bool on) {
        teRingFrom->setEnabled(on);
        teRingTo->setEnabled(on);
        andLabel->setEnabled(on);
    };
    connect(cbRingOnly, &QCheckBox::toggled, this, enableTimes);
    enableTimes(false);

    auto* days = new QHBoxLayout;
    const QLocale locale;
    for (int day = 1; day <= 7; ++day) {
        auto* box = new QCheckBox(locale.standaloneDayName(day, QLocale::ShortFormat), this);
        box->setObjectName(QStringLiteral("cbDay%1").arg(day));
        box->setToolTip(locale.standaloneDayName(day, QLocale::LongFormat));
        days->addWidget(box);
        cbDays[static_cast<std::size_t>(day - 1)] = box;
    }
    days->addStretch();

    tbVolume->setObjectName(QStringLiteral("tbVolume"));
    tbVolume->setRange(0, quiet::kFullVolume);
    tbVolume->setSingleStep(1);
    tbVolume->setPageStep(10);
    lblVolumePercent->setObjectName(QStringLiteral("lblVolumePercent"));
    // Room for "100 %" from the start, so the slider does not jump.
    lblVolumePercent->setMinimumWidth(
        lblVolumePercent->fontMetrics().horizontalAdvance(percentText(quiet::kFullVolume)));
    lblVolumePercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(tbVolume, &QSlider::valueChanged, this,
            [this](int percent) { lblVolumePercent->setText(percentText(percent)); });
    btnTry->setObjectName(QStringLiteral("btnTry"));
    btnTry->setAutoDefault(false);
    connect(btnTry, &QPushButton::clicked, this, [this] { emit tryVolume(tbVolume->value()); });
    auto* volumeLabel = new QLabel(QStringLiteral("Bell volume"), this);
    volumeLabel->setBuddy(tbVolume);
    auto* volume = new QHBoxLayout;
    volume->addWidget(volumeLabel);
    volume->addWidget(tbVolume, 1);
    volume->addWidget(lblVolumePercent);
    volume->addWidget(btnTry);

    // The meditation timer's interval bell; the timer rings whatever the
    // hours above say.
    seIntervalMinutes = new QSpinBox(this);
    seIntervalMinutes->setObjectName(QStringLiteral("seIntervalMinutes"));
    seIntervalMinutes->setRange(0, quiet::kMaxIntervalMinutes);
    seIntervalMinutes->setAccessibleName(
        QStringLiteral("Interval bell every N minutes while sitting"));
    seIntervalMinutes->setToolTip(QStringLiteral("0: no interval bell"));
    auto* intervalLabel = new QLabel(QStringLiteral("Interval bell every"), this);
    intervalLabel->setBuddy(seIntervalMinutes);
    auto* interval = new QHBoxLayout;
    interval->addWidget(intervalLabel);
    interval->addWidget(seIntervalMinutes);
    interval->addWidget(new QLabel(QStringLiteral("minutes while sitting"), this));
    interval->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OKButton = buttons->button(QDialogButtonBox::Ok);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = buttons->button(QDialogButtonBox::Cancel);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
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

    setValues({});
}

void PreferencesDialog::setValues(const quiet::Preferences& values) {
    cbRingOnly->setChecked(values.quiet.limited);
    teRingFrom->setTime(values.quiet.ringFrom);
    teRingTo->setTime(values.quiet.ringTo);
    for (std::size_t i = 0; i < cbDays.size(); ++i) {
        cbDays[i]->setChecked(values.quiet.ringDays[i]);
    }
    tbVolume->setValue(values.volume);
    seIntervalMinutes->setValue(values.intervalMinutes);
    // valueChanged does not fire when the value stays.
    lblVolumePercent->setText(percentText(tbVolume->value()));
}

quiet::Preferences PreferencesDialog::values() const {
    quiet::Preferences values;
    values.quiet.limited = cbRingOnly->isChecked();
    values.quiet.ringFrom = teRingFrom->time();
    values.quiet.ringTo = teRingTo->time();
    for (std::size_t i = 0; i < cbDays.size(); ++i) {
        values.quiet.ringDays[i] = cbDays[i]->isChecked();
    }
    values.volume = tbVolume->value();
    values.intervalMinutes = seIntervalMinutes->value();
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
