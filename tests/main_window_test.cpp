// The main window as built: every named control in its place with its text,
// hint, default and limits; the menus; the panels of each mode; the players'
// button bars enabling themselves.

#include "Fakes.h"
#include "TimerNumber.h"
#include "platform/FocusRequest.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/MediaPlayerBar.h"
#include "platform/widgets/SpinEdit.h"
#include "support/TestSupport.h"
#include "support/WindowOverFakes.h"
#include "ui/AboutBox.h"
#include "ui/MainWindow.h"
#include "ui/TrayMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QApplication>();

// The window over the scenario runner's stand-ins, on virtual time.
class MainWindowTest : public ::testing::Test, protected WindowOverFakes {
protected:
    // The window under test, as the tests name it.
    std::unique_ptr<MainWindow>& fm = window;

    template <typename T = QWidget> T* control(const char* name) {
        T* widget = fm->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QAction* action(const char* name) {
        QAction* found = fm->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

struct Place {
    const char* name;
    const char* parent;
    QRect geometry;
};

TEST_F(MainWindowTest, ControlsSitAtTheirPlaces) {
    const std::vector<Place> places = {
        {"rgBellSelect", "client", {16, 16, 209, 97}},
        {"pnlRandom", "client", {232, 72, 185, 41}},
        {"seTimesPerDay", "pnlRandom", {8, 6, 49, 26}},
        {"lblTimesPerDay", "pnlRandom", {65, 9, 112, 16}},
        {"pnlBell", "client", {16, 120, 401, 41}},
        {"edtBellSound", "pnlBell", {9, 9, 231, 24}},
        {"lblBell", "pnlBell", {249, 10, 84, 16}},
        {"MediaPlayer1", "pnlBell", {336, 8, 57, 25}},
        {"pnlQuarter", "client", {16, 168, 401, 41}},
        {"edtQuarterSound", "pnlQuarter", {8, 10, 233, 24}},
        {"lblQuarterHour", "pnlQuarter", {248, 9, 84, 16}},
        {"MediaPlayer2", "pnlQuarter", {336, 8, 57, 25}},
        {"pnlChimes", "client", {16, 216, 401, 41}},
        {"btnChimes", "pnlChimes", {295, 8, 97, 25}},
        {"pTimer", "client", {16, 264, 401, 89}},
        {"Label1", "pTimer", {156, 7, 160, 16}},
        {"seSitTimer", "pTimer", {152, 30, 49, 26}},
        {"cbLoop", "pTimer", {248, 32, 137, 17}},
        {"lblTime2", "pTimer", {18, 63, 124, 16}},
        {"seWalkTimer", "pTimer", {152, 59, 49, 26}},
        {"bTimerStart", "pTimer", {258, 58, 80, 25}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        QWidget* w = control(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(p.parent));
        EXPECT_EQ(w->geometry(), p.geometry);
    }
    // Labels that grow with their text keep their designed corner.
    EXPECT_EQ(control("lblTime")->pos(), QPoint(233, 44));
    EXPECT_EQ(control("lblSittingTime")->pos(), QPoint(16, 32));
}

TEST_F(MainWindowTest, TheWindowItself) {
    EXPECT_EQ(fm->windowTitle(), QStringLiteral("Tessaly Clock"));
    EXPECT_EQ(control("client")->size(), QSize(432, 359));
    const Qt::WindowFlags flags = fm->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    fm->show();
    EXPECT_EQ(fm->minimumSize(), fm->maximumSize()) << "fixed size";
    EXPECT_EQ(control<Label>("lblTime")->text(), QStringLiteral("lblTime"))
        << "until the first tick";
}

// The sounds' folder holds the bells to choose from: the dialog opens there, on
// the edit's own sound, until the user has chosen a file, and then on that file.
TEST_F(MainWindowTest, SoundDialogOpensInTheSoundsFolderUntilAFileIsChosen) {
    // FakeProcess finds every sound beside the executable, /opt/tessaly/tessaly-clock.
    Edit* bell = control<Edit>("edtBellSound");
    Edit* quarter = control<Edit>("edtQuarterSound");
    ASSERT_TRUE(bell && quarter);
    emit bell->doubleClicked(); // cancelled
    emit quarter->doubleClicked();
    dialog.outcomes.push_back(QStringLiteral("/home/me/gong.wav"));
    emit bell->doubleClicked();
    emit quarter->doubleClicked();
    EXPECT_EQ(dialog.openedOn, (std::vector<QString>{QStringLiteral("/opt/tessaly/bell.wav"),
                                                     QStringLiteral("/opt/tessaly/sbell.wav"),
                                                     QStringLiteral("/opt/tessaly/bell.wav"),
                                                     QStringLiteral("/home/me/gong.wav")}));
    EXPECT_EQ(bell->text(), QStringLiteral("/home/me/gong.wav"));
    EXPECT_EQ(quarter->text(), QStringLiteral("sbell.wav")) << "its dialog was cancelled";
}

// The keyboard's way to the same dialog: F4 or Alt+Down in either sound's
// edit, and Ctrl+O anywhere in the window for the main bell while it shows.
TEST_F(MainWindowTest, KeysOpenTheSoundDialog) {
    fm->show();
    control<RadioGroup>("rgBellSelect")->setItemIndex(1); // quarters: both sounds
    const struct {
        const char* edit;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    } cases[] = {
        {"edtBellSound", Qt::Key_F4, Qt::NoModifier, true},
        {"edtBellSound", Qt::Key_Down, Qt::AltModifier, true},
        {"edtQuarterSound", Qt::Key_F4, Qt::NoModifier, true},
        {"edtQuarterSound", Qt::Key_Down, Qt::AltModifier, true},
        {"edtBellSound", Qt::Key_Down, Qt::NoModifier, false},
        {"edtBellSound", Qt::Key_F4, Qt::AltModifier, false},
        {"edtQuarterSound", Qt::Key_F5, Qt::NoModifier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + std::to_string(c.key));
        dialog.openedOn.clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        loop.runHandler(
            [&] { QApplication::sendEvent(control<Edit>(c.edit)->lineEdit(), &press); });
        EXPECT_EQ(dialog.openedOn.size(), c.opens ? 1U : 0U);
    }

    fm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
    for (const auto& [mode, opens] : {std::pair{0, true}, std::pair{2, false}}) {
        SCOPED_TRACE(mode);
        control<RadioGroup>("rgBellSelect")->setItemIndex(mode);
        dialog.openedOn.clear();
        dialog.outcomes.push_back(QStringLiteral("/home/me/gong.wav"));
        loop.runHandler([&] { QTest::keyClick(fm.get(), Qt::Key_O, Qt::ControlModifier); });
        dialog.outcomes.clear();
        EXPECT_EQ(dialog.openedOn.size(), opens ? 1U : 0U) << "Ctrl+O";
    }
    EXPECT_EQ(control<Edit>("edtBellSound")->text(), QStringLiteral("/home/me/gong.wav"));
}

// When a dialog over the window closes, the window is active again and the
// control that had the focus has it back, whether or not the window manager
// gave the focus anywhere.
TEST_F(MainWindowTest, FocusComesBackWhenADialogCloses) {
    AboutBox about;
    fm->setAboutBox([&about] { return &about; });
    fm->show();
    fm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
    QWidget* start = control("bTimerStart");
    start->setFocus();
    // What held the focus meanwhile, and kept it after closing.
    QWidget elsewhere;
    elsewhere.show();
    const struct {
        const char* dialog;
        std::function<void()> closes;
    } cases[] = {
        {"sound file", [&] { emit control<Edit>("edtBellSound")->doubleClicked(); }},
        {"Preferences", [&] { action("Preferences1")->trigger(); }},
        {"About",
         [&] {
             action("About1")->trigger();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&about));
             about.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        loop.runHandler(c.closes);
        EXPECT_TRUE(QTest::qWaitForWindowActive(fm.get()));
        EXPECT_EQ(QApplication::focusWidget(), start);
    }
}

// The window asks the window manager itself as a dialog closes, since Qt
// asks nothing where it counts the window as active already. Where the
// window manager loses the request, the program is left with no focus window
// after the dialog closed: the window asks again, unless it is out of sight,
// or the user has worked in it since, when the loss is the user's doing.
TEST_F(MainWindowTest, AsksForTheFocusAgainWhereTheProgramHasNone) {
    struct Request : FocusRequest {
        void askAgain(QWidget* window) override { asked.push_back(window); }
        std::vector<QWidget*> asked;
    } request;
    fm->setFocusRequest(&request);
    AboutBox about;
    fm->setAboutBox([&about] { return &about; });
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        bool asks;
    } cases[] = {
        {"nothing", [] {}, true},
        {"a key in the window", [&] { QTest::keyClick(control("bTimerStart"), Qt::Key_Tab); },
         false},
        {"a click in the window", [&] { QTest::mouseClick(control("cbLoop"), Qt::LeftButton); },
         false},
        {"the window hidden", [&] { fm->hide(); }, false},
        {"the window minimised", [&] { fm->showMinimized(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fm->showNormal();
        fm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
        action("About1")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
        request.asked.clear();
        about.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
        EXPECT_EQ(request.asked, std::vector<QWidget*>{fm.get()}) << "as the dialog closed";
        c.meanwhile();
        request.asked.clear();
        // As the window system reports it: no window of the program has the
        // focus. Offscreen, none is ever without it.
        emit qGuiApp->focusWindowChanged(nullptr);
        EXPECT_EQ(request.asked,
                  c.asks ? std::vector<QWidget*>{fm.get()} : std::vector<QWidget*>{});
        // Lost again before it came back: asked again. Back, then lost, as
        // by a click on the desktop: the user's doing.
        request.asked.clear();
        emit qGuiApp->focusWindowChanged(nullptr);
        EXPECT_EQ(request.asked,
                  c.asks ? std::vector<QWidget*>{fm.get()} : std::vector<QWidget*>{});
        emit qGuiApp->focusWindowChanged(fm->windowHandle());
        request.asked.clear();
        emit qGuiApp->focusWindowChanged(nullptr);
        EXPECT_TRUE(request.asked.empty()) << "asked again after the focus came back";
    }
}

// F10 opens the File menu under Fusion and under Adwaita, which does not let
// Alt alone reach the menu bar; Escape closes it, a second one leaves the
// menu bar, and nothing else of the window took the keys.
TEST_F(MainWindowTest, F10OpensTheMenusInEveryStyle) {
    for (const char* name : {"Fusion", "Adwaita", "Adwaita-Dark"}) {
        SCOPED_TRACE(name);
        QStyle* style = QStyleFactory::create(QLatin1String(name));
        if (!style) {
            // Debian's adwaita-qt6 brings it.
            std::cout << "the style " << name << " is not installed\n";
            continue;
        }
        QApplication::setStyle(style);
        // Made under the style, as the program makes it.
        fm.reset();
        fm = std::make_unique<MainWindow>(outside);
        fm->start();
        fm->show();
        fm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fm.get()));
        const int mode = control<RadioGroup>("rgBellSelect")->itemIndex();
        // Twice: the menu bar, once left, opens again.
        for (int time = 0; time < 2; ++time) {
            QTest::keyClick(fm.get(), Qt::Key_F10);
            ASSERT_TRUE(
                QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
            EXPECT_EQ(QApplication::activePopupWidget()->objectName(), QStringLiteral("File1"));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            ASSERT_TRUE(
                QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
            QTest::keyClick(fm->menuBar(), Qt::Key_Escape);
            EXPECT_EQ(fm->menuBar()->activeAction(), nullptr);
        }
        EXPECT_EQ(control<RadioGroup>("rgBellSelect")->itemIndex(), mode);
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

TEST_F(MainWindowTest, TextsDefaultsAndLimits) {
    EXPECT_EQ(control<Edit>("edtBellSound")->text(), QStringLiteral("bell.wav"));
    EXPECT_EQ(control<Edit>("edtQuarterSound")->text(), QStringLiteral("sbell.wav"));
    EXPECT_EQ(control<Label>("lblTime2")->text(), QStringLiteral("Wal&k or Rest Time "));
    EXPECT_EQ(control<Label>("lblSittingTime")->text(), QStringLiteral("&Sitting Time"));
    EXPECT_EQ(control<Label>("Label1")->text(), QStringLiteral("Meditation Timer"));
    EXPECT_EQ(control<Label>("lblTimesPerDay")->text(), QStringLiteral("Times Per &Day"));
    EXPECT_EQ(control<Label>("lblBell")->text(), QStringLiteral("Main &Bell"));
    EXPECT_EQ(control<Label>("lblQuarterHour")->text(), QStringLiteral("&Quarters"));
    EXPECT_EQ(control<Button>("btnChimes")->text(), QStringLiteral("&Test"));
    EXPECT_EQ(control<Button>("bTimerStart")->text(), QStringLiteral("St&art"));
    EXPECT_EQ(control<QCheckBox>("cbLoop")->text(), QStringLiteral("&Multiple sittings"));
    EXPECT_FALSE(control<QCheckBox>("cbLoop")->isChecked());
    EXPECT_EQ(control<Panel>("pnlChimes")->caption(), QStringLiteral("Chimes"));
    const QStringList items = {"H&ourly", "&15 Minutes", "&Westminster Chimes", "&Random"};
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(control<RadioGroup>("rgBellSelect")->button(i)->text(), items[i]);
    }
    struct Spin {
        SpinEdit* edit;
        const char* text;
        int min, max, step;
    };
    for (const Spin& s : {Spin{control<SpinEdit>("seTimesPerDay"), "3", 1, 99, 1},
                          Spin{control<SpinEdit>("seSitTimer"), "20", 1, 99, 5},
                          Spin{control<SpinEdit>("seWalkTimer"), "5", 0, 99, 2}}) {
        SCOPED_TRACE(s.text);
        EXPECT_EQ(s.edit->text(), QLatin1String(s.text));
        EXPECT_EQ(s.edit->minimum(), s.min);
        EXPECT_EQ(s.edit->maximum(), s.max);
        EXPECT_EQ(s.edit->step(), s.step);
    }
}

// A label's mnemonic takes the focus to its edit, made at the first showing.
TEST_F(MainWindowTest, LabelsLeadToTheirEdits) {
    fm->show();
    for (const auto& [label, edit] :
         {std::pair{"lblTimesPerDay", "seTimesPerDay"}, std::pair{"lblBell", "edtBellSound"},
          std::pair{"lblQuarterHour", "edtQuarterSound"}, std::pair{"lblSittingTime", "seSitTimer"},
          std::pair{"lblTime2", "seWalkTimer"}}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(control<QLabel>(label)->buddy(), control<DeferredLineEdit>(edit)->lineEdit());
    }
}

// A control without a hint of its own shows its nearest parent's.
QString shownHint(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty()) {
            return w->toolTip();
        }
    }
    return {};
}

TEST_F(MainWindowTest, Hints) {
    const std::vector<std::pair<const char*, const char*>> hints = {
        {"rgBellSelect", "Select mode you would like clock to use"},
        {"pnlRandom", "Average number of times clock will ring in 8 hours"},
        {"seTimesPerDay", "Average number of times clock will ring in 8 hours"},
        {"lblTimesPerDay", "Average number of times clock will ring in 8 hours"},
        {"pnlBell", "This sound rings each hour"},
        {"lblBell", "This sound rings each hour"},
        {"edtBellSound", "Double Click to select a different sound file"},
        {"MediaPlayer1", "Click Go to preview sound"},
        {"pnlQuarter", "This sound rings each 15 minutes"},
        {"edtQuarterSound", "Double Click to select a different sound file"},
        {"MediaPlayer2", "Click Go to preview sound"},
        {"pnlChimes", "This mode rings like a standard chiming clock"},
        {"btnChimes", "Click to test Winchester mode"},
        {"pTimer", "This timer will ring bells to start meditation, transition to walking or "
                   "resting, then resume daily activity"},
        {"lblSittingTime", "This timer will ring bells to start meditation, transition to walking "
                           "or resting, then resume daily activity"},
        {"seSitTimer", "Time between first and second sets of bells"},
        {"seWalkTimer", "Set this to 0 to eliminate walking period"},
        {"bTimerStart", "Press to start meditation timer at top of next minute"},
        {"cbLoop", "Will continue to alternate sitting and walking"},
        {"lblTime", ""},
    };
    for (const auto& [name, hint] : hints) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shownHint(control(name)), QString::fromUtf8(hint));
    }
    EXPECT_EQ(shownHint(control<RadioGroup>("rgBellSelect")->button(2)),
              QStringLiteral("Select mode you would like clock to use"));
    EXPECT_EQ(control<RadioGroup>("rgBellSelect")->toolTipDuration(), 10000);
}

TEST_F(MainWindowTest, Menus) {
    EXPECT_EQ(fm->findChild<QMenuBar*>(), nullptr) << "a menu bar before the first showing";
    fm->show();
    const QList<QAction*> menus = fm->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("B&ells"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&Help"));
    const std::vector<std::tuple<QAction*, const char*, const char*>> items = {
        {action("Minimize1"), "&Minimize", "Keeps running in System Tray"},
        {action("Preferences1"), "&Preferences...", "When the bells may ring, and how loud"},
        {action("Exit2"), "E&xit", "Stops running but will run again after reboot"},
        {action("Remove2"), "&Remove", "Will not run again until program is restarted"},
        {action("About1"), "&About", ""},
    };
    for (const auto& [action, caption, hint] : items) {
        EXPECT_EQ(action->text(), QLatin1String(caption));
        EXPECT_EQ(action->statusTip(), QLatin1String(hint));
    }
    const QList<QAction*> fileItems = menus[0]->menu()->actions();
    ASSERT_EQ(fileItems.size(), 5);
    EXPECT_EQ(fileItems[2]->text(), QStringLiteral("&Sittings..."));
    EXPECT_EQ(QList<QAction*>({fileItems[0], fileItems[1], fileItems[3], fileItems[4]}),
              QList<QAction*>({action("Minimize1"), action("Preferences1"), action("Exit2"),
                               action("Remove2")}));
    EXPECT_EQ(menus[2]->menu()->actions(), QList<QAction*>({action("About1")}));
}

// The Bells menu holds the tray's pause items, so the window alone can pause
// and resume; it shows a pause made before the menu bar was.
TEST_F(MainWindowTest, TheBellsMenuPausesAndResumesAsTheTrayDoes) {
    // Paused from the tray before the window first shows.
    fm->trayMenu()->findChild<QAction*>(QStringLiteral("PauseHour1"))->trigger();
    const QDateTime until = clock.now().addSecs(3600);
    ASSERT_EQ(fm->clock().settings().bells().pausedUntil, until);
    fm->show();
    auto* bells = fm->findChild<QMenu*>(QStringLiteral("Bells1"));
    ASSERT_NE(bells, nullptr);
    QAction* resume = bells->findChild<QAction*>(QStringLiteral("ResumeBells1"));
    ASSERT_NE(resume, nullptr);
    EXPECT_TRUE(resume->isVisible()) << "a pause made before the menu bar was";

    resume->trigger();
    EXPECT_FALSE(resume->isVisible());
    EXPECT_FALSE(fm->clock().settings().bells().pausedUntil.isValid());

    bells->findChild<QAction*>(QStringLiteral("PauseHour1"))->trigger();
    EXPECT_TRUE(resume->isVisible());
    EXPECT_EQ(fm->clock().settings().bells().pausedUntil, until);
    EXPECT_TRUE(fm->trayMenu()->findChild<QAction*>(QStringLiteral("ResumeBells1"))->isVisible())
        << "the tray shows a pause made in the window";
}

// The controls show what the clock holds and tell it what the user changes:
// a returning user's count above its limit shows as the clock holds it, the
// loaded mode opens its player once, and showing the window again applies
// the mode the clock holds.
TEST_F(MainWindowTest, ShowsWhatTheClockHoldsAndReportsTheUsersEdits) {
    fm.reset();
    for (const auto& [name, text] :
         {std::pair{"Mode", "Hourly"}, std::pair{"Bell", "bell.wav"},
          std::pair{"Quarter", "sbell.wav"}, std::pair{"TimesPerDay", "150"},
          std::pair{"Time1", "20"}, std::pair{"Time2", "5"}}) {
        settings.values.append({QLatin1String(name), QLatin1String(text)});
    }
    fm = std::make_unique<MainWindow>(outside);
    traceText.clear();
    fm->start();
    EXPECT_EQ(traceText.count(QStringLiteral("open MediaPlayer1 bell.wav")), 1)
        << traceText.toStdString();
    auto* count = control<SpinEdit>("seTimesPerDay");
    EXPECT_EQ(count->text(), QStringLiteral("99"));
    EXPECT_EQ(fm->clock().settings().text(Setting::TimesPerDay), QStringLiteral("99"));
    EXPECT_EQ(fm->clock().mode(), Mode::Hourly);

    count->setText(QStringLiteral("12"));
    EXPECT_EQ(fm->clock().settings().text(Setting::TimesPerDay), QStringLiteral("12"));
    control<RadioGroup>("rgBellSelect")->button(1)->click();
    EXPECT_EQ(fm->clock().mode(), Mode::Quarters);
    traceText.clear();
    fm->show();
    EXPECT_TRUE(traceText.contains(QStringLiteral("open MediaPlayer2 sbell.wav")))
        << "shown, the clock applies its own mode again: " << traceText.toStdString();
}

TEST_F(MainWindowTest, EachModeShowsItsPanels) {
    fm->show();
    struct Mode {
        int index;
        bool random, bell, quarter, chimes;
    };
    for (const Mode& m : {Mode{1, false, true, true, false}, Mode{2, false, false, false, true},
                          Mode{3, true, true, false, false}, Mode{0, false, true, false, false}}) {
        SCOPED_TRACE(m.index);
        control<RadioGroup>("rgBellSelect")->setItemIndex(m.index);
        EXPECT_EQ(control<Panel>("pnlRandom")->isVisible(), m.random);
        EXPECT_EQ(control<Panel>("pnlBell")->isVisible(), m.bell);
        EXPECT_EQ(control<Panel>("pnlQuarter")->isVisible(), m.quarter);
        EXPECT_EQ(control<Panel>("pnlChimes")->isVisible(), m.chimes);
        EXPECT_TRUE(control<RadioGroup>("rgBellSelect")->isVisible());
        EXPECT_TRUE(control<Panel>("pTimer")->isVisible());
        EXPECT_TRUE(control<Label>("lblTime")->isVisible());
    }
}

TEST_F(MainWindowTest, PlayerBarsEnableThemselves) {
    fm->show();
    MediaPlayerBar* bar1 = control<MediaPlayerBar>("MediaPlayer1");
    MediaPlayerBar* bar2 = control<MediaPlayerBar>("MediaPlayer2");
    auto state = [](MediaPlayerBar* bar) {
        return std::make_pair(bar->playButton()->isEnabled(), bar->stopButton()->isEnabled());
    };
    control<RadioGroup>("rgBellSelect")->setItemIndex(2); // nothing open
    EXPECT_EQ(state(bar1), std::make_pair(false, false));
    EXPECT_EQ(state(bar2), std::make_pair(false, false));
    control<RadioGroup>("rgBellSelect")->setItemIndex(0); // the bell player open
    EXPECT_EQ(state(bar1), std::make_pair(true, false));
    EXPECT_EQ(state(bar2), std::make_pair(false, false));

    loop.runHandler([&] { bar1->press(MediaPlayerBar::Button::Play); });
    EXPECT_EQ(state(bar1), std::make_pair(false, true)) << "a press of Play that played";
    loop.runUntil(loop.now() + 60000); // the bell ends
    QCoreApplication::processEvents();
    EXPECT_EQ(state(bar1), std::make_pair(true, false));

    loop.runHandler([&] { bar1->press(MediaPlayerBar::Button::Play); });
    loop.runHandler([&] { bar1->press(MediaPlayerBar::Button::Stop); });
    QCoreApplication::processEvents();
    EXPECT_EQ(state(bar1), std::make_pair(true, false)) << "after Stop";
}

// Nothing the tray offers is for the mouse alone: each of its items but Open
// (whose keyboard path is starting the program again) is in the window's
// menu bar with the same text, shown and usable as in the tray, and each
// that can be chosen has a mnemonic there. Paused, so that every item shows.
TEST_F(MainWindowTest, EveryTrayItemIsInTheMenuBar) {
    fm->trayMenu()->findChild<QAction*>(QStringLiteral("PauseHour1"))->trigger();
    fm->show();
    // Every item of a menu and of its submenus, separators left out.
    const std::function<QList<QAction*>(const QMenu*)> items = [&items](const QMenu* menu) {
        QList<QAction*> found;
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator()) {
                found << item;
            }
            if (item->menu()) {
                found << items(item->menu());
            }
        }
        return found;
    };
    QList<QAction*> bar;
    for (QAction* menu : fm->menuBar()->actions()) {
        bar << items(menu->menu());
    }
    const QList<QAction*> tray = items(fm->trayMenu());
    ASSERT_EQ(tray.size(), 9) << "Open, Pause bells and its three, the paused line, Resume, "
                                 "Exit, Remove";
    for (const QAction* item : tray) {
        SCOPED_TRACE(item->text().toStdString());
        if (item == fm->trayMenu()->openAction()) {
            continue;
        }
        const auto same = std::find_if(bar.cbegin(), bar.cend(), [item](const QAction* other) {
            return other->text() == item->text();
        });
        ASSERT_NE(same, bar.cend()) << "not in the menu bar";
        EXPECT_EQ((*same)->isVisible(), item->isVisible());
        EXPECT_EQ((*same)->isEnabled(), item->isEnabled());
        if (item->isEnabled()) {
            EXPECT_FALSE(QKeySequence::mnemonic((*same)->text()).isEmpty()) << "no mnemonic";
        }
    }
}

// While a chime holds the clock, the window answers at once; what reaches
// the clock meanwhile runs after the chime's notification and the tick owed
// for the seconds it held, in the order it came.
TEST_F(MainWindowTest, TheWindowAnswersWhileAChimeHoldsTheClock) {
    sound.files.insert(QStringLiteral("clock.wav"), {30000, 22050});
    sound.files.insert(QStringLiteral("clock2.wav"), {1000, 22050});
    loop.setHeld({}); // the test acts during the hold itself
    timer.start([&] { fm->secondPassed(); });
    events.after = [&] {
        trace.line(QStringLiteral("notify"), {QString::number(timerNumber(fm->clock().timer()))});
    };
    loop.runHandler([&] { control<RadioGroup>("rgBellSelect")->button(2)->click(); });
    loop.runUntil(loop.now() + 15 * 60 * 1000); // 09:15:00, the quarter's chime
    ASSERT_TRUE(fm->clock().isHeld());
    traceText.clear();

    loop.runUntil(loop.now() + 2000);
    loop.runHandler([&] { fm->activationRequested(); });
    EXPECT_TRUE(fm->isVisible()) << "a second start's request waited for the chime";
    loop.runHandler([&] { control<QPushButton>("btnChimes")->click(); });
    EXPECT_EQ(traceText.toStdString(), "") << "the players were reached during the hold";

    loop.runUntil(loop.now() + 3000); // the chime ends at 09:15:04.720
    EXPECT_EQ(traceText.toStdString(), "09:15:04.720 end MediaPlayer1\n"
                                       "09:15:04.720 notify 1\n"
                                       "09:15:04.720 close MediaPlayer1\n"
                                       "09:15:04.720 open MediaPlayer1 clock.wav\n"
                                       "09:15:04.720 play MediaPlayer1 to 423014 samples wait\n");
    EXPECT_TRUE(fm->clock().isHeld()) << "Test holds the clock again";
}

// Return presses the focused button as Space does, though the window is no
// dialog.
TEST_F(MainWindowTest, ReturnPressesTheFocusedButton) {
    fm->show();
    MediaPlayerBar* bar = control<MediaPlayerBar>("MediaPlayer1");
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(control<QPushButton>("bTimerStart")),
          static_cast<QAbstractButton*>(control<QPushButton>("btnChimes")),
          static_cast<QAbstractButton*>(bar->playButton())}) {
        for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(button->objectName().toStdString() + " " + std::to_string(key));
            // The bell player opened anew: its Play usable.
            control<RadioGroup>("rgBellSelect")->setItemIndex(2);
            control<RadioGroup>("rgBellSelect")->setItemIndex(0);
            int clicks = 0;
            const auto counting =
                QObject::connect(button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            loop.runHandler([&] { QApplication::sendEvent(button, &press); });
            QObject::disconnect(counting);
            EXPECT_EQ(clicks, 1);
        }
    }
}

// Return on Play takes the focus to Stop, so that Return again stops what it
// played; Stop, or the bell's own end, takes it back to Play. A press made
// with the focus elsewhere leaves the focus where it is.
TEST_F(MainWindowTest, TheFocusGoesBetweenPlayAndStop) {
    fm->show();
    MediaPlayerBar* bar = control<MediaPlayerBar>("MediaPlayer1");
    QToolButton* play = bar->playButton();
    QToolButton* stop = bar->stopButton();
    const auto returnOn = [this](QWidget* button) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        loop.runHandler([&] { QApplication::sendEvent(button, &press); });
        QCoreApplication::processEvents();
    };
    play->setFocus();
    returnOn(play);
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_EQ(fm->focusWidget(), stop) << "after Play";
    returnOn(stop);
    EXPECT_TRUE(play->isEnabled());
    EXPECT_EQ(fm->focusWidget(), play) << "after Stop";
    returnOn(play);
    loop.runUntil(loop.now() + 60000); // the bell ends
    QCoreApplication::processEvents();
    EXPECT_TRUE(play->isEnabled());
    EXPECT_EQ(fm->focusWidget(), play) << "after the bell's end";

    QWidget* start = control("bTimerStart");
    start->setFocus();
    loop.runHandler([&] { bar->press(MediaPlayerBar::Button::Play); });
    QCoreApplication::processEvents();
    EXPECT_EQ(fm->focusWidget(), start);
}

// The buttons' pictures are the style's.
TEST_F(MainWindowTest, PlayerButtonsShowTheStylesPictures) {
    MediaPlayerBar* bar = control<MediaPlayerBar>("MediaPlayer1");
    fm->show();
    for (const auto& [button, picture] : {std::pair{bar->playButton(), QStyle::SP_MediaPlay},
                                          std::pair{bar->stopButton(), QStyle::SP_MediaStop}}) {
        EXPECT_EQ(button->icon().pixmap(16, 16).toImage(),
                  fm->style()->standardIcon(picture).pixmap(16, 16).toImage());
    }
}

} // namespace

namespace {

// Where Tab takes the keyboard focus, from the window on: the controls that
// can hold it, in the designed order.
TEST_F(MainWindowTest, TabVisitsTheControlsInTheDesignedOrder) {
    // The edits are made with the window's first showing: a hidden window's
    // would load a font for nothing.
    for (const char* name : {"edtBellSound", "edtQuarterSound", "seSitTimer"}) {
        EXPECT_FALSE(control<DeferredLineEdit>(name)->hasLineEdit()) << name;
    }
    fm->show();
    // A control made of parts is named by its own name.
    const auto visited = [this] {
        QStringList names;
        for (QWidget* w = fm->nextInFocusChain(); w != fm.get(); w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(fm.get()) && w->isEnabled()) {
                QString name = w->objectName();
                for (QWidget* up = w->parentWidget(); name.isEmpty() && up;
                     up = up->parentWidget()) {
                    name = up->objectName();
                }
                names.append(name);
            }
        }
        return names.join(QStringLiteral(" ")).toStdString();
    };
    EXPECT_EQ(visited(), "rgBellSelect rgBellSelect rgBellSelect rgBellSelect edtBellSound btPlay "
                         "seSitTimer seWalkTimer bTimerStart cbLoop");
    control<RadioGroup>("rgBellSelect")->setItemIndex(1); // quarters: both sounds
    EXPECT_EQ(visited(), "rgBellSelect rgBellSelect rgBellSelect rgBellSelect edtBellSound btPlay "
                         "edtQuarterSound btPlay seSitTimer seWalkTimer bTimerStart cbLoop");
    control<RadioGroup>("rgBellSelect")->setItemIndex(3); // random: times per day
    EXPECT_EQ(visited(), "rgBellSelect rgBellSelect rgBellSelect rgBellSelect seTimesPerDay "
                         "edtBellSound btPlay seSitTimer seWalkTimer bTimerStart cbLoop");
}

} // namespace
