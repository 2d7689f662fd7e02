// The Preferences dialog as a view: its controls, and the values it is given
// coming back unchanged or as the user edited them.

#include "ui/PreferencesDialog.h"

#include "support/TestSupport.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTimeEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

using Days = std::array<bool, 7>;
const Days kAllDays{true, true, true, true, true, true, true};
const Days kWorkDays{true, true, true, true, true, false, false};
const Days kWeekend{false, false, false, false, false, true, true};

quiet::Preferences makeValues(bool limited, QTime from, QTime to, Days days, int volume) {
    return {{limited, from, to, days}, volume};
}

QLabel* labelWithText(const QWidget& parent, const QString& text) {
    for (QLabel* label : parent.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// Runs `step` on the dialog once it is up modally.
void whenShown(const std::function<void(PreferencesDialog&)>& step) {
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
    });
}

TEST(PreferencesDialog, ControlsAndCaptions) {
    PreferencesDialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(dialog.cbRingOnly->text(), QStringLiteral("Ring only between"));
    EXPECT_EQ(dialog.teRingFrom->displayFormat(), QStringLiteral("HH:mm"));
    EXPECT_EQ(dialog.teRingTo->displayFormat(), QStringLiteral("HH:mm"));
    EXPECT_LT(dialog.cbRingOnly->x(), dialog.teRingFrom->x());
    EXPECT_LT(dialog.teRingFrom->x(), dialog.teRingTo->x());

    const QLocale locale;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const QCheckBox* box = dialog.cbDays[static_cast<std::size_t>(day - 1)];
        EXPECT_EQ(box->objectName(), QStringLiteral("cbDay%1").arg(day));
        EXPECT_EQ(box->text(), locale.standaloneDayName(day, QLocale::ShortFormat));
        if (day > 1) {
            EXPECT_GT(box->x(), dialog.cbDays[static_cast<std::size_t>(day - 2)]->x())
                << "Monday first, left to right";
        }
    }

    const QLabel* volumeLabel = labelWithText(dialog, QStringLiteral("Bell volume"));
    ASSERT_NE(volumeLabel, nullptr);
    EXPECT_EQ(volumeLabel->buddy(), dialog.tbVolume);
    EXPECT_EQ(dialog.tbVolume->orientation(), Qt::Horizontal);
    EXPECT_EQ(dialog.tbVolume->minimum(), 0);
    EXPECT_EQ(dialog.tbVolume->maximum(), 100);
    EXPECT_EQ(dialog.btnTry->text(), QStringLiteral("Try"));
    EXPECT_TRUE(dialog.OKButton->isDefault()) << "Enter confirms, it does not play the bell";
    EXPECT_FALSE(dialog.btnTry->isDefault());
    EXPECT_NE(dialog.CancelButton, nullptr);
}

TEST(PreferencesDialog, ShowsTheValuesItIsGivenAndReturnsThemUnchanged) {
    const quiet::Preferences cases[] = {
        quiet::Preferences{},
        makeValues(true, QTime(22, 0), QTime(7, 0), kWorkDays, 35),
        makeValues(true, QTime(0, 0), QTime(0, 0), Days{}, 0),
        // Times stay as they are while the limit is off.
        makeValues(false, QTime(9, 30), QTime(17, 15), kWeekend, 100),
        makeValues(true, QTime(23, 59), QTime(0, 1), kAllDays, 1),
    };
    PreferencesDialog dialog;
    for (const quiet::Preferences& values : cases) {
        SCOPED_TRACE(quiet::formatDays(values.quiet.ringDays).toStdString() + " " +
                     std::to_string(values.volume));
        dialog.setValues(values);
        EXPECT_EQ(dialog.cbRingOnly->isChecked(), values.quiet.limited);
        EXPECT_EQ(dialog.teRingFrom->time(), values.quiet.ringFrom);
        EXPECT_EQ(dialog.teRingTo->time(), values.quiet.ringTo);
        EXPECT_EQ(dialog.teRingFrom->isEnabled(), values.quiet.limited);
        EXPECT_EQ(dialog.teRingTo->isEnabled(), values.quiet.limited);
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(dialog.cbDays[i]->isChecked(), values.quiet.ringDays[i]) << i;
            EXPECT_TRUE(dialog.cbDays[i]->isEnabled()) << "days count without the limit too";
        }
        EXPECT_EQ(dialog.tbVolume->value(), values.volume);
        EXPECT_EQ(dialog.lblVolumePercent->text(), QStringLiteral("%1 %").arg(values.volume));
        EXPECT_EQ(dialog.values(), values);
    }
}

TEST(PreferencesDialog, ReturnsTheUsersEdits) {
    PreferencesDialog dialog;
    dialog.setValues({});
    dialog.cbRingOnly->click();
    EXPECT_TRUE(dialog.teRingFrom->isEnabled());
    dialog.teRingFrom->setTime(QTime(21, 30));
    dialog.teRingTo->setTime(QTime(6, 45));
    dialog.cbDays[5]->click();
    dialog.cbDays[6]->click();
    dialog.tbVolume->setValue(40);
    EXPECT_EQ(dialog.lblVolumePercent->text(), QStringLiteral("40 %"));
    EXPECT_EQ(dialog.values(), makeValues(true, QTime(21, 30), QTime(6, 45), kWorkDays, 40));

    dialog.cbRingOnly->click();
    EXPECT_FALSE(dialog.teRingFrom->isEnabled());
    EXPECT_FALSE(dialog.teRingTo->isEnabled());
    EXPECT_FALSE(dialog.values().quiet.limited);
}

TEST(PreferencesDialog, TryAsksForTheSlidersVolume) {
    PreferencesDialog dialog;
    QList<int> tried;
    QObject::connect(&dialog, &PreferencesDialog::tryVolume,
                     [&tried](int percent) { tried.append(percent); });
    dialog.setValues(makeValues(false, QTime(7, 0), QTime(22, 0), kAllDays, 80));
    dialog.btnTry->click();
    dialog.tbVolume->setValue(25);
    dialog.btnTry->click();
    EXPECT_EQ(tried, (QList<int>{80, 25}));
    EXPECT_EQ(dialog.result(), 0) << "Try leaves the dialog open";
}

TEST(PreferencesDialog, AskReturnsTheConfirmedValuesOrNothing) {
    const quiet::Preferences current = makeValues(true, QTime(7, 0), QTime(22, 0), kAllDays, 60);
    QList<int> tried;
    const auto onTry = [&tried](int percent) { tried.append(percent); };

    whenShown([](PreferencesDialog& dialog) { dialog.OKButton->click(); });
    EXPECT_EQ(PreferencesDialog::ask(nullptr, current, onTry), current) << "OK unchanged";

    whenShown([](PreferencesDialog& dialog) {
        dialog.tbVolume->setValue(30);
        dialog.btnTry->click();
        dialog.cbDays[0]->click();
        dialog.OKButton->click();
    });
    quiet::Preferences edited = current;
    edited.volume = 30;
    edited.quiet.ringDays[0] = false;
    EXPECT_EQ(PreferencesDialog::ask(nullptr, current, onTry), edited);
    EXPECT_EQ(tried, QList<int>{30});

    whenShown([](PreferencesDialog& dialog) {
        dialog.tbVolume->setValue(10);
        dialog.CancelButton->click();
    });
    EXPECT_EQ(PreferencesDialog::ask(nullptr, current, onTry), std::nullopt);
}

} // namespace
