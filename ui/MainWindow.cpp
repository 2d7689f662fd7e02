#include "MainWindow.h"

#include "AboutBox.h"
#include "AppError.h"
#include "Controls.h"
#include "SpinEdit.h"
#include "WorkingDirectory.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TfmMain::TfmMain(Outside& outside, QWidget* parent) : QMainWindow(parent), m_outside(outside) {
    buildLayout();
    connectHandlers();
}

TfmMain::~TfmMain() {
    FormDestroy();
}

bool TfmMain::guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const AppError& error) {
        m_outside.errorBox.show(withFullStop(error.message()));
        return false;
    }
}

void TfmMain::connectHandlers() {
    rgBellSelect->onClick = [this] { guarded([this] { rgBellSelectClick(rgBellSelect); }); };
    connect(edtBellSound, &QLineEdit::textChanged, this, [this] { edtBellSoundChange(); });
    connect(edtQuarterSound, &QLineEdit::textChanged, this, [this] { edtQuarterSoundChange(); });
    connect(seTimesPerDay, &SpinEdit::textChanged, this, [this] { seTimesPerDayChange(); });
    connect(seSitTimer, &SpinEdit::textChanged, this, [this] { seSitTimerChange(); });
    connect(seWalkTimer, &SpinEdit::textChanged, this, [this] { seWalkTimerChange(); });
    connect(edtBellSound, &Edit::doubleClicked, this,
            [this] { guarded([this] { edtBellSoundDblClick(); }); });
    connect(edtQuarterSound, &Edit::doubleClicked, this,
            [this] { guarded([this] { edtQuarterSoundDblClick(); }); });
    MediaPlayer1Bar->onClick = [this](MediaPlayerBar::Button b) {
        return guarded([this, b] { MediaPlayer1Click(b); });
    };
    MediaPlayer2Bar->onClick = [this](MediaPlayerBar::Button b) {
        return guarded([this, b] { MediaPlayer2Click(b); });
    };
    MediaPlayer1->setNotifyHandler([this] { guarded([this] { MediaPlayer1Notify(); }); });
    connect(btnChimes, &QPushButton::clicked, this,
            [this] { guarded([this] { btnChimesClick(btnChimes); }); });
    connect(bTimerStart, &QPushButton::clicked, this,
            [this] { guarded([this] { bTimerStartClick(); }); });
    connect(Minimize1, &QAction::triggered, this, [this] { guarded([this] { Minimize1Click(); }); });
    connect(Exit2, &QAction::triggered, this, [this] { guarded([this] { Exit1Click(); }); });
    connect(Remove2, &QAction::triggered, this, [this] { guarded([this] { Remove1Click(); }); });
    connect(About1, &QAction::triggered, this, [this] { guarded([this] { btnAboutClick(); }); });

    TrayIcon::Intents intents;
    intents.mouse = [this](TrayEvent e) { guarded([this, e] { TrayMessage(e); }); };
    intents.open = [this] { guarded([this] { Open1Click(); }); };
    intents.exit = [this] { guarded([this] { Exit1Click(); }); };
    intents.remove = [this] { guarded([this] { Remove1Click(); }); };
    m_outside.tray.setIntents(std::move(intents));
}

// Each step may raise; an error ends creation where it stands, and the
// program goes on with what was done.
void TfmMain::FormCreate() {
    guarded([this] {
        // The application hooks (activation, minimise) are connected by the
        // entry; the window settings were made with the layout.
        m_outside.tray.add();
        m_state.StrikeCount = 0;
        SetWorkingDirectory();
        WriteAutostartIfMissing();
        LoadSettings();
    });
}

void TfmMain::SetWorkingDirectory() {
    // A failed change is not reported: the program then runs where it was
    // started.
    const ProcessEnvironment& process = m_outside.process;
    m_outside.process.setCurrentDirectory(
        soundFolder(process.executablePath(),
                    [&process](const QString& file) { return process.isFile(file); }));
}

void TfmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (!m_shownBefore) {
        m_shownBefore = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
    }
    guarded([this] { FormShow(); });
}

void TfmMain::FormShow() {
    rgBellSelectClick(this);
}

void TfmMain::closeEvent(QCloseEvent* event) {
    // The window only hides; the program goes on in the tray.
    event->ignore();
    guarded([this] { FormClose(); });
}

void TfmMain::rgBellSelectClick(QObject* sender) {
    CloseSounds();
    for (QWidget* panel : {static_cast<QWidget*>(pnlRandom), static_cast<QWidget*>(pnlBell),
                           static_cast<QWidget*>(pnlQuarter), static_cast<QWidget*>(pnlChimes)}) {
        panel->hide();
    }
    QString mode;
    switch (rgBellSelect->itemIndex()) {
    case 0:
        pnlBell->show();
        MediaPlayer1->setFileName(edtBellSound->text());
        MediaPlayer1->open();
        mode = QStringLiteral("Hourly");
        break;
    case 1:
        pnlBell->show();
        pnlQuarter->show();
        MediaPlayer1->setFileName(edtBellSound->text());
        MediaPlayer2->setFileName(edtQuarterSound->text());
        MediaPlayer1->open();
        MediaPlayer2->open();
        mode = QStringLiteral("15Minutes");
        break;
    case 2:
        pnlChimes->show();
        mode = QStringLiteral("Clock");
        break;
    case 3:
        pnlRandom->show();
        pnlBell->show();
        MediaPlayer1->setFileName(edtBellSound->text());
        MediaPlayer1->open();
        mode = QStringLiteral("Random");
        break;
    default:
        return;
    }
    if (Settings) {
        Settings->setValue(QStringLiteral("Mode"), mode);
    }
    if (sender == rgBellSelect) {
        SettingsChanged = true;
    }
}

void TfmMain::edtBellSoundChange() {
    if (Settings) {
        Settings->setValue(QStringLiteral("Bell"), edtBellSound->text());
    }
    MediaPlayer1->setFileName(edtBellSound->text());
    SettingsChanged = true;
}

void TfmMain::edtQuarterSoundChange() {
    if (Settings) {
        Settings->setValue(QStringLiteral("Quarter"), edtQuarterSound->text());
    }
    MediaPlayer2->setFileName(edtQuarterSound->text());
    SettingsChanged = true;
}

void TfmMain::seTimesPerDayChange() {
    if (Settings) {
        Settings->setValue(QStringLiteral("TimesPerDay"), QString::number(seTimesPerDay->value()));
    }
    m_state.RandomElapsed = 0;
    m_state.RandomTarget = 0;
    SettingsChanged = true;
}

void TfmMain::seSitTimerChange() {
    if (Settings) {
        Settings->setValue(QStringLiteral("Time1"), seSitTimer->text());
    }
    SettingsChanged = true;
}

void TfmMain::seWalkTimerChange() {
    if (Settings) {
        Settings->setValue(QStringLiteral("Time2"), seWalkTimer->text());
    }
    SettingsChanged = true;
}

void TfmMain::edtBellSoundDblClick() {
    chooseSoundFile(edtBellSound, QStringLiteral("Choose Principle Sound"));
}

void TfmMain::edtQuarterSoundDblClick() {
    chooseSoundFile(edtQuarterSound, QStringLiteral("Choose 15 Minute Sound"));
}

// Only a confirmed choice changes the edit: a cancelled dialog must not
// wipe the user's sound.
void TfmMain::chooseSoundFile(Edit* edit, const QString& title) {
    dlgOpenWAV.title = title;
    if (auto chosen = m_outside.fileDialog.chooseFile(dlgOpenWAV.title, dlgOpenWAV.fileName)) {
        dlgOpenWAV.fileName = *chosen;
        edit->setText(dlgOpenWAV.fileName);
    }
}

void TfmMain::btnAboutClick() {
    if (AboutBox) {
        AboutBox->show();
        AboutBox->raise();
        AboutBox->activateWindow();
    }
}
