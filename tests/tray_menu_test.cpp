// The tray menu: its items, their names and order, the bold default, the
// choices it reports, and the clock's own items going in before Exit.

#include "ui/PauseMenu.h"
#include "ui/TrayMenu.h"

#include "support/TestSupport.h"
#include <QApplication>

#include <gtest/gtest.h>
#include <vector>

namespace {

// QApplication because TrayMenu is a QMenu and so a widget.
[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

class TrayMenuTest : public ::testing::Test {
protected:
    // Only the top-level actions, by object name; what a submenu holds is not listed.
    QStringList names() const {
        QStringList list;
        for (const QAction* action : menu.actions()) {
            list << action->objectName();
        }
        return list;
    }

    // gtest builds a fresh fixture for each test, so every test starts from an untouched menu.
    TrayMenu menu;
};

TEST_F(TrayMenuTest, OpenIsBoldAndTheDefaultThenExitAndRemove) {
    EXPECT_EQ(menu.objectName(), QStringLiteral("PopupMenu1"));
    EXPECT_EQ(names(), QStringList({"Open1", "Exit1", "Remove1"}));
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("&Open"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("&Remove"));
    EXPECT_EQ(menu.defaultAction(), actions[0]);
    EXPECT_TRUE(actions[0]->font().bold());
    EXPECT_FALSE(actions[1]->font().bold());
    EXPECT_FALSE(actions[2]->font().bold());
    EXPECT_EQ(menu.openAction(), actions[0]);
    EXPECT_EQ(menu.exitAction(), actions[1]);
    EXPECT_EQ(menu.removeAction(), actions[2]);
}

TEST_F(TrayMenuTest, EachItemReportsItsOwnChoice) {
    // The counters run on across the cases, so each expected triple includes the earlier triggers:
    // after Exit it is 1, 1, 0.
    int opened = 0;
    int exited = 0;
    int removed = 0;
    QObject::connect(&menu, &TrayMenu::openChosen, [&] { ++opened; });
    QObject::connect(&menu, &TrayMenu::exitChosen, [&] { ++exited; });
    QObject::connect(&menu, &TrayMenu::removeChosen, [&] { ++removed; });
    const struct {
        QAction* item;
        std::vector<int> counts; // open, exit, remove
    } cases[] = {
        {menu.openAction(), {1, 0, 0}},
        {menu.exitAction(), {1, 1, 0}},
        {menu.removeAction(), {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item->objectName().toStdString());
        // trigger() emits at once and the connections run in this thread, so the counts are up to
        // date on the next line.
        c.item->trigger();
        EXPECT_EQ((std::vector<int>{opened, exited, removed}), c.counts);
    }
}

TEST_F(TrayMenuTest, ThePauseItemsGoBeforeExitInOneCall) {
    // The pause items land between Open and Exit while Open stays the default action.
    new PauseMenuItems(&menu, menu.exitAction());
    EXPECT_EQ(names(), QStringList({"Open1", "PauseBells1Item", "PausedUntil1", "ResumeBells1",
                                    "Exit1", "Remove1"}));
    EXPECT_EQ(menu.defaultAction(), menu.openAction());
}

} // namespace
