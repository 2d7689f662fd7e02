// The main window's controls: names, places, texts, hints, defaults, limits.

#include "Controls.h"
#include "SpinEdit.h"
#include "MainWindow.h"

#include <QCheckBox>
#include <QLayout>
#include <QMenuBar>

namespace {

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

void hint(QWidget* widget, const char* text) {
    widget->setToolTip(QString::fromUtf8(text));
    widget->setToolTipDuration(kHintHidePauseMs);
}

QFont pixelFont(const QString& family, int pixelHeight) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

// A player's button bar at the right of its panel. The file name takes
// effect only at the player's first open.
MediaPlayerBar* TfmMain::makePlayerBar(const char* name, QWidget* panel, const QString& fileName) {
    auto* bar = new MediaPlayerBar(QLatin1String(name), m_outside.sound, m_outside.events, panel);
    place(bar, name, 336, 8, 57, 25);
    hint(bar, "Click Go to preview sound");
    bar->player().setFileName(fileName);
    return bar;
}

void TfmMain::buildLayout() {
    setObjectName(QStringLiteral("fmMain"));
    setWindowTitle(QStringLiteral("Tessaly Clock"));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    client->setFont(pixelFont(font().family(), 13));
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    setCentralWidget(client);

    // The defaults' family stands in for the platform's "Default" font.
    const QFont clockFont = pixelFont(font().family(), 19);
    lblTime = place(new Label(QStringLiteral("lblTime"), client), "lblTime", 233, 44, 62, 24);
    lblTime->setFont(clockFont);
    // The clock text is wider than its designed box; it grows to the right.
    lblTime->setMinimumWidth(62);
    lblTime->resize(kClientWidth - 233 - 8, 24);
    lblTime->setFitToWidth(true);
    lblTimerChime =
        place(new Label(QStringLiteral("lblTimer"), client), "lblTimerChime", 241, 4, 68, 24);
    lblTimerChime->setFont(clockFont);
    lblTimerChime->hide();

    rgBellSelect = place(new RadioGroup({QStringLiteral("Hourly"), QStringLiteral("15 Minutes"),
                                         QStringLiteral("Westminster Chimes"),
                                         QStringLiteral("Random")},
                                        client),
                         "rgBellSelect", 16, 16, 209, 97);
    hint(rgBellSelect, "Select mode you would like clock to use");

    pnlRandom = place(new Panel(client), "pnlRandom", 232, 72, 185, 41);
    hint(pnlRandom, "Average number of times clock will ring in 8 hours");
    seTimesPerDay = place(new SpinEdit(pnlRandom), "seTimesPerDay", 8, 6, 49, 26);
    seTimesPerDay->setLimits(1, 99, 1);
    seTimesPerDay->setText(QStringLiteral("3"));
    lblTimesPerDay = place(new Label(QStringLiteral("Times Per Day"), pnlRandom), "lblTimesPerDay",
                           65, 9, 96, 16);

    pnlBell = place(new Panel(client), "pnlBell", 16, 120, 401, 41);
    hint(pnlBell, "This sound rings each hour");
    edtBellSound = place(new Edit(QStringLiteral("bell.wav"), pnlBell), "edtBellSound", 9, 9, 231, 24);
    hint(edtBellSound, "Double Click to select a different sound file");
    lblBell = place(new Label(QStringLiteral("Main Bell"), pnlBell), "lblBell", 249, 10, 62, 16);
    MediaPlayer1Bar = makePlayerBar("MediaPlayer1", pnlBell, QStringLiteral("bell.wav"));
    MediaPlayer1 = &MediaPlayer1Bar->player();

    pnlQuarter = place(new Panel(client), "pnlQuarter", 16, 168, 401, 41);
    hint(pnlQuarter, "This sound rings each 15 minutes");
    edtQuarterSound =
        place(new Edit(QStringLiteral("sbell.wav"), pnlQuarter), "edtQuarterSound", 8, 10, 233, 24);
    hint(edtQuarterSound, "Double Click to select a different sound file");
    lblQuarterHour =
        place(new Label(QStringLiteral("Quarters"), pnlQuarter), "lblQuarterHour", 248, 9, 56, 16);
    MediaPlayer2Bar = makePlayerBar("MediaPlayer2", pnlQuarter, QStringLiteral("sbell.wav"));
    MediaPlayer2 = &MediaPlayer2Bar->player();

    pnlChimes = place(new Panel(client, QStringLiteral("Chimes")), "pnlChimes", 16, 216, 401, 41);
    hint(pnlChimes, "This mode rings like a standard chiming clock");
    btnChimes = place(new Button(QStringLiteral("Test"), pnlChimes), "btnChimes", 295, 8, 97, 25);
    hint(btnChimes, "Click to test Winchester mode");

    pTimer = place(new Panel(client), "pTimer", 16, 264, 401, 89);
    hint(pTimer, "This timer will ring bells to start meditation, transition to walking or "
                 "resting, then resume daily activity");
    Label1 = place(new Label(QStringLiteral("Meditation Timer"), pTimer), "Label1", 156, 7, 109, 16);
    lblSittingTime =
        place(new Label(QStringLiteral("Sitting Time"), pTimer), "lblSittingTime", 16, 32, 77, 16);
    // Counts grow the text beyond the designed width.
    lblSittingTime->resize(130, 16);
    seSitTimer = place(new SpinEdit(pTimer), "seSitTimer", 152, 30, 49, 26);
    seSitTimer->setLimits(1, 99, 5);
    seSitTimer->setText(QStringLiteral("20"));
    hint(seSitTimer, "Time between first and second sets of bells");
    cbLoop = place(new QCheckBox(QStringLiteral("Multiple sittings"), pTimer), "cbLoop", 248, 32,
                   137, 17);
    hint(cbLoop, "Will continue to alternate sitting and walking");
    lblTime2 =
        place(new Label(QStringLiteral("Walk or Rest Time "), pTimer), "lblTime2", 18, 63, 124, 16);
    seWalkTimer = place(new SpinEdit(pTimer), "seWalkTimer", 152, 59, 49, 26);
    seWalkTimer->setLimits(0, 99, 2);
    seWalkTimer->setText(QStringLiteral("5"));
    hint(seWalkTimer, "Set this to 0 to eliminate walking period");
    bTimerStart = place(new Button(QStringLiteral("Start"), pTimer), "bTimerStart", 258, 58, 80, 25);
    hint(bTimerStart, "Press to start meditation timer at top of next minute");

    // Tab order within each parent follows the designed order.
    setTabOrder(pnlBell, pnlQuarter);
    setTabOrder(pnlQuarter, pnlRandom);
    setTabOrder(pnlRandom, pnlChimes);
    setTabOrder(pnlChimes, rgBellSelect);
    setTabOrder(rgBellSelect, pTimer);
    setTabOrder(edtBellSound, MediaPlayer1Bar);
    setTabOrder(edtQuarterSound, MediaPlayer2Bar);
    setTabOrder(seSitTimer, seWalkTimer);
    setTabOrder(seWalkTimer, bTimerStart);
    setTabOrder(bTimerStart, cbLoop);

    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    Minimize1 = file->addAction(QStringLiteral("Minimize"));
    Minimize1->setObjectName(QStringLiteral("Minimize1"));
    Minimize1->setStatusTip(QStringLiteral("Keeps running in System Tray"));
    Exit2 = file->addAction(QStringLiteral("Exit"));
    Exit2->setObjectName(QStringLiteral("Exit2"));
    Exit2->setStatusTip(QStringLiteral("Stops running but will run again after reboot"));
    Remove2 = file->addAction(QStringLiteral("Remove"));
    Remove2->setObjectName(QStringLiteral("Remove2"));
    Remove2->setStatusTip(QStringLiteral("Will not run again until program is restarted"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("Help1"));
    About1 = help->addAction(QStringLiteral("About"));
    About1->setObjectName(QStringLiteral("About1"));

    // Fixed size; the title bar keeps only the system menu and the close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
