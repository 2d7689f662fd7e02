#pragma once

#include "ClockText.h"
#include "MediaPlayerBar.h"
#include "Outside.h"
#include "SettingsList.h"

#include <QMainWindow>
#include <memory>

class Label;
class Button;
class Edit;
class RadioGroup;
class Panel;
class SpinEdit;
class QCheckBox;
class QAction;
class QMenu;
class TAboutBox;

// The state the handlers share; all of it starts at zero.
struct ClockState {
    // The local time decoded by the latest tick; the chimes may change the
    // hour and minute until the next tick.
    quint16 CurHour = 0;
    quint16 CurMin = 0;
    quint16 CurSec = 0;
    quint16 CurMSec = 0;
    // Close both players at the next minute boundary spent in the background.
    bool ReleasePending = false;
    qint32 RandomElapsed = 0;
    qint32 RandomTarget = 0;
    quint32 RandomSeed = 0;
    qint32 StrikeCount = 0;
    qint32 TimerState = 0;
    qint32 SitLeft = 0;
    qint32 WalkLeft = 0;
};

enum class BellKind { Main, Quarter };
enum class Prelude { Without, With };
enum class BellLength { Short, Full };

// The main window. Its controls hold the live state; the handlers read them.
class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfmMain(Outside& outside, QWidget* parent = nullptr);
    ~TfmMain() override;

    // --- creation and window (fmMain.cpp)
    void FormCreate();
    void FormShow();
    void FormDestroy();
    // Whether the message loop starts with the window hidden.
    bool startsMinimized() const { return m_startMinimized; }
    void setAboutBox(TAboutBox* box) { AboutBox = box; }

    // --- mode, edits, file dialog, About (fmMain.cpp)
    void rgBellSelectClick(QObject* sender);
    void edtBellSoundChange();
    void edtQuarterSoundChange();
    void seTimesPerDayChange();
    void seSitTimerChange();
    void seWalkTimerChange();
    void edtBellSoundDblClick();
    void edtQuarterSoundDblClick();
    void btnAboutClick();

    // --- sound players and the ring (Ring.cpp)
    void MediaPlayer1Click(MediaPlayerBar::Button button);
    void MediaPlayer2Click(MediaPlayerBar::Button button);
    bool RingBell(BellKind bell, Prelude prelude, BellLength length);
    void CloseSounds();

    // --- the tick and the schedules (Tick.cpp)
    void timSecsTimer();
    quint32 RandomDraw(quint32 range);

    // --- Westminster chimes (Chimes.cpp)
    void btnChimesClick(QObject* sender);

    // --- meditation timer (MeditationTimer.cpp)
    void bTimerStartClick();
    void MediaPlayer1Notify();

    // --- tray and visibility (TrayVisibility.cpp)
    void TrayMessage(TrayEvent event);
    void AppMessage();
    void Open1Click();
    void Minimize1Click();
    void Exit1Click();
    void Remove1Click();
    // Raises when the save fails: the window then stays visible.
    void FormClose();
    void FormResize();
    // The desktop session is ending.
    void SessionEnding();

    // Runs a handler as an event does: an error ends it and shows the box.
    bool guarded(const std::function<void()>& handler);

    ClockState& state() { return m_state; }
    const SettingsList* settings() const { return Settings.get(); }
    bool settingsChanged() const { return SettingsChanged; }

    // The named controls, for the scenario runner and the tests.
    Label* lblTime = nullptr;
    Label* lblTimerChime = nullptr;
    RadioGroup* rgBellSelect = nullptr;
    Panel* pnlRandom = nullptr;
    SpinEdit* seTimesPerDay = nullptr;
    Label* lblTimesPerDay = nullptr;
    Panel* pnlBell = nullptr;
    Edit* edtBellSound = nullptr;
    Label* lblBell = nullptr;
    MediaPlayerBar* MediaPlayer1Bar = nullptr;
    Panel* pnlQuarter = nullptr;
    Edit* edtQuarterSound = nullptr;
    Label* lblQuarterHour = nullptr;
    MediaPlayerBar* MediaPlayer2Bar = nullptr;
    Panel* pnlChimes = nullptr;
    Button* btnChimes = nullptr;
    Panel* pTimer = nullptr;
    Label* Label1 = nullptr;
    Label* lblSittingTime = nullptr;
    SpinEdit* seSitTimer = nullptr;
    QCheckBox* cbLoop = nullptr;
    Label* lblTime2 = nullptr;
    SpinEdit* seWalkTimer = nullptr;
    Button* bTimerStart = nullptr;
    QAction* Minimize1 = nullptr;
    QAction* Exit2 = nullptr;
    QAction* Remove2 = nullptr;
    QAction* About1 = nullptr;
    MediaPlayer* MediaPlayer1 = nullptr;
    MediaPlayer* MediaPlayer2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void connectHandlers();
    void chooseSoundFile(Edit* edit, const QString& title);
    void PlayerBarClick(MediaPlayerBar::Button button, BellKind bell);
    MediaPlayerBar* makePlayerBar(const char* name, QWidget* panel, const QString& fileName);
    void SetWorkingDirectory();
    void WriteAutostartIfMissing();
    void DeleteAutostart();
    void LoadSettings();
    void SaveSettings();
    void SaveSettingsBeforeEnd();
    void StrikeStep();
    void Strike();
    void RandomStep();
    void TimerMinuteStep();
    void ExitSteps();

    Outside& m_outside;
    ClockState m_state;
    std::unique_ptr<SettingsList> Settings;
    std::unique_ptr<SettingsStore> SettingsFile;
    bool SettingsChanged = false;
    bool m_startMinimized = false;
    bool m_shownBefore = false;
    // The clock label's formats, kept between ticks.
    ClockText m_clockText;
    TAboutBox* AboutBox = nullptr;
    // The shared open-file dialog: its title and the last confirmed file.
    struct {
        QString title;
        QString fileName;
    } dlgOpenWAV;
};
