// The main window's controls: names, places, texts, hints, defaults, limits.

#include "core/ProductIdentity.h"
#include "core/SettingsTable.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/MediaPlayerBar.h"
#include "platform/widgets/SpinEdit.h"
#include "ui/MainWindow.h"
#include "ui/ObjectNames.h"
#include "ui/PauseMenu.h"

#include <QCheckBox>
#include <QLayout>
#include <QMenuBar>
#include <QToolButton>
#include <utility>

namespace {

namespace names = object_names;

constexpr int kClientWidth = 432;
constexpr int kClientHeight = 359;
// Hints, once shown, stay up this long.
constexpr int kHintHidePauseMs = 10000;

template <typename W>
W* place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

void hint(QWidget* widget, const QString& text) {
    widget->setToolTip(text);
    widget->setToolTipDuration(kHintHidePauseMs);
}

QFont pixelFont(const QString& family, int pixelHeight) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    return font;
}

// A control starts with the value a first run stores.
QString settingDefault(Setting setting) {
    return QString::fromUtf8(settingSpec(setting).defaultText);
}

void setUpSpinEdit(SpinEdit* edit, Setting setting) {
    const SettingSpec& spec = settingSpec(setting);
    edit->setLimits(spec.minimum, spec.maximum, spec.step);
    edit->setText(settingDefault(setting));
}

} // namespace

// Made at the first showing: a menu bar fetches the style's pictures as it
// is made, and reading them loads every image format plugin, which a clock
// that waits in the tray never needs.
void MainWindow::buildMenuBar() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QLatin1String(names::kFileMenu));
    file->addActions({m_minimizeAction, m_preferencesAction, m_exitAction, m_removeAction});
    file->insertAction(m_exitAction, file->addAction(tr("&Sittings..."), this, [this] {
        if (m_showSittings) {
            closeMenus();
            m_showSittings();
        }
    }));
    QMenu* bells = menuBar()->addMenu(tr("B&ells"));
    bells->setObjectName(QLatin1String(names::kBellsMenu));
    m_windowPauseItems = new PauseMenuItems(bells, nullptr);
    connectPauseItems(m_windowPauseItems);
    m_windowPauseItems->setPaused(m_pausedUntil);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QLatin1String(names::kHelpMenu));
    help->addAction(m_aboutAction);
}

// Once the edits are made (they are made when the window is first shown).
void MainWindow::orderTabs() {
    // Tab order within each parent follows the designed order.
    setTabOrder(m_bellPanel, m_quarterPanel);
    setTabOrder(m_quarterPanel, m_randomPanel);
    setTabOrder(m_randomPanel, m_chimesPanel);
    setTabOrder(m_chimesPanel, m_modeGroup);
    setTabOrder(m_modeGroup, m_timerPanel);
    setTabOrder(m_bellFileEdit, m_bellPlayerBar);
    setTabOrder(m_quarterFileEdit, m_tapPlayerBar);
    setTabOrder(m_sitEdit, m_walkEdit);
    setTabOrder(m_walkEdit, m_startButton);
    setTabOrder(m_startButton, m_loopBox);
}

// Once the edits are made: a label's mnemonic takes the focus to the edit
// itself, and a screen reader finds the label beside it.
void MainWindow::linkLabels() {
    for (const auto& [label, edit] : {std::pair{names::kTimesPerDayLabel, names::kTimesPerDayEdit},
                                      std::pair{names::kBellLabel, names::kBellFileEdit},
                                      std::pair{names::kQuarterLabel, names::kQuarterFileEdit},
                                      std::pair{names::kSitLabel, names::kSitEdit},
                                      std::pair{names::kWalkLabel, names::kWalkEdit}}) {
        findChild<QLabel*>(QLatin1String(label))
            ->setBuddy(findChild<DeferredLineEdit*>(QLatin1String(edit))->lineEdit());
    }
}

// A player's button bar at the right of its panel.
MediaPlayerBar* MainWindow::makePlayerBar(const char* name, MediaPlayer& player, QWidget* panel) {
    auto* bar = new MediaPlayerBar(QLatin1String(name), panel);
    bar->observe(player);
    place(bar, name, 336, 8, 57, 25);
    hint(bar, tr("Click Go to preview sound"));
    return bar;
}

void MainWindow::buildLayout() {
    setObjectName(QLatin1String(names::kWindow));
    setWindowTitle(QString::fromUtf8(product::kDisplayName));
    auto* client = new QWidget(this);
    client->setObjectName(QLatin1String(names::kClient));
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setFont(pixelFont(font().family(), 13));
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    setCentralWidget(client);

    // The defaults' family stands in for the platform's "Default" font.
    const QFont clockFont = pixelFont(font().family(), 19);
    m_clockLabel =
        place(new Label(QStringLiteral("lblTime"), client), names::kClockLabel, 233, 44, 62, 24);
    m_clockLabel->setFont(clockFont);
    // The clock text is wider than its designed box; it grows to the right.
    m_clockLabel->setMinimumWidth(62);
    m_clockLabel->resize(kClientWidth - 233 - 8, 24);
    m_clockLabel->setFitToWidth(true);

    m_modeGroup = place(
        new RadioGroup({tr("H&ourly"), tr("&15 Minutes"), tr("&Westminster Chimes"), tr("&Random")},
                       client),
        names::kModeGroup, 16, 16, 209, 97);
    hint(m_modeGroup, tr("Select mode you would like clock to use"));
    m_modeGroup->setAccessibleName(tr("Bell mode"));

    m_randomPanel = place(new Panel(client), names::kRandomPanel, 232, 72, 185, 41);
    hint(m_randomPanel, tr("Average number of times clock will ring in 8 hours"));
    m_timesPerDayEdit = place(new SpinEdit(m_randomPanel), names::kTimesPerDayEdit, 8, 6, 49, 26);
    setUpSpinEdit(m_timesPerDayEdit, Setting::TimesPerDay);
    m_timesPerDayEdit->setAccessibleName(tr("Times per day"));
    // The labels reach as far as the next control or their panel's edge,
    // beyond their designed widths: a desktop's font or another language
    // may need the room, and a label cut short loses its last letters.
    place(new Label(tr("Times Per &Day"), m_randomPanel), names::kTimesPerDayLabel, 65, 9, 112, 16);

    m_bellPanel = place(new Panel(client), names::kBellPanel, 16, 120, 401, 41);
    hint(m_bellPanel, tr("This sound rings each hour"));
    m_bellFileEdit = place(new Edit(settingDefault(Setting::Bell), m_bellPanel),
                           names::kBellFileEdit, 9, 9, 231, 24);
    hint(m_bellFileEdit, tr("Double Click to select a different sound file"));
    m_bellFileEdit->setAccessibleName(tr("Main bell sound file"));
    place(new Label(tr("Main &Bell"), m_bellPanel), names::kBellLabel, 249, 10, 84, 16);
    m_bellPlayerBar = makePlayerBar(names::kBellPlayer, m_players->bellPlayer(), m_bellPanel);
    m_bellPlayerBar->playButton()->setAccessibleName(tr("Play the main bell"));
    m_bellPlayerBar->stopButton()->setAccessibleName(tr("Stop the main bell"));

    m_quarterPanel = place(new Panel(client), names::kQuarterPanel, 16, 168, 401, 41);
    hint(m_quarterPanel, tr("This sound rings each 15 minutes"));
    m_quarterFileEdit = place(new Edit(settingDefault(Setting::Quarter), m_quarterPanel),
                              names::kQuarterFileEdit, 8, 10, 233, 24);
    hint(m_quarterFileEdit, tr("Double Click to select a different sound file"));
    m_quarterFileEdit->setAccessibleName(tr("Quarter bell sound file"));
    place(new Label(tr("&Quarters"), m_quarterPanel), names::kQuarterLabel, 248, 9, 84, 16);
    m_tapPlayerBar = makePlayerBar(names::kTapPlayer, m_players->tapPlayer(), m_quarterPanel);
    m_tapPlayerBar->playButton()->setAccessibleName(tr("Play the quarter bell"));
    m_tapPlayerBar->stopButton()->setAccessibleName(tr("Stop the quarter bell"));

    m_chimesPanel = place(new Panel(client, tr("Chimes")), names::kChimesPanel, 16, 216, 401, 41);
    hint(m_chimesPanel, tr("This mode rings like a standard chiming clock"));
    m_testButton =
        place(new Button(tr("&Test"), m_chimesPanel), names::kTestButton, 295, 8, 97, 25);
    hint(m_testButton, tr("Click to test Winchester mode"));

    m_timerPanel = place(new Panel(client), names::kTimerPanel, 16, 264, 401, 89);
    hint(m_timerPanel,
         tr("This timer will ring bells to start meditation, transition to walking or "
            "resting, then resume daily activity"));
    place(new Label(tr("Meditation Timer"), m_timerPanel), names::kTimerTitle, 156, 7, 160, 16);
    m_sitLabel =
        place(new Label(tr("&Sitting Time"), m_timerPanel), names::kSitLabel, 16, 32, 77, 16);
    // Counts grow the text beyond the designed width.
    m_sitLabel->resize(130, 16);
    m_sitEdit = place(new SpinEdit(m_timerPanel), names::kSitEdit, 152, 30, 49, 26);
    setUpSpinEdit(m_sitEdit, Setting::SittingMinutes);
    m_sitEdit->setAccessibleName(tr("Sitting time in minutes"));
    hint(m_sitEdit, tr("Time between first and second sets of bells"));
    m_loopBox = place(new QCheckBox(tr("&Multiple sittings"), m_timerPanel), names::kLoopBox, 248,
                      32, 137, 17);
    hint(m_loopBox, tr("Will continue to alternate sitting and walking"));
    m_walkLabel = place(new Label(tr("Wal&k or Rest Time "), m_timerPanel), names::kWalkLabel, 18,
                        63, 124, 16);
    m_walkEdit = place(new SpinEdit(m_timerPanel), names::kWalkEdit, 152, 59, 49, 26);
    setUpSpinEdit(m_walkEdit, Setting::WalkingMinutes);
    m_walkEdit->setAccessibleName(tr("Walking time in minutes"));
    hint(m_walkEdit, tr("Set this to 0 to eliminate walking period"));
    m_startButton =
        place(new Button(tr("St&art"), m_timerPanel), names::kStartButton, 258, 58, 80, 25);
    hint(m_startButton, tr("Press to start meditation timer at top of next minute"));

    // The menus' commands; the menu bar that shows them is made with the
    // window's first showing (buildMenuBar).
    const auto command = [this](const QString& caption, const char* name, const QString& tip) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setStatusTip(tip);
        return action;
    };
    m_minimizeAction =
        command(tr("&Minimize"), names::kMinimizeAction, tr("Keeps running in System Tray"));
    m_preferencesAction = command(tr("&Preferences..."), names::kPreferencesAction,
                                  tr("When the bells may ring, and how loud"));
    m_exitAction = command(tr("E&xit"), names::kExitAction,
                           tr("Stops running but will run again after reboot"));
    m_removeAction = command(tr("&Remove"), names::kRemoveAction,
                             tr("Will not run again until program is restarted"));
    m_aboutAction = command(tr("&About"), names::kAboutAction, QString());

    // Fixed size; the title bar keeps only the system menu and the close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
