#include "AboutBox.h"
#include "Controls.h"
#include "Fakes.h"
#include "Scenario.h"
#include "SpinEdit.h"
#include "MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Prints "window shown" / "window hidden" (or the About box's) when the
// window really changes its visibility, before what showing it runs.
class VisibilityWatch : public QObject {
public:
    VisibilityWatch(Trace& trace, QString name) : m_trace(trace), m_name(std::move(name)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!event->spontaneous()) {
            if (event->type() == QEvent::Show) {
                m_trace.line(m_name + QStringLiteral(" shown"));
            } else if (event->type() == QEvent::Hide) {
                m_trace.line(m_name + QStringLiteral(" hidden"));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Trace& m_trace;
    QString m_name;
};

class Runner {
public:
    Runner(QTextStream& out) : m_out(out) {}
    ~Runner() {
        // Tearing the window down closes its players: nothing of that is
        // the program's behaviour under test.
        if (m_trace) {
            m_trace->close();
        }
        m_about.reset();
        m_fm.reset();
    }

    void declare(const ScriptLine& line);
    void start(qint64 startMs);
    void act(const ScriptLine& line);
    bool started() const { return m_loop != nullptr; }
    bool ended() const { return m_loop && m_loop->ended(); }

private:
    void watchTexts();
    void dump(bool store);
    SpinEdit* spin(const QString& name) const;

    QTextStream& m_out;
    // Declarations, before the start.
    QMap<QString, FakeSoundFile> m_files;
    QList<FakeValue> m_stored;
    bool m_storeReadOnly = false;
    std::optional<QString> m_autostart;
    bool m_autostartReadOnly = false;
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
    std::unique_ptr<Outside> m_outside;
    std::unique_ptr<TfmMain> m_fm;
    std::unique_ptr<TAboutBox> m_about;
    std::unique_ptr<VisibilityWatch> m_windowWatch;
    std::unique_ptr<VisibilityWatch> m_aboutWatch;
};

void Runner::declare(const ScriptLine& line) {
    const QString& v = line.verb;
    if (v == QLatin1String("file")) {
        m_files.insert(line.words[0],
                       {line.ms, line.words.size() > 2 ? line.words[2].toInt() : 22050});
    } else if (v == QLatin1String("stored")) {
        m_stored.append({line.words[0], line.text, true});
    } else if (v == QLatin1String("stored-number")) {
        m_stored.append({line.words[0], line.words[1], false});
    } else if (v == QLatin1String("store-readonly")) {
        m_storeReadOnly = true;
    } else if (v == QLatin1String("autostart")) {
        m_autostart = line.text;
    } else if (v == QLatin1String("autostart-readonly")) {
        m_autostartReadOnly = true;
    } else if (v == QLatin1String("exe")) {
        m_exe = line.text;
    }
}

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
    m_outside.reset(new Outside{*m_clock, *m_timer, *m_events, *m_sound, *m_settings,
                                *m_autostartEntry, *m_process, *m_errorBox, *m_dialog, *m_active,
                                *m_tray, *m_app});

    m_fm = std::make_unique<TfmMain>(*m_outside);
    m_windowWatch = std::make_unique<VisibilityWatch>(*m_trace, QStringLiteral("window"));
    m_fm->installEventFilter(m_windowWatch.get());
    m_events->after = [this] {
        m_trace->line(QStringLiteral("notify"), {QString::number(m_fm->state().TimerState)});
    };
    watchTexts();

    // The entry: create the windows, start the timer, show a first run's
    // window; then the message loop.
    m_loop->runHandler([this] {
        m_fm->FormCreate();
        m_about = std::make_unique<TAboutBox>();
        m_aboutWatch = std::make_unique<VisibilityWatch>(*m_trace, QStringLiteral("about"));
        m_about->installEventFilter(m_aboutWatch.get());
        m_fm->setAboutBox(m_about.get());
        m_timer->start([this] { m_fm->guarded([this] { m_fm->timSecsTimer(); }); });
        if (!m_fm->startsMinimized()) {
            m_fm->show();
        }
    });
}

void Runner::watchTexts() {
    auto print = [this](const char* control) {
        return [this, control](const QString& text) {
            m_trace->line(QStringLiteral("text"), {QLatin1String(control), text});
        };
    };
    QObject::connect(m_fm->lblSittingTime, &Label::captionChanged, print("lblSittingTime"));
    QObject::connect(m_fm->lblTime2, &Label::captionChanged, print("lblTime2"));
    QObject::connect(m_fm->bTimerStart, &Button::captionChanged, print("bTimerStart"));
    QObject::connect(m_fm->edtBellSound, &QLineEdit::textChanged, print("edtBellSound"));
    QObject::connect(m_fm->edtQuarterSound, &QLineEdit::textChanged, print("edtQuarterSound"));
    QObject::connect(m_fm->seTimesPerDay, &SpinEdit::textChanged, print("seTimesPerDay"));
    QObject::connect(m_fm->seSitTimer, &SpinEdit::textChanged, print("seSitTimer"));
    QObject::connect(m_fm->seWalkTimer, &SpinEdit::textChanged, print("seWalkTimer"));
}

SpinEdit* Runner::spin(const QString& name) const {
    return m_fm->findChild<SpinEdit*>(name);
}

void Runner::act(const ScriptLine& line) {
    const QString& v = line.verb;
    const QStringList& w = line.words;
    VirtualLoop& loop = *m_loop;
    TfmMain& fm = *m_fm;
    if (v == QLatin1String("run")) {
        const qint64 dayStart = loop.now() - ((loop.now() % 86400000) + 86400000) % 86400000;
        qint64 target = dayStart + line.ms;
        if (target < loop.now()) {
            target += 86400000;
        }
        loop.runUntil(target);
    } else if (v == QLatin1String("wait")) {
        loop.runUntil(loop.now() + line.ms);
    } else if (v == QLatin1String("activate")) {
        m_active->active = w[0] == QLatin1String("self");
    } else if (v == QLatin1String("dialog")) {
        m_dialog->outcomes.push_back(w[0] == QLatin1String("accept")
                                         ? std::optional<QString>(line.text)
                                         : std::nullopt);
    } else if (v == QLatin1String("dump")) {
        dump(!w.isEmpty());
    } else {
        loop.runHandler([&] {
            if (v == QLatin1String("click")) {
                QPushButton* button = w[0] == QLatin1String("OKButton")
                                          ? m_about->OKButton
                                          : fm.findChild<QPushButton*>(w[0]);
                button->click();
            } else if (v == QLatin1String("select")) {
                fm.rgBellSelect->button(w[0].toInt())->click();
            } else if (v == QLatin1String("type")) {
                if (SpinEdit* s = spin(w[0])) {
                    s->setText(line.text);
                } else {
                    fm.findChild<QLineEdit*>(w[0])->setText(line.text);
                }
            } else if (v == QLatin1String("leave")) {
                spin(w[0])->leave();
            } else if (v == QLatin1String("up")) {
                spin(w[0])->stepUp();
            } else if (v == QLatin1String("down")) {
                spin(w[0])->stepDown();
            } else if (v == QLatin1String("check") || v == QLatin1String("uncheck")) {
                fm.cbLoop->setChecked(v == QLatin1String("check"));
            } else if (v == QLatin1String("press")) {
                MediaPlayerBar* bar =
                    w[0] == QLatin1String("MediaPlayer1") ? fm.MediaPlayer1Bar : fm.MediaPlayer2Bar;
                bar->press(w[1] == QLatin1String("play") ? MediaPlayerBar::Button::Play
                                                         : MediaPlayerBar::Button::Stop);
            } else if (v == QLatin1String("dblclick")) {
                emit fm.findChild<Edit*>(w[0])->doubleClicked();
            } else if (v == QLatin1String("menu")) {
                if (w[0] == QLatin1String("Open")) {
                    m_tray->intents.open();
                } else {
                    fm.findChild<QAction*>(w[0] + (w[0] == QLatin1String("Minimize") ||
                                                           w[0] == QLatin1String("About")
                                                       ? QStringLiteral("1")
                                                       : QStringLiteral("2")))
                        ->trigger();
                }
            } else if (v == QLatin1String("tray")) {
                m_tray->intents.mouse(w[0] == QLatin1String("rightpress") ? TrayEvent::RightPress
                                      : w[0] == QLatin1String("doubleclick")
                                          ? TrayEvent::DoubleClick
                                      : w[0] == QLatin1String("activate") ? TrayEvent::Activate
                                                                          : TrayEvent::Click);
            } else if (v == QLatin1String("closebox")) {
                fm.close();
            } else if (v == QLatin1String("second-start")) {
                fm.guarded([&fm] { fm.AppMessage(); });
            }
        });
    }
}

void Runner::dump(bool store) {
    if (store) {
        for (const FakeValue& value : m_settings->values) {
            m_trace->line(QStringLiteral("stored-value"), {value.name, value.text});
        }
        return;
    }
    const ClockState& s = m_fm->state();
    m_trace->line(QStringLiteral("state"),
                  {QStringLiteral("timer=%1").arg(s.TimerState),
                   QStringLiteral("sit=%1").arg(s.SitLeft),
                   QStringLiteral("walk=%1").arg(s.WalkLeft),
                   QStringLiteral("release=%1").arg(s.ReleasePending ? 1 : 0),
                   QStringLiteral("elapsed=%1").arg(s.RandomElapsed),
                   QStringLiteral("target=%1").arg(s.RandomTarget),
                   QStringLiteral("strikes=%1").arg(s.StrikeCount),
                   QStringLiteral("mode=%1").arg(m_fm->rgBellSelect->itemIndex()),
                   QStringLiteral("changed=%1").arg(m_fm->settingsChanged() ? 1 : 0)});
    if (const SettingsList* settings = m_fm->settings()) {
        for (const QString& line : settings->lines()) {
            m_trace->line(QStringLiteral("setting"), {line});
        }
    }
}

} // namespace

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
