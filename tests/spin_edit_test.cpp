/*
 * Checks SpinEdit, a text edit with up and down arrows that holds an integer within limits,
 * through its public calls, simulated key presses, arrow clicks, focus events and its
 * accessibility interface. Most tests share the SpinEditTest fixture, which sets limits 1 to 99
 * with step 1, sizes the widget to 49 by 26 and records every textChanged text in `changes`, so a
 * test can tell one change from none or two. Tests set the text first and then act, because value,
 * stepping and leaving all read whatever text is current. The focus test builds its own window
 * because focus moves need a real, active one.
 */
#include "platform/widgets/SpinEdit.h"

#include "support/TestSupport.h"
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Registers a global gtest environment that creates one QApplication before the first test and
// destroys it after the last; the variable exists only to run that registration during static
// initialisation.
[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

class SpinEditTest : public ::testing::Test {
protected:
    SpinEditTest() {
        // Every fixture test's expected numbers assume these limits, for example setValue(150)
        // writing "99".
        spin.setLimits(1, 99, 1);
        // The arrow layout test measures against this size: the up arrow's right edge at 48 and
        // the down arrow's bottom at 25.
        spin.resize(49, 26);
        QObject::connect(&spin, &SpinEdit::textChanged,
                         [this](const QString& text) { changes.append(text); });
    }

    // Whether the edit kept the key press rather than passing it on to the window.
    bool press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        // Events go to the inner line edit, where key handling happens; sendEvent delivers
        // synchronously, so the text is already updated when it returns.
        QApplication::sendEvent(spin.lineEdit(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(spin.lineEdit(), &up);
        // Only the press's acceptance is reported; the release is sent so the key sequence is
        // complete, but its acceptance is not looked at.
        return down.isAccepted();
    }

    QToolButton* arrow(Qt::ArrowType type) {
        // Matches by arrow type among all tool-button children and returns null when none has that
        // type.
        for (auto* button : spin.findChildren<QToolButton*>()) {
            if (button->arrowType() == type)
                return button;
        }
        return nullptr;
    }

    SpinEdit spin;
    QStringList changes;
};

// Parsed in-range and out-of-range integers come back unclamped ("150" gives 150, "0" gives 0),
// with one leading sign or leading space allowed; trailing spaces, decimals, a lone or doubled
// sign and numbers beyond int range all fall back to the minimum, 1.
TEST_F(SpinEditTest, ValueReadsTheTextUnclampedOrTheMinimum) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"20", 20},
        {" 7", 7},
        {"+5", 5},
        {"-3", -3},
        {"", 1},
        {"-", 1},
        {"+", 1},
        {"1.5", 1},
        {"abc", 1},
        {"7 ", 1},
        {"+-5", 1},
        {"- 5", 1},
        {"99999999999", 1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648},
        {"150", 150},
        {"0", 0},
    };
    for (const auto& c : cases) {
        spin.setText(QString::fromLatin1(c.text));
        // The text is printed quoted on failure, so empty and whitespace cases can be told apart.
        EXPECT_EQ(spin.value(), c.value) << '"' << c.text << '"';
    }
}

// setValue clamps into 1..99 before writing, so 0 and -7 both give "1" and 150 gives "99".
TEST_F(SpinEditTest, SetValueClampsAndWritesTheText) {
    const struct {
        int set;
        const char* text;
    } cases[] = {{0, "1"}, {150, "99"}, {50, "50"}, {-7, "1"}};
    for (const auto& c : cases) {
        spin.setValue(c.set);
        EXPECT_EQ(spin.text(), QString::fromLatin1(c.text)) << c.set;
        // Reading the written text back must give the same number, so text and value agree after a
        // set.
        EXPECT_EQ(spin.value(), QString::fromLatin1(c.text).toInt());
    }
}

TEST_F(SpinEditTest, SetLimitsKeepsTheTextAndReportsTheLimits) {
    spin.setText("150");
    // The text is left as it was, and the fallback for unparsable text afterwards is the new
    // minimum, 10.
    spin.setLimits(10, 200, 5);
    EXPECT_EQ(spin.minimum(), 10);
    EXPECT_EQ(spin.maximum(), 200);
    EXPECT_EQ(spin.step(), 5);
    EXPECT_EQ(spin.text(), "150");
    spin.setText("x");
    EXPECT_EQ(spin.value(), 10);

    // Crossed limits collapse onto the minimum rather than clamping into nonsense.
    spin.setLimits(10, 5, 1);
    // With minimum 10 and maximum 5 the maximum becomes 10, so setting 20 clamps to "10".
    EXPECT_EQ(spin.maximum(), 10);
    spin.setValue(20);
    EXPECT_EQ(spin.text(), "10");
}

// Arrow buttons, Up/Down keys and the step functions must agree.
TEST_F(SpinEditTest, SteppingUsesTheStepAndClamps) {
    // With step 5, up from 97 gives 102, clamped to 99, and down from 3 gives -2, clamped to 1.
    spin.setLimits(1, 99, 5);
    const struct {
        const char* start;
        bool up;
        const char* result;
    } cases[] = {
        {"97", true, "99"},         {"50", true, "55"},
        {"99", true, "99"},         {"3", false, "1"},
        {"50", false, "45"},        {"150", false, "99"},
        {"0", true, "5"},           {"abc", true, "6"},
        {"2147483647", true, "99"}, {"-2147483648", false, "1"},
    };
    // All three ways run over the same cases, so stepUp/stepDown, the Up/Down keys and the arrow
    // buttons must produce identical texts.
    const std::function<void(bool)> ways[] = {
        [this](bool up) { up ? spin.stepUp() : spin.stepDown(); },
        [this](bool up) { press(up ? Qt::Key_Up : Qt::Key_Down); },
        [this](bool up) { arrow(up ? Qt::UpArrow : Qt::DownArrow)->click(); },
    };
    for (size_t way = 0; way < std::size(ways); ++way) {
        for (const auto& c : cases) {
            // "abc" reads as the minimum 1, so up gives 6; "0" is read unclamped, so up gives 5;
            // "150" down gives 145, clamped to 99; the int extremes step to the limits without
            // wrapping.
            spin.setText(QString::fromLatin1(c.start));
            ways[way](c.up);
            EXPECT_EQ(spin.text(), QString::fromLatin1(c.result))
                << "way " << way << ", " << c.start << (c.up ? " up" : " down");
        }
    }
}

// leave clamps only text that parses as an integer outside 1..99 ("150" to "99", "-4" to "1");
// unparsable text, empty text and in-range numbers, including " 7", stay exactly as typed.
TEST_F(SpinEditTest, LeaveClampsOnlyIntegersOutsideTheLimits) {
    const struct {
        const char* text;
        const char* after;
    } cases[] = {{"150", "99"}, {"0", "1"},   {"-4", "1"},  {"abc", "abc"},
                 {"", ""},      {"50", "50"}, {" 7", " 7"}, {"1.5", "1.5"}};
    for (const auto& c : cases) {
        spin.setText(QString::fromLatin1(c.text));
        spin.leave();
        EXPECT_EQ(spin.text(), QString::fromLatin1(c.after)) << '"' << c.text << '"';
    }
}

TEST(SpinEditFocus, LosingTheFocusClamps) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* spin = new SpinEdit;
    spin->setLimits(1, 99, 1);
    auto* other = new QLineEdit;
    layout->addWidget(spin);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    // Focus events are only delivered in an active window, so without this the clamp checks below
    // would prove nothing.
    ASSERT_TRUE(window.isActiveWindow());

    spin->lineEdit()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(spin->lineEdit()->hasFocus());
    spin->setText("150");
    // Moving focus to the other edit sends the spin's edit a focus-out, which clamps "150" to
    // "99".
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(spin->text(), "99");

    // A context menu opening is no real leave.
    spin->setText("0");
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(spin->lineEdit(), &popup);
    EXPECT_EQ(spin->text(), "0");
    // The same focus-out with ActiveWindowFocusReason, as when another window is activated, does
    // clamp "0" to "1".
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(spin->lineEdit(), &out);
    EXPECT_EQ(spin->text(), "1");
}

// Typed at the end of "12": a digit, a sign or the locale's decimal point is inserted; a letter, a
// space, Return and Enter are dropped; Backspace still deletes; Shift alone changes nothing.
TEST_F(SpinEditTest, TypingAcceptsOnlyNumberCharacters) {
    // Taken from the default locale so the case holds whatever separator it uses; its case sends
    // key code 0, so only the text decides.
    const QString point = QLocale().decimalPoint();
    const struct {
        int key;
        QString text;
        QString after;
    } cases[] = {
        {Qt::Key_5, "5", "125"},      {Qt::Key_Plus, "+", "12+"},  {Qt::Key_Minus, "-", "12-"},
        {0, point, "12" + point},     {Qt::Key_A, "a", "12"},      {Qt::Key_Space, " ", "12"},
        {Qt::Key_Return, "\r", "12"}, {Qt::Key_Enter, "\r", "12"}, {Qt::Key_Backspace, "\b", "1"},
        {Qt::Key_Shift, "", "12"},
    };
    // Enter is refused, not passed on as an edit's "return pressed".
    int returns = 0;
    QObject::connect(spin.lineEdit(), &QLineEdit::returnPressed, [&returns] { ++returns; });
    for (const auto& c : cases) {
        spin.setText("12");
        changes.clear();
        press(c.key, c.text);
        EXPECT_EQ(spin.text(), c.after) << c.key << " " << c.text.toStdString();
        // A refused key must emit no textChanged at all, and an accepted one exactly one.
        EXPECT_EQ(changes.size(), c.after == "12" ? 0 : 1) << c.key;
    }
    EXPECT_EQ(returns, 0);

    // Escape types nothing: it is left for the dialog to close.
    EXPECT_FALSE(press(Qt::Key_Escape, "\x1b"));
    EXPECT_TRUE(press(Qt::Key_A, "a"));
}

TEST_F(SpinEditTest, CursorKeysAndShortcutsStillEdit) {
    spin.setText("12");
    // Home then Delete removes the first digit; End then Left later puts the cursor before the
    // last digit, so 7 lands in front of it.
    press(Qt::Key_Home);
    press(Qt::Key_Delete, "\x7f");
    EXPECT_EQ(spin.text(), "2");
    press(Qt::Key_End);
    press(Qt::Key_Left);
    press(Qt::Key_7, "7");
    EXPECT_EQ(spin.text(), "72");

    // Select all (some platforms send the plain letter as its text), then a
    // digit replaces everything in one change.
    press(Qt::Key_A, "a", Qt::ControlModifier);
    changes.clear();
    press(Qt::Key_3, "3");
    EXPECT_EQ(spin.text(), "3");
    // A single report of "3" shows the selection was replaced in one edit, not cleared and then
    // typed.
    EXPECT_EQ(changes, QStringList{"3"});

    // Pasting is not filtered.
    QApplication::clipboard()->setText("ab");
    // The paste check means nothing if the clipboard could not be set here.
    ASSERT_EQ(QApplication::clipboard()->text(), "ab");
    // Ctrl+V inserts letters that typing would refuse.
    press(Qt::Key_V, "\x16", Qt::ControlModifier);
    EXPECT_EQ(spin.text(), "3ab");
}

// textChanged fires only when the text really differs: setting the same text, setting the value
// already shown and leaving with an in-range number are all silent.
TEST_F(SpinEditTest, TextChangedOncePerRealChange) {
    spin.setText("12");
    EXPECT_EQ(changes, QStringList{"12"});

    // Stepping against a limit leaves the text, and so the cursor, alone.
    changes.clear();
    spin.lineEdit()->setCursorPosition(1);
    spin.setText("12");
    spin.setValue(12);
    spin.leave();
    EXPECT_TRUE(changes.isEmpty());
    // The cursor staying at 1 shows the text was not rewritten, since rewriting it would move the
    // cursor.
    EXPECT_EQ(spin.lineEdit()->cursorPosition(), 1);

    spin.setValue(150);
    // The second setValue(150) writes "99" again, which is no change, so only one report appears.
    spin.setValue(150);
    EXPECT_EQ(changes, QStringList{"99"});

    changes.clear();
    spin.setText("abc");
    spin.setText("");
    // Empty text reads as the minimum 1, so stepping up writes "2".
    spin.stepUp();
    EXPECT_EQ(changes, (QStringList{"abc", "", "2"}));

    changes.clear();
    spin.setText("300");
    // leave reports the clamped text as a second change after the typed one.
    spin.leave();
    EXPECT_EQ(changes, (QStringList{"300", "99"}));
}

// The line edit is made when first needed; the text kept until then, and
// its change reports, are the edit's own.
TEST_F(SpinEditTest, AnEditMadeLaterHoldsTheTextKeptUntilThen) {
    // Setting limits and connecting textChanged in the fixture must not create the inner
    // QLineEdit.
    EXPECT_FALSE(spin.hasLineEdit()) << "made before anyone needed it";
    spin.setText("42");
    changes.clear();
    // This call creates the edit, which must start with the kept text and without reporting a
    // change.
    EXPECT_EQ(spin.lineEdit()->text(), QStringLiteral("42"));
    EXPECT_TRUE(changes.isEmpty()) << "making the edit is no change";
    // Once the edit exists, changes made straight on it are reported through the SpinEdit and read
    // by value().
    spin.lineEdit()->setText("43");
    EXPECT_EQ(changes, QStringList{"43"});
    EXPECT_EQ(spin.value(), 43);

    // Beyond a line edit's length limit: cut alike, made or not.
    SpinEdit longText;
    // 40000 characters exceed QLineEdit's default maxLength of 32767, so the kept text must
    // already be cut as the edit would cut it.
    longText.setText(QString(40000, u'7'));
    const QString kept = longText.text();
    EXPECT_EQ(longText.lineEdit()->text(), kept);

    // Showing makes it, and shows it.
    SpinEdit shown;
    shown.setText("7");
    // Showing alone creates the edit, shows it and makes it the focus proxy, so focus given to the
    // SpinEdit reaches the edit.
    shown.show();
    ASSERT_TRUE(shown.hasLineEdit());
    EXPECT_TRUE(shown.lineEdit()->isVisible());
    EXPECT_EQ(shown.lineEdit()->text(), QStringLiteral("7"));
    EXPECT_EQ(shown.focusProxy(), shown.lineEdit());
}

// At 49 by 26 the edit fills the left from (0,0) at full height, and the two arrows share the
// strip to its right, up above down, with no gap between them.
TEST_F(SpinEditTest, ArrowsStackAtTheRightWithoutTakingFocus) {
    spin.show();
    QApplication::processEvents();
    QToolButton* up = arrow(Qt::UpArrow);
    QToolButton* down = arrow(Qt::DownArrow);
    ASSERT_TRUE(up && down);
    // NoFocus keeps a click on an arrow from taking focus away from the edit.
    EXPECT_EQ(up->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(down->focusPolicy(), Qt::NoFocus);
    // Auto-repeat makes holding an arrow keep stepping.
    EXPECT_TRUE(up->autoRepeat());

    const QRect edit = spin.lineEdit()->geometry();
    EXPECT_EQ(edit.topLeft(), QPoint(0, 0));
    EXPECT_EQ(edit.height(), 26);
    EXPECT_EQ(up->geometry().left(), edit.right() + 1);
    EXPECT_EQ(up->geometry().right(), 48);
    EXPECT_EQ(up->geometry().top(), 0);
    EXPECT_EQ(down->geometry().top(), up->geometry().bottom() + 1);
    EXPECT_EQ(down->geometry().bottom(), 25);
    EXPECT_EQ(down->geometry().left(), up->geometry().left());
}

// A screen reader meets a spin button: it reads the limits, sets a value as
// a typed one (clamped), and steps with the Increase and Decrease actions.
TEST_F(SpinEditTest, AReaderSetsReadsAndStepsTheValue) {
    spin.setText(QStringLiteral("20"));
    // Queried on the SpinEdit itself, not on its inner edit.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&spin);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* value = face->valueInterface();
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_TRUE(value && actions);
    // The reader sees the fixture's limits and step, and the value read from the text "20".
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 99);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
    EXPECT_EQ(value->currentValue().toInt(), 20);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("20"));
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));

    const struct {
        const char* what;
        std::function<void()> act;
        const char* text;
    } cases[] = {
        {"a value set", [&] { value->setCurrentValue(42); }, "42"},
        {"a value above the limits", [&] { value->setCurrentValue(150); }, "99"},
        {"Increase at the maximum", [&] { actions->doAction(actions->increaseAction()); }, "99"},
        {"Decrease", [&] { actions->doAction(actions->decreaseAction()); }, "98"},
        {"a value below the limits", [&] { value->setCurrentValue(-5); }, "1"},
        {"Increase", [&] { actions->doAction(actions->increaseAction()); }, "2"},
    };
    // Each case starts from the text the previous one left: after 150 clamps to 99, Increase
    // changes nothing and Decrease gives 98; after -5 clamps to 1, Increase gives 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(spin.text(), QLatin1String(c.text));
        EXPECT_EQ(value->currentValue().toInt(), QString::fromLatin1(c.text).toInt());
    }
    // A greyed spin edit is not stepped.
    spin.setEnabled(false);
    // While disabled, Increase leaves "2" as it was.
    actions->doAction(actions->increaseAction());
    EXPECT_EQ(spin.text(), QStringLiteral("2"));
}

} // namespace
