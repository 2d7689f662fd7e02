// What a screen reader hears: each control of the main window and of
// Preferences says what it does, through Qt's accessibility interfaces, and
// nothing a user can reach is left without a name.

#include "platform/widgets/Controls.h"
#include "platform/widgets/DeferredLineEdit.h"
#include "platform/widgets/MediaPlayerBar.h"
#include "ui/MainWindow.h"
#include "ui/PreferencesDialog.h"

#include "support/TestSupport.h"
#include "support/WindowOverFakes.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

QString spokenName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

// The widget a reader meets: an edit that is made late is the edit inside.
QWidget* reached(QWidget* widget) {
    if (auto* deferred = qobject_cast<DeferredLineEdit*>(widget)) {
        return deferred->lineEdit();
    }
    return widget;
}

struct Named {
    const char* control;
    const char* name;
};

void expectNames(QWidget& window, const std::vector<Named>& table) {
    for (const Named& n : table) {
        SCOPED_TRACE(n.control);
        // "MediaPlayer1/btPlay": a part known by its name within its owner.
        QWidget* widget = &window;
        for (const QString& part : QString::fromLatin1(n.control).split(QLatin1Char('/'))) {
            widget = widget->findChild<QWidget*>(part);
            ASSERT_NE(widget, nullptr);
        }
        EXPECT_EQ(spokenName(reached(widget)), QString::fromUtf8(n.name));
    }
}

bool interactive(const QAccessibleInterface& face) {
    switch (face.role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ComboBox:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return face.state().focusable;
    }
}

// Every control shown that a user can press, type into or reach with Tab.
QStringList unnamedControls(QAccessibleInterface* face, const QString& path = {}) {
    QStringList unnamed;
    if (!face || face->state().invisible) {
        return unnamed;
    }
    const QString here =
        path + QLatin1Char('/') + (face->object() ? face->object()->objectName() : QString());
    if (interactive(*face) && face->text(QAccessible::Name).trimmed().isEmpty()) {
        unnamed << here;
    }
    for (int i = 0; i < face->childCount(); ++i) {
        unnamed << unnamedControls(face->child(i), here);
    }
    return unnamed;
}

class AccessibleNames : public ::testing::Test {
protected:
    WindowOverFakes fakes;
    MainWindow& window = *fakes.window;
};

TEST_F(AccessibleNames, EveryControlOfTheMainWindowSaysWhatItDoes) {
    window.show();
    expectNames(window, {
                            {"seTimesPerDay", "Times per day"},
                            {"edtBellSound", "Main bell sound file"},
                            {"edtQuarterSound", "Quarter bell sound file"},
                            {"seSitTimer", "Sitting time in minutes"},
                            {"seWalkTimer", "Walking time in minutes"},
                            {"MediaPlayer1/btPlay", "Play the main bell"},
                            {"MediaPlayer1/btStop", "Stop the main bell"},
                            {"MediaPlayer2/btPlay", "Play the quarter bell"},
                            {"MediaPlayer2/btStop", "Stop the quarter bell"},
                            {"rgBellSelect", "Bell mode"},
                            {"btnChimes", "Test"},
                            {"bTimerStart", "Start"},
                            {"cbLoop", "Multiple sittings"},
                        });
}

TEST_F(AccessibleNames, EveryControlOfPreferencesSaysWhatItDoes) {
    PreferencesDialog dialog;
    dialog.show();
    expectNames(dialog, {
                            {"cbRingOnly", "Ring only between"},
                            {"teRingFrom", "Ring from"},
                            {"teRingTo", "Ring until"},
                            {"tbVolume", "Bell volume"},
                            {"btnTry", "Play the main bell at this volume"},
                            {"seIntervalMinutes", "Interval bell every N minutes while sitting"},
                            {"OKButton", "OK"},
                            {"CancelButton", "Cancel"},
                        });
    // A day's box names the whole day, whatever its short caption.
    const QLocale locale;
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(spokenName(dialog.findChild<QWidget*>(QStringLiteral("cbDay%1").arg(day))),
                  locale.standaloneDayName(day, QLocale::LongFormat));
    }
}

// A reader chooses a mode with the radio button's Toggle action, which
// checks it without a click: the mode is chosen all the same, and its
// panels show.
TEST_F(AccessibleNames, AReadersToggleChoosesTheMode) {
    window.show();
    auto* group = window.findChild<RadioGroup*>(QStringLiteral("rgBellSelect"));
    // (mode, the panels it shows of the four a mode chooses from)
    const struct {
        int mode;
        QStringList shown;
    } cases[] = {{1, {"pnlBell", "pnlQuarter"}},
                 {2, {"pnlChimes"}},
                 {3, {"pnlRandom", "pnlBell"}},
                 {0, {"pnlBell"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(group->button(c.mode));
        ASSERT_TRUE(face && face->actionInterface());
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(face->state().checked);
        EXPECT_EQ(group->itemIndex(), c.mode);
        for (const char* panel : {"pnlBell", "pnlQuarter", "pnlChimes", "pnlRandom"}) {
            EXPECT_EQ(window.findChild<QWidget*>(QLatin1String(panel))->isVisible(),
                      c.shown.contains(QLatin1String(panel)))
                << panel;
        }
    }
}

// In each mode its panels are shown and the others hidden; a hidden control
// is no control to a reader.
TEST_F(AccessibleNames, NoControlShownIsUnnamedInAnyMode) {
    window.show();
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        window.findChild<RadioGroup*>(QStringLiteral("rgBellSelect"))->setItemIndex(mode);
        EXPECT_EQ(unnamedControls(QAccessible::queryAccessibleInterface(&window))
                      .join(u' ')
                      .toStdString(),
                  "");
        for (QWidget* hidden : window.findChildren<QWidget*>()) {
            if (!hidden->isVisible() && !hidden->isWindow()) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(hidden);
                EXPECT_TRUE(!face || face->state().invisible)
                    << hidden->objectName().toStdString() << " is hidden but not to a reader";
            }
        }
    }
    PreferencesDialog dialog;
    dialog.show();
    EXPECT_EQ(
        unnamedControls(QAccessible::queryAccessibleInterface(&dialog)).join(u' ').toStdString(),
        "");
}

} // namespace
