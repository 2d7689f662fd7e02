/*
 * Drives the real main window through a checked script, with the outside world replaced by fakes
 * that all share one virtual loop. runScript hands each line to a Runner. Lines before `start`
 * only record declarations. `start` builds the loop, trace, fakes, Outside and window, and then
 * runs the program's entry; the lines after it act on the running program. Commands that touch
 * widgets run inside the loop's runHandler, while run, wait, presence and queued dialog or
 * preferences steps work on the loop or the fakes directly. Each observable effect becomes a trace
 * line stamped with virtual time, and the loop ending stops the script.
 */
#include "Fakes.h"
#include "Scenario.h"
#include "TimerNumber.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/MediaPlayerBar.h"
#include "platform/widgets/SpinEdit.h"
#include "ui/AboutBox.h"
#include "ui/MainWindow.h"
#include "ui/ObjectNames.h"
#include "ui/TrayMenu.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>

namespace {

namespace names = object_names;

// Prints "window shown" / "window hidden" (or the About box's) when the
// window really changes its visibility, before what showing it runs.
class VisibilityWatch : public QObject {
public:
    VisibilityWatch(Trace& trace, QString name) : m_trace(trace), m_name(std::move(name)) {}

protected:
    // Only non-spontaneous Show and Hide events are traced: those caused by the program's own
    // show() or hide() calls rather than sent by the window system.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!event->spontaneous()) {
            if (event->type() == QEvent::Show) {
                m_trace.line(m_name + QStringLiteral(" shown"));
            } else if (event->type() == QEvent::Hide) {
                m_trace.line(m_name + QStringLiteral(" hidden"));
            }
        }
        // The filter never swallows an event: it defers to the base filter, so the window still
        // receives every show and hide.
        return QObject::eventFilter(watched, event);
    }

private:
    Trace& m_trace;
    QString m_name;
};

// Holds the declarations until start, then owns every fake and the window for the rest of the run.
// The script's lines reach it through declare, start and act, in that order.
class Runner {
public:
    Runner(QTextStream& out) : m_out(out) {}
    // The destructor body runs before any member is destroyed, so the About box and the window are
    // torn down while the trace, the watches and the fakes they refer to still exist.
    ~Runner() {
        // Tearing the window down closes its players: nothing of that is
        // the program's behaviour under test.
        if (m_trace) {
            // Closing the trace first keeps whatever the teardown triggers out of the printed
            // output.
            m_trace->close();
        }
        m_about.reset();
        m_fm.reset();
    }

    void declare(const ScriptLine& line);
    void start(qint64 startMs);
    void act(const ScriptLine& line);
    // Started means that start has built the loop; ended means that the loop reports the program
    // has ended.
    bool started() const { return m_loop != nullptr; }
    bool ended() const { return m_loop && m_loop->ended(); }

private:
    void watchTexts();
    void dump(const QString& what);
    SpinEdit* spin(const QString& name) const;

    QTextStream& m_out;
    // Declarations, before the start.
    QMap<QString, FakeSoundFile> m_files;
    QList<FakeValue> m_stored;
    bool m_storeReadOnly = false;
    std::optional<QString> m_autostart;
    bool m_autostartReadOnly = false;
    bool m_logSittings = false;
    QString m_exe = QStringLiteral("/opt/tessaly/tessaly-clock");

    std::unique_ptr<VirtualLoop> m_loop;
    std::unique_ptr<Trace> m_trace;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<FakeTimer> m_timer;
    std::unique_ptr<FakeEventQueue> m_events;
    std::unique_ptr<FakeSoundSystem> m_sound;
    std::unique_ptr<FakeSettingsBackend> m_settings;
    std::unique_ptr<FakeAutostart> m_autostartEntry;
    std::unique_ptr<FakeProcess> m_process;
    std::unique_ptr<FakeErrorBox> m_errorBox;
    std::unique_ptr<FakeFileDialog> m_dialog;
    std::unique_ptr<FakeActiveApplication> m_active;
    std::unique_ptr<FakeTray> m_tray;
    std::unique_ptr<FakeApplication> m_app;
    std::unique_ptr<FakePreferences> m_preferences;
    std::unique_ptr<Outside> m_outside;
    std::unique_ptr<FakeSittingsFile> m_sittings;
    // Made at the start, asked by the window: it outlives the window.
    ScriptedPresence* m_presence = nullptr;
    std::unique_ptr<PresenceWatch> m_presenceWatch;
    std::unique_ptr<FakeNotifier> m_notifier;
    std::unique_ptr<MainWindow> m_fm;
    std::unique_ptr<AboutBox> m_about;
    std::unique_ptr<VisibilityWatch> m_windowWatch;
    std::unique_ptr<VisibilityWatch> m_aboutWatch;
};

// Records one declaration for start to hand to the fakes. The parser has already checked the word
// counts and allows only declaration verbs before start, so words are indexed without further
// checks.
void Runner::declare(const ScriptLine& line) {
    const QString& v = line.verb;
    if (v == QLatin1String("file")) {
        // The rate defaults to 22050 when it is not given; for example, "file bell.wav 2.5" stores
        // {2500, 22050}.
        m_files.insert(line.words[0],
                       {line.ms, line.words.size() > 2 ? line.words[2].toInt() : 22050});
    } else if (v == QLatin1String("stored")) {
        // The rest of the line after the name, blanks included, becomes a string value.
        m_stored.append({line.words[0], line.text, true});
    } else if (v == QLatin1String("stored-number")) {
        // The number is kept as it was typed and marked non-string, so a store dump prints it
        // unchanged.
        m_stored.append({line.words[0], line.words[1], false});
    } else if (v == QLatin1String("store-readonly")) {
        m_storeReadOnly = true;
    } else if (v == QLatin1String("autostart")) {
        m_autostart = line.text;
    } else if (v == QLatin1String("autostart-readonly")) {
        m_autostartReadOnly = true;
    } else if (v == QLatin1String("exe")) {
        m_exe = line.text;
    } else if (v == QLatin1String("sittings-log")) {
        m_logSittings = true;
    }
}

// Builds everything in dependency order. The loop comes first, since the trace, clock, timer,
// queue and sound refer to it. Next come the fakes, seeded from the declarations, then Outside,
// which binds them by reference, and last the window that takes Outside.
void Runner::start(qint64 startMs) {
    m_loop = std::make_unique<VirtualLoop>(startMs);
    m_trace = std::make_unique<Trace>(*m_loop, m_out);
    m_clock = std::make_unique<FakeClock>(*m_loop);
    m_timer = std::make_unique<FakeTimer>(*m_loop);
    m_events = std::make_unique<FakeEventQueue>(*m_loop);
    m_sound = std::make_unique<FakeSoundSystem>(*m_loop, *m_trace);
    m_sound->files = m_files;
    m_settings = std::make_unique<FakeSettingsBackend>(*m_trace);
    m_settings->values = m_stored;
    m_settings->readOnly = m_storeReadOnly;
    m_autostartEntry = std::make_unique<FakeAutostart>(*m_trace);
    m_autostartEntry->data = m_autostart;
    m_autostartEntry->readOnly = m_autostartReadOnly;
    m_process = std::make_unique<FakeProcess>();
    m_process->path = m_exe;
    m_errorBox = std::make_unique<FakeErrorBox>(*m_trace);
    m_dialog = std::make_unique<FakeFileDialog>();
    m_active = std::make_unique<FakeActiveApplication>();
    m_tray = std::make_unique<FakeTray>(*m_trace);
    m_app = std::make_unique<FakeApplication>(*m_loop, *m_trace);
    m_preferences = std::make_unique<FakePreferences>(*m_trace);
    m_outside.reset(new Outside{*m_clock, *m_timer, *m_events, *m_sound, *m_settings,
                                *m_autostartEntry, *m_process, *m_errorBox, *m_dialog, *m_active,
                                *m_tray, *m_app, *m_preferences});

    // The window exists from here on, but its start() runs only inside the entry handler below.
    m_fm = std::make_unique<MainWindow>(*m_outside);
    // The source is made at once, so that the script can set it before the
    // first ask; the watch still asks it only ahead of a scheduled bell.
    auto presence = std::make_unique<ScriptedPresence>(*m_loop);
    // A raw pointer is kept for the script's presence commands, because ownership moves into the
    // watch's factory just below.
    m_presence = presence.get();
    m_presenceWatch = std::make_unique<PresenceWatch>(
        [source = std::make_shared<std::unique_ptr<PresenceSource>>(std::move(presence))] {
            PresenceWatch::Sources sources;
            sources.push_back(std::move(*source));
            return sources;
        });
    // Each time the clock keeps a bell quiet, the trace prints the condition in parentheses.
    m_fm->setPresence(m_presenceWatch.get(), [this](PresenceCondition condition) {
        m_trace->line(QStringLiteral("bell quiet"),
                      {QStringLiteral("(%1)").arg(presenceWord(condition))});
    });
    m_notifier = std::make_unique<FakeNotifier>(*m_trace);
    m_fm->setNotifier(m_notifier.get());
    // Sittings are logged only when the script declared sittings-log; otherwise the window is
    // never given a sittings file.
    if (m_logSittings) {
        m_sittings = std::make_unique<FakeSittingsFile>(*m_trace);
        m_fm->setSittingsFile(m_sittings.get());
    }
    // The loop asks whether the clock is held. The check tolerates a window that does not exist
    // (yet or any more).
    m_loop->setHeld([this] { return m_fm && m_fm->clock().isHeld(); });
    m_windowWatch = std::make_unique<VisibilityWatch>(*m_trace, QStringLiteral("window"));
    m_fm->installEventFilter(m_windowWatch.get());
    // Runs after each posted notification handler and prints the number of the clock's current
    // timer.
    m_events->after = [this] {
        m_trace->line(QStringLiteral("notify"),
                      {QString::number(timerNumber(m_fm->clock().timer()))});
    };
    // Connected before the entry runs, so any text that start() sets is traced as well.
    watchTexts();

    // The entry: create the windows, start the timer, show a first run's
    // window; then the message loop.
    m_loop->runHandler([this] {
        m_fm->start();
        // The About box is made only after the window has started, which is why the window is
        // handed a getter rather than the box itself.
        m_about = std::make_unique<AboutBox>();
        m_aboutWatch = std::make_unique<VisibilityWatch>(*m_trace, QStringLiteral("about"));
        m_about->installEventFilter(m_aboutWatch.get());
        m_fm->setAboutBox([this] { return m_about.get(); });
        // Each tick of the virtual loop calls secondPassed on the window.
        m_timer->start([this] { m_fm->secondPassed(); });
        if (!m_fm->startsMinimized()) {
            m_fm->show();
        }
    });
}

// A caption as the window shows it: a mnemonic's ampersand underlines the
// letter after it, and "&&" shows one ampersand.
QString shownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

// Routes each watched control's change signal to a trace line "text NAME VALUE". Every named child
// must exist in the window, because the pointer found is connected directly.
void Runner::watchTexts() {
    // Each factory returns a slot that captures the control's name, a static string from
    // object_names, so the slot can print that name.
    auto print = [this](const char* control) {
        return [this, control](const QString& text) {
            m_trace->line(QStringLiteral("text"), {QLatin1String(control), text});
        };
    };
    // Captions as shown; the edits' texts as typed, an ampersand and all.
    auto printCaption = [this](const char* control) {
        return [this, control](const QString& caption) {
            m_trace->line(QStringLiteral("text"), {QLatin1String(control), shownCaption(caption)});
        };
    };
    for (const char* name : {names::kSitLabel, names::kWalkLabel}) {
        QObject::connect(m_fm->findChild<Label*>(QLatin1String(name)), &Label::captionChanged,
                         printCaption(name));
    }
    QObject::connect(m_fm->findChild<Button*>(QLatin1String(names::kStartButton)),
                     &Button::captionChanged, printCaption(names::kStartButton));
    for (const char* name : {names::kBellFileEdit, names::kQuarterFileEdit}) {
        QObject::connect(m_fm->findChild<Edit*>(QLatin1String(name)), &Edit::textChanged,
                         print(name));
    }
    for (const char* name : {names::kTimesPerDayEdit, names::kSitEdit, names::kWalkEdit}) {
        QObject::connect(spin(QLatin1String(name)), &SpinEdit::textChanged, print(name));
    }
}

// Returns null when no spin edit has that name; the type command relies on this to fall back to a
// plain Edit.
SpinEdit* Runner::spin(const QString& name) const {
    return m_fm->findChild<SpinEdit*>(name);
}

// Carries out one command after start. Script words are used directly as object names, which the
// parser has restricted to the allowed lists.
void Runner::act(const ScriptLine& line) {
    const QString& v = line.verb;
    const QStringList& w = line.words;
    VirtualLoop& loop = *m_loop;
    MainWindow& fm = *m_fm;
    if (v == QLatin1String("run")) {
        // Rounds now down to a UTC midnight. The double modulo keeps this correct before the
        // epoch: for now = -3600000, -3600000 % 86400000 is -3600000, adding a day and taking the
        // modulo again gives 82800000, so dayStart = -86400000.
        const qint64 dayStart = loop.now() - ((loop.now() % 86400000) + 86400000) % 86400000;
        qint64 target = dayStart + line.ms;
        // A time of day already past means the same time tomorrow: at 23:00, "run 01:00:00"
        // advances to 01:00 the next day. The current time itself runs to now.
        if (target < loop.now()) {
            target += 86400000;
        }
        loop.runUntil(target);
    } else if (v == QLatin1String("wait")) {
        loop.runUntil(loop.now() + line.ms);
    } else if (v == QLatin1String("activate")) {
        m_active->report(w[0] == QLatin1String("self"));
    } else if (v == QLatin1String("dialog")) {
        // An accepted dialog queues the path from the rest of the line; a cancelled one queues
        // nullopt.
        m_dialog->outcomes.push_back(
            w[0] == QLatin1String("accept") ? std::optional<QString>(line.text) : std::nullopt);
    } else if (v == QLatin1String("preferences")) {
        // "cancel" adds the default step, whose kind is Cancel.
        FakePreferencesStep step;
        if (w[0] == QLatin1String("try")) {
            step.kind = FakePreferencesStep::Try;
            step.volume = w[1].toInt();
        } else if (w[0] == QLatin1String("accept")) {
            // As the dialog shows them: ring only between FROM and TO.
            step.kind = FakePreferencesStep::Accept;
            // The words are 0|1 FROM TO DAYS VOLUME, parsed with the quiet namespace's own parsers
            // rather than this file's.
            step.values.quiet.limited = quiet::parseEnabled(w[1]);
            step.values.quiet.ringFrom = quiet::parseTimeOfDay(w[2]);
            step.values.quiet.ringTo = quiet::parseTimeOfDay(w[3]);
            step.values.quiet.ringDays = quiet::parseDays(w[4]);
            step.values.volume = w[5].toInt();
        }
        m_preferences->steps.push_back(step);
    } else if (v == QLatin1String("presence")) {
        // As the desktop changes: the clock hears of it at its next ask.
        Presence& held = m_presence->held;
        // For "idle", the second word is a number of seconds, so this flag is false and goes
        // unused.
        const bool on = w[1] == QLatin1String("on");
        if (w[0] == QLatin1String("dnd")) {
            held.doNotDisturb = on;
        } else if (w[0] == QLatin1String("call")) {
            held.call = on;
        } else if (w[0] == QLatin1String("fullscreen")) {
            held.fullScreen = on;
        } else if (w[0] == QLatin1String("locked")) {
            held.locked = on;
        } else {
            // The parser lets only "idle" reach this branch; its seconds are already in line.ms.
            m_presence->setIdle(line.ms);
        }
    } else if (v == QLatin1String("dump")) {
        // A bare "dump" passes an empty string, which selects the state dump.
        dump(w.value(0));
    } else {
        loop.runHandler([&] {
            if (v == QLatin1String("click")) {
                // OKButton is looked up in the About box; every other button is looked up in the
                // main window.
                QPushButton* button = w[0] == QLatin1String("OKButton")
                                          ? m_about->findChild<QPushButton*>(w[0])
                                          : fm.findChild<QPushButton*>(w[0]);
                button->click();
            } else if (v == QLatin1String("select")) {
                // The mode group's button is chosen by the item index 0 to 3 and clicked as a user
                // would click it.
                fm.findChild<RadioGroup*>(QLatin1String(names::kModeGroup))
                    ->button(w[0].toInt())
                    ->click();
            } else if (v == QLatin1String("type")) {
                // The type command writes to a spin edit when one has that name, and otherwise to
                // a plain Edit.
                if (SpinEdit* s = spin(w[0])) {
                    s->setText(line.text);
                } else {
                    fm.findChild<Edit*>(w[0])->setText(line.text);
                }
            } else if (v == QLatin1String("leave")) {
                spin(w[0])->leave();
            } else if (v == QLatin1String("up")) {
                spin(w[0])->stepUp();
            } else if (v == QLatin1String("down")) {
                spin(w[0])->stepDown();
            } else if (v == QLatin1String("check") || v == QLatin1String("uncheck")) {
                fm.findChild<QCheckBox*>(QLatin1String(names::kLoopBox))
                    ->setChecked(v == QLatin1String("check"));
            } else if (v == QLatin1String("press")) {
                auto* bar = fm.findChild<MediaPlayerBar*>(w[0]);
                bar->press(w[1] == QLatin1String("play") ? MediaPlayerBar::Button::Play
                                                         : MediaPlayerBar::Button::Stop);
            } else if (v == QLatin1String("dblclick")) {
                // The double click is delivered by emitting the edit's signal directly.
                emit fm.findChild<Edit*>(w[0])->doubleClicked();
            } else if (v == QLatin1String("menu")) {
                // The tray menu's items, by the script's word for each.
                static const QHash<QString, QString> trayItems = {
                    {QStringLiteral("Open"), QLatin1String(names::kTrayOpenAction)},
                    {QStringLiteral("PauseHour"), QLatin1String(names::kPauseHourAction)},
                    {QStringLiteral("Pause3Hours"), QLatin1String(names::kPauseHoursAction)},
                    {QStringLiteral("PauseTomorrow"), QLatin1String(names::kPauseTomorrowAction)},
                    {QStringLiteral("Resume"), QLatin1String(names::kResumeAction)},
                };
                // Tray menu items are found in the tray menu by their mapped object names.
                if (const auto item = trayItems.constFind(w[0]); item != trayItems.cend()) {
                    fm.trayMenu()->findChild<QAction*>(*item)->trigger();
                } else {
                    // The other items are window actions whose object name is the script word plus
                    // a suffix: "1" for Minimize, About and Preferences, "2" for Exit and Remove.
                    // For example, "Exit" finds "Exit2".
                    fm.findChild<QAction*>(w[0] + (w[0] == QLatin1String("Minimize") ||
                                                           w[0] == QLatin1String("About") ||
                                                           w[0] == QLatin1String("Preferences")
                                                       ? QStringLiteral("1")
                                                       : QStringLiteral("2")))
                        ->trigger();
                }
            } else if (v == QLatin1String("tray")) {
                // Any word other than the first three maps to Click; the parser allows only
                // "click" there.
                m_tray->onEvent(w[0] == QLatin1String("rightpress")    ? TrayEvent::RightPress
                                : w[0] == QLatin1String("doubleclick") ? TrayEvent::DoubleClick
                                : w[0] == QLatin1String("activate")    ? TrayEvent::Activate
                                                                       : TrayEvent::Click);
            } else if (v == QLatin1String("closebox")) {
                fm.close();
            } else if (v == QLatin1String("second-start")) {
                fm.activationRequested();
            }
        });
    }
}

// "bells" prints the bell settings as key and value; "store" prints the fake store's values in
// order, with each number as its text. Any other word prints one state line, followed by the
// settings list's lines.
void Runner::dump(const QString& what) {
    if (what == QLatin1String("bells")) {
        for (const auto& [key, text] :
             quiet::bellSettingsValues(m_fm->clock().settings().bells())) {
            m_trace->line(QStringLiteral("bell-setting"), {key, text});
        }
        return;
    }
    if (what == QLatin1String("store")) {
        for (const FakeValue& value : m_settings->values) {
            m_trace->line(QStringLiteral("stored-value"), {value.name, value.text});
        }
        return;
    }
    const BellClock& clock = m_fm->clock();
    m_trace->line(QStringLiteral("state"),
                  {QStringLiteral("timer=%1").arg(timerNumber(clock.timer())),
                   QStringLiteral("sit=%1").arg(clock.timer().sittingLeft()),
                   QStringLiteral("walk=%1").arg(clock.timer().walkingLeft()),
                   QStringLiteral("release=%1").arg(clock.releasePending() ? 1 : 0),
                   QStringLiteral("elapsed=%1").arg(clock.randomBell().elapsed()),
                   QStringLiteral("target=%1").arg(clock.randomBell().target()),
                   QStringLiteral("strikes=%1").arg(clock.chimes().strokesLeft()),
                   QStringLiteral("mode=%1").arg(modes::toIndex(clock.mode())),
                   QStringLiteral("changed=%1").arg(clock.settings().isChanged() ? 1 : 0)});
    // When the settings have no list, only the state line is printed.
    if (const SettingsList* settings = clock.settings().list()) {
        for (const QString& line : settings->lines()) {
            m_trace->line(QStringLiteral("setting"), {line});
        }
    }
}

} // namespace

// Feeds the lines in order. Once the program has ended, the remaining lines are ignored. Output is
// flushed after each line, so everything traced up to a crash stays on the stream.
void runScript(const Script& script, QTextStream& out) {
    Runner runner(out);
    for (const ScriptLine& line : script.lines) {
        if (runner.ended()) {
            break;
        }
        if (line.verb == QLatin1String("start")) {
            runner.start(line.ms);
        } else if (runner.started()) {
            runner.act(line);
        } else {
            runner.declare(line);
        }
        out.flush();
    }
}
