/*
 * Plain character constants, one per control, in two groups: the main window's controls and menus,
 * then the tray menu with the pause items that PauseMenuItems inserts into it. As inline constexpr
 * arrays, each has a single definition shared by every file that includes this header. Callers
 * turn them into strings with QLatin1String or QString::fromLatin1 when they name an object.
 */
#pragma once

// The object names of the main window's controls and of the tray menu: the
// scenario trace, the tests, the desktop tests and the layout know the
// controls by these, so they stay as they are whatever the C++ names. This
// is their one home.

namespace object_names {

inline constexpr char kWindow[] = "fmMain";
inline constexpr char kClient[] = "client";
inline constexpr char kClockLabel[] = "lblTime";
inline constexpr char kModeGroup[] = "rgBellSelect";
inline constexpr char kRandomPanel[] = "pnlRandom";
inline constexpr char kTimesPerDayEdit[] = "seTimesPerDay";
inline constexpr char kTimesPerDayLabel[] = "lblTimesPerDay";
inline constexpr char kBellPanel[] = "pnlBell";
inline constexpr char kBellFileEdit[] = "edtBellSound";
inline constexpr char kBellLabel[] = "lblBell";
// The bell player's name; kTapPlayer below names the tap player, the same pair MediaPlayerPair
// wraps.
inline constexpr char kBellPlayer[] = "MediaPlayer1";
inline constexpr char kQuarterPanel[] = "pnlQuarter";
inline constexpr char kQuarterFileEdit[] = "edtQuarterSound";
inline constexpr char kQuarterLabel[] = "lblQuarterHour";
inline constexpr char kTapPlayer[] = "MediaPlayer2";
inline constexpr char kChimesPanel[] = "pnlChimes";
inline constexpr char kTestButton[] = "btnChimes";
inline constexpr char kTimerPanel[] = "pTimer";
inline constexpr char kTimerTitle[] = "Label1";
inline constexpr char kSitLabel[] = "lblSittingTime";
inline constexpr char kSitEdit[] = "seSitTimer";
inline constexpr char kLoopBox[] = "cbLoop";
inline constexpr char kWalkLabel[] = "lblTime2";
inline constexpr char kWalkEdit[] = "seWalkTimer";
inline constexpr char kStartButton[] = "bTimerStart";
inline constexpr char kFileMenu[] = "File1";
inline constexpr char kMinimizeAction[] = "Minimize1";
inline constexpr char kPreferencesAction[] = "Preferences1";
// The main menu's Exit and Remove names differ from the tray's Exit1 and Remove1, so each name
// picks out one action.
inline constexpr char kExitAction[] = "Exit2";
inline constexpr char kRemoveAction[] = "Remove2";
inline constexpr char kBellsMenu[] = "Bells1";
inline constexpr char kHelpMenu[] = "Help1";
inline constexpr char kAboutAction[] = "About1";

inline constexpr char kTrayMenu[] = "PopupMenu1";
inline constexpr char kTrayOpenAction[] = "Open1";
inline constexpr char kTrayExitAction[] = "Exit1";
inline constexpr char kTrayRemoveAction[] = "Remove1";
// kPauseMenu names the submenu itself and kPauseMenuItem the action that opens it in the tray
// menu; kPausedUntilAction is the greyed line shown while paused.
inline constexpr char kPauseMenu[] = "PauseBells1";
inline constexpr char kPauseMenuItem[] = "PauseBells1Item";
inline constexpr char kPauseHourAction[] = "PauseHour1";
inline constexpr char kPauseHoursAction[] = "PauseHours1";
inline constexpr char kPauseTomorrowAction[] = "PauseTomorrow1";
inline constexpr char kPausedUntilAction[] = "PausedUntil1";
inline constexpr char kResumeAction[] = "ResumeBells1";

} // namespace object_names
