// The Preferences dialog as a view: its controls, and the values it is given
// coming back unchanged or as the user edited them.

#include "ui/PreferencesDialog.h"

#include "support/TestSupport.h"
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The variable is never read; it exists for the call's side effect of setting up a QApplication
// for these tests.
[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

using Days = std::array<bool, 7>;
// The index runs from Monday at 0 to Sunday at 6. kWorkDays is therefore Monday to Friday, and
// kWeekend is indices 5 and 6.
const Days kAllDays{true, true, true, true, true, true, true};
const Days kWorkDays{true, true, true, true, true, false, false};
const Days kWeekend{false, false, false, false, false, true, true};

quiet::Preferences makeValues(bool limited, QTime from, QTime to, Days days, int volume) {
    quiet::Preferences values;
    values.quiet = {limited, from, to, days};
    values.volume = volume;
    return values;
}

// Texts are compared with their mnemonic ampersands, as set. The result is the first match, or
// nullptr if no label has that text.
QLabel* labelWithText(const QWidget& parent, const QString& text) {
    for (QLabel* label : parent.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// The dialog's controls, found by the object names the desktop cases and
// the accessibility tree know them by.
template <typename W> W* named(const QWidget& parent, const QString& name) {
    W* widget = parent.findChild<W*>(name);
    // A missing widget is recorded as a failure without stopping the test, so the null it returns
    // must be checked before use.
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

struct Controls {
    explicit Controls(const PreferencesDialog& dialog)
        : ringOnly(named<QCheckBox>(dialog, QStringLiteral("cbRingOnly"))),
          ringFrom(named<QTimeEdit>(dialog, QStringLiteral("teRingFrom"))),
          ringTo(named<QTimeEdit>(dialog, QStringLiteral("teRingTo"))),
          volume(named<QSlider>(dialog, QStringLiteral("tbVolume"))),
          volumePercent(named<QLabel>(dialog, QStringLiteral("lblVolumePercent"))),
          tryButton(named<QPushButton>(dialog, QStringLiteral("btnTry"))),
          ok(named<QPushButton>(dialog, QStringLiteral("OKButton"))),
          cancel(named<QPushButton>(dialog, QStringLiteral("CancelButton"))) {
        // Day numbers 1 to 7 go into indices 0 to 6, so cbDay1 is days[0].
        for (int day = 1; day <= 7; ++day) {
            days[static_cast<std::size_t>(day - 1)] =
                named<QCheckBox>(dialog, QStringLiteral("cbDay%1").arg(day));
        }
    }
    QCheckBox* ringOnly;
    QTimeEdit* ringFrom;
    QTimeEdit* ringTo;
    // Monday first.
    std::array<QCheckBox*, 7> days{};
    QSlider* volume;
    QLabel* volumePercent;
    QPushButton* tryButton;
    QPushButton* ok;
    QPushButton* cancel;
};

// Runs `step` on the dialog once it is up modally.
void whenShown(const std::function<void(PreferencesDialog&)>& step) {
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop of the
    // dialog opened by the next ask. So this must be called before that ask. A failed ASSERT
    // leaves only this lambda, not the test.
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
    });
}

TEST(PreferencesDialog, ControlsAndCaptions) {
    PreferencesDialog dialog;
    const Controls c(dialog);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(c.ringOnly->text(), QStringLiteral("&Ring only between"));
    EXPECT_EQ(c.ringFrom->displayFormat(), QStringLiteral("HH:mm"));
    EXPECT_EQ(c.ringTo->displayFormat(), QStringLiteral("HH:mm"));
    // The checkbox, the from-time and the to-time must read left to right on one row.
    EXPECT_LT(c.ringOnly->x(), c.ringFrom->x());
    EXPECT_LT(c.ringFrom->x(), c.ringTo->x());

    const QLocale locale;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const QCheckBox* box = c.days[static_cast<std::size_t>(day - 1)];
        EXPECT_EQ(box->objectName(), QStringLiteral("cbDay%1").arg(day));
        // Qt numbers days from 1 for Monday, matching cbDay1 to cbDay7.
        EXPECT_EQ(box->text(), locale.standaloneDayName(day, QLocale::ShortFormat));
        if (day > 1) {
            EXPECT_GT(box->x(), c.days[static_cast<std::size_t>(day - 2)]->x())
                << "Monday first, left to right";
        }
    }

    const QLabel* volumeLabel = labelWithText(dialog, QStringLiteral("Bell &volume"));
    ASSERT_NE(volumeLabel, nullptr);
    // The buddy lets the label's mnemonic move the focus to the slider.
    EXPECT_EQ(volumeLabel->buddy(), c.volume);
    EXPECT_EQ(c.volume->orientation(), Qt::Horizontal);
    EXPECT_EQ(c.volume->minimum(), 0);
    EXPECT_EQ(c.volume->maximum(), 100);
    EXPECT_EQ(c.tryButton->text(), QStringLiteral("&Try"));
    EXPECT_TRUE(c.ok->isDefault()) << "Enter confirms, it does not play the bell";
    EXPECT_FALSE(c.tryButton->isDefault());
    EXPECT_NE(c.cancel, nullptr);
}

TEST(PreferencesDialog, ShowsTheValuesItIsGivenAndReturnsThemUnchanged) {
    // The cases are the defaults, an overnight range over work days, all zero with no days, the
    // limit off, and a one-minute wrap past midnight at volume 1.
    const quiet::Preferences cases[] = {
        quiet::Preferences{},
        makeValues(true, QTime(22, 0), QTime(7, 0), kWorkDays, 35),
        makeValues(true, QTime(0, 0), QTime(0, 0), Days{}, 0),
        // Times stay as they are while the limit is off.
        makeValues(false, QTime(9, 30), QTime(17, 15), kWeekend, 100),
        makeValues(true, QTime(23, 59), QTime(0, 1), kAllDays, 1),
    };
    PreferencesDialog dialog;
    const Controls c(dialog);
    // The same dialog takes every case, so setValues must overwrite each control left by the case
    // before.
    for (const quiet::Preferences& values : cases) {
        SCOPED_TRACE(quiet::formatDays(values.quiet.ringDays).toStdString() + " " +
                     std::to_string(values.volume));
        dialog.setValues(values);
        EXPECT_EQ(c.ringOnly->isChecked(), values.quiet.limited);
        EXPECT_EQ(c.ringFrom->time(), values.quiet.ringFrom);
        EXPECT_EQ(c.ringTo->time(), values.quiet.ringTo);
        EXPECT_EQ(c.ringFrom->isEnabled(), values.quiet.limited);
        EXPECT_EQ(c.ringTo->isEnabled(), values.quiet.limited);
        for (std::size_t i = 0; i < 7; ++i) {
            EXPECT_EQ(c.days[i]->isChecked(), values.quiet.ringDays[i]) << i;
            EXPECT_TRUE(c.days[i]->isEnabled()) << "days count without the limit too";
        }
        EXPECT_EQ(c.volume->value(), values.volume);
        EXPECT_EQ(c.volumePercent->text(), QStringLiteral("%1 %").arg(values.volume));
        // The values come back equal to those given, field for field.
        EXPECT_EQ(dialog.values(), values);
    }
}

TEST(PreferencesDialog, ReturnsTheUsersEdits) {
    PreferencesDialog dialog;
    const Controls c(dialog);
    dialog.setValues({});
    // Starting from the defaults, the click ticks the limit and enables the times.
    c.ringOnly->click();
    EXPECT_TRUE(c.ringFrom->isEnabled());
    c.ringFrom->setTime(QTime(21, 30));
    c.ringTo->setTime(QTime(6, 45));
    // The result is kWorkDays after clicking Saturday and Sunday, so the defaults have every day
    // ticked and these clicks untick the weekend.
    c.days[5]->click();
    c.days[6]->click();
    c.volume->setValue(40);
    EXPECT_EQ(c.volumePercent->text(), QStringLiteral("40 %"));
    EXPECT_EQ(dialog.values(), makeValues(true, QTime(21, 30), QTime(6, 45), kWorkDays, 40));

    // Unticking the limit disables the times, and values() reports the limit off.
    c.ringOnly->click();
    EXPECT_FALSE(c.ringFrom->isEnabled());
    EXPECT_FALSE(c.ringTo->isEnabled());
    EXPECT_FALSE(dialog.values().quiet.limited);
}

TEST(PreferencesDialog, TryAsksForTheSlidersVolume) {
    PreferencesDialog dialog;
    const Controls c(dialog);
    QList<int> tried;
    QObject::connect(&dialog, &PreferencesDialog::tryVolume,
                     [&tried](int percent) { tried.append(percent); });
    dialog.setValues(makeValues(false, QTime(7, 0), QTime(22, 0), kAllDays, 80));
    // Each click emits the slider's current value: first the 80 from setValues, then 25.
    c.tryButton->click();
    c.volume->setValue(25);
    c.tryButton->click();
    EXPECT_EQ(tried, (QList<int>{80, 25}));
    // The result is 0 because Try neither accepts nor rejects the dialog.
    EXPECT_EQ(dialog.result(), 0) << "Try leaves the dialog open";
}

TEST(PreferencesDialog, AskReturnsTheConfirmedValuesOrNothing) {
    const quiet::Preferences current = makeValues(true, QTime(7, 0), QTime(22, 0), kAllDays, 60);
    QList<int> tried;
    const auto onTry = [&tried](int percent) { tried.append(percent); };

    // OK with nothing touched must return the given values exactly.
    whenShown([](PreferencesDialog& dialog) { Controls(dialog).ok->click(); });
    EXPECT_EQ(PreferencesDialog::ask(nullptr, current, onTry), current) << "OK unchanged";

    whenShown([](PreferencesDialog& dialog) {
        const Controls c(dialog);
        c.volume->setValue(30);
        // Inside ask, Try passes the slider's value to the onTry callback.
        c.tryButton->click();
        // days[0] is Monday, so Monday is unticked in the edited values.
        c.days[0]->click();
        c.ok->click();
    });
    quiet::Preferences edited = current;
    edited.volume = 30;
    edited.quiet.ringDays[0] = false;
    EXPECT_EQ(PreferencesDialog::ask(nullptr, current, onTry), edited);
    EXPECT_EQ(tried, QList<int>{30});

    whenShown([](PreferencesDialog& dialog) {
        const Controls c(dialog);
        c.volume->setValue(10);
        // Cancel drops the volume change and returns nullopt. Try was not clicked, so `tried`
        // stays at {30}.
        c.cancel->click();
    });
    EXPECT_EQ(PreferencesDialog::ask(nullptr, current, onTry), std::nullopt);
}

// "Stay quiet": a box for each sign of a busy or absent user, and the
// minutes away beside the last one.
TEST(PreferencesDialog, StayQuietBoxesShowAndReturnTheChoices) {
    PreferencesDialog dialog;
    const struct {
        const char* name;
        const char* caption;
    } boxes[] = {
        {"cbQuietDnd", "When &Do Not Disturb is on"},
        {"cbQuietCalls", "During c&alls (a microphone is in use)"},
        {"cbQuietFullScreen", "When a &full-screen window is active"},
        {"cbQuietLocked", "When the screen is &locked"},
        {"cbQuietAway", "When I have been a&way for"},
    };
    std::vector<QCheckBox*> checks;
    for (const auto& b : boxes) {
        QCheckBox* box = named<QCheckBox>(dialog, QLatin1String(b.name));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QLatin1String(b.caption));
        // A screen reader says the caption without its mnemonic's mark.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name),
                  QString::fromLatin1(b.caption).remove(QLatin1Char('&')));
        checks.push_back(box);
    }
    auto* minutes = named<QSpinBox>(dialog, QStringLiteral("seQuietAwayMinutes"));
    ASSERT_NE(minutes, nullptr);
    // The spin box accepts 1 to 240 minutes.
    EXPECT_EQ(minutes->minimum(), 1);
    EXPECT_EQ(minutes->maximum(), 240);
    EXPECT_FALSE(minutes->accessibleName().isEmpty());
    const QLabel* minutesLabel = labelWithText(dialog, QStringLiteral("&minutes"));
    ASSERT_NE(minutesLabel, nullptr);
    EXPECT_EQ(minutesLabel->buddy(), minutes);

    const struct {
        PresenceChoices choices;
        std::array<bool, 5> ticked;
        int shownMinutes;
    } cases[] = {
        // The defaults: all but away, whose box offers 20 minutes.
        {{}, {true, true, true, true, false}, 20},
        {{false, true, false, true, 0}, {false, true, false, true, false}, 20},
        {{true, false, true, false, 45}, {true, false, true, false, true}, 45},
        {{false, false, false, false, 1}, {false, false, false, false, true}, 1},
        {{true, true, true, true, 240}, {true, true, true, true, true}, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices.awayMinutes);
        quiet::Preferences values;
        values.presence = c.choices;
        dialog.setValues(values);
        for (std::size_t i = 0; i < checks.size(); ++i) {
            EXPECT_EQ(checks[i]->isChecked(), c.ticked[i]) << boxes[i].name;
        }
        EXPECT_EQ(minutes->value(), c.shownMinutes);
        // The spin box is enabled exactly when the away box is ticked.
        EXPECT_EQ(minutes->isEnabled(), c.ticked[4]) << "the minutes only with their box";
        EXPECT_EQ(dialog.values(), values);
    }

    // Ticked by the user, away offers its 20 minutes; unticked, it is off
    // whatever the minutes show.
    dialog.setValues({});
    // Ticking away from the defaults enables the spin box and returns its 20 minutes.
    checks[4]->click();
    EXPECT_TRUE(minutes->isEnabled());
    EXPECT_EQ(dialog.values().presence.awayMinutes, 20);
    minutes->setValue(90);
    checks[1]->click();
    // Calls was unticked, and away now returns the 90 set in the spin box.
    EXPECT_EQ(dialog.values().presence, (PresenceChoices{true, false, true, true, 90}));
    checks[4]->click();
    EXPECT_FALSE(minutes->isEnabled());
    // Unticked, away returns 0 even though the spin box still shows 90.
    EXPECT_EQ(dialog.values().presence.awayMinutes, 0);
}

// The visual bell's box, below "Stay quiet": off by default, shown as given
// and returned as the user leaves it, through the confirmed dialog.
TEST(PreferencesDialog, VisualBellBoxShowsAndReturnsTheOption) {
    {
        // This dialog lives only in this block, so it is gone before the modal dialogs below are
        // opened.
        PreferencesDialog dialog;
        dialog.show();
        auto* box = named<QCheckBox>(dialog, QStringLiteral("cbVisualBell"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Also &show a notification when a bell rings"));
        EXPECT_FALSE(box->isChecked());
        const auto* stayQuiet = named<QGroupBox>(dialog, QStringLiteral("gbStayQuiet"));
        ASSERT_NE(stayQuiet, nullptr);
        // The box's top must be at or below the bottom of the "Stay quiet" group.
        EXPECT_GE(box->y(), stayQuiet->geometry().bottom());
    }
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        quiet::Preferences current = makeValues(true, QTime(7, 0), QTime(22, 0), kAllDays, 60);
        current.visualBell = on;
        whenShown([on](PreferencesDialog& dialog) {
            auto* box = named<QCheckBox>(dialog, QStringLiteral("cbVisualBell"));
            EXPECT_EQ(box->isChecked(), on) << "shown as given";
            // Clicking flips the box, so ask must return visualBell inverted.
            box->click();
            Controls(dialog).ok->click();
        });
        quiet::Preferences edited = current;
        edited.visualBell = !on;
        // An empty try callback is passed because Try is never clicked here.
        EXPECT_EQ(PreferencesDialog::ask(nullptr, current, {}), edited);
    }
}

// Tab visits the controls as they read, top to bottom and left to right: the
// days right after the hours, before the volume.
TEST(PreferencesDialog, TabFollowsTheReadingOrder) {
    PreferencesDialog dialog;
    QStringList visited;
    // The focus chain is circular, so the walk stops on coming back to the dialog.
    for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
        // A control made of parts (a time edit) counts once: its line edit
        // hands the focus on to it.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            visited.append(w->objectName());
        }
    }
    // The interval spin box, seIntervalMinutes, follows Try, and the away minutes follow their own
    // box.
    EXPECT_EQ(visited.join(QLatin1Char(' ')).toStdString(),
              "cbRingOnly teRingFrom teRingTo cbDay1 cbDay2 cbDay3 cbDay4 cbDay5 cbDay6 cbDay7 "
              "tbVolume btnTry seIntervalMinutes cbQuietDnd cbQuietCalls cbQuietFullScreen "
              "cbQuietLocked cbQuietAway seQuietAwayMinutes cbVisualBell OKButton CancelButton");
}

// Return presses the button that has the focus, as Space does; from any
// other control it confirms the dialog.
TEST(PreferencesDialog, ReturnPressesTheFocusedButton) {
    enum class Outcome { Tried, Accepted, Rejected };
    const struct {
        const char* focused;
        Outcome outcome;
    } cases[] = {
        {"btnTry", Outcome::Tried},          {"OKButton", Outcome::Accepted},
        {"CancelButton", Outcome::Rejected}, {"tbVolume", Outcome::Accepted},
        {"cbDay1", Outcome::Accepted},
    };
    // A fresh dialog for each case keeps the result and visibility from carrying over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focused);
        PreferencesDialog dialog;
        int tried = 0;
        QObject::connect(&dialog, &PreferencesDialog::tryVolume, [&tried](int) { ++tried; });
        dialog.show();
        auto* focused = dialog.findChild<QWidget*>(QLatin1String(c.focused));
        ASSERT_NE(focused, nullptr);
        focused->setFocus();
        // The key is sent straight to the focused widget, as a key press typed there would arrive.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(focused, &press);
        EXPECT_EQ(tried, c.outcome == Outcome::Tried ? 1 : 0);
        // Only Try leaves the dialog shown. OK and Cancel both close it, and only OK sets the
        // result to Accepted; QDialog::Rejected is 0.
        EXPECT_EQ(dialog.isVisible(), c.outcome == Outcome::Tried);
        EXPECT_EQ(dialog.result(), c.outcome == Outcome::Accepted ? QDialog::Accepted : 0);
    }
}

} // namespace
