// The tray menu's pause items: where they go, what they say, what they
// report.

#include "ui/PauseMenu.h"

#include "support/TestSupport.h"
#include <QAction>
#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// The variable is never read; it exists for the call's side effect of setting up a QApplication
// for these tests.
[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

// Hidden actions are skipped, so the result is the menu as a user sees it, in menu order.
QStringList visibleCaptions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible()) {
            captions.append(action->text());
        }
    }
    return captions;
}

// The tray's menu as the program builds it: "Open" bold and default.
class PauseMenuTest : public ::testing::Test {
protected:
    PauseMenuTest() {
        open = tray.addAction(QStringLiteral("&Open"));
        tray.setDefaultAction(open);
        exit = tray.addAction(QStringLiteral("E&xit"));
        tray.addAction(QStringLiteral("&Remove"));
        // PauseMenuItems gets the tray menu and its Exit action. The tests expect its items to
        // appear between Open and Exit, with Remove still last.
        items = new PauseMenuItems(&tray, exit);
        QObject::connect(items, &PauseMenuItems::pauseChosen,
                         [this](quiet::PauseLength length) { chosen.append(length); });
        QObject::connect(items, &PauseMenuItems::resumeChosen, [this] { ++resumed; });
    }

    QMenu tray;
    QAction* open = nullptr;
    QAction* exit = nullptr;
    PauseMenuItems* items = nullptr;
    QList<quiet::PauseLength> chosen;
    int resumed = 0;
};

TEST_F(PauseMenuTest, ItemsSitBetweenOpenAndExitResumeOnlyWhilePaused) {
    EXPECT_EQ(visibleCaptions(tray), (QStringList{"&Open", "&Pause bells", "E&xit", "&Remove"}));
    // A pause time adds the "until" line and the resume item. The time is shown as HH:mm, so 9:05
    // reads "09:05".
    items->setPaused(QDateTime(QDate(2026, 12, 16), QTime(14, 30)));
    EXPECT_EQ(visibleCaptions(tray),
              (QStringList{"&Open", "&Pause bells", "Bells paused until 14:30", "Re&sume bells",
                           "E&xit", "&Remove"}));
    EXPECT_FALSE(items->pausedUntilAction()->isEnabled()) << "a line to read, not to choose";
    items->setPaused(QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
    EXPECT_EQ(items->pausedUntilAction()->text(), QStringLiteral("Bells paused until 09:05"))
        << "a later pause shows its own time";
    // An empty QDateTime ends the pause, and both extra items are hidden again.
    items->setPaused({});
    EXPECT_EQ(visibleCaptions(tray), (QStringList{"&Open", "&Pause bells", "E&xit", "&Remove"}));
    EXPECT_EQ(tray.defaultAction(), open) << "Open stays the default item";
    EXPECT_EQ(visibleCaptions(*items->pauseMenu()),
              (QStringList{"For &1 hour", "For &3 hours", "&Until tomorrow"}));
}

TEST_F(PauseMenuTest, EachItemReportsItsChoice) {
    const struct {
        const char* name;
        quiet::PauseLength length;
    } cases[] = {
        {"PauseHour1", quiet::PauseLength::OneHour},
        {"PauseHours1", quiet::PauseLength::ThreeHours},
        {"PauseTomorrow1", quiet::PauseLength::UntilTomorrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chosen.clear();
        // findChild searches recursively, so the submenu's actions are found from the tray menu by
        // object name.
        auto* item = tray.findChild<QAction*>(QLatin1String(c.name));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(chosen, QList<quiet::PauseLength>{c.length});
    }
    EXPECT_EQ(resumed, 0);
    items->setPaused(QDateTime(QDate(2026, 12, 16), QTime(14, 30)));
    // Resume is only visible while paused, so a pause is set before it is triggered.
    items->resumeAction()->trigger();
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(items->resumeAction()->objectName(), QStringLiteral("ResumeBells1"));
}

} // namespace
