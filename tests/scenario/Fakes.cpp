/*
 * Stands in for the sound, settings, autostart, notification, file dialog, tray, presence and
 * preferences services in scenario tests, driving them all from a VirtualLoop's virtual time. Each
 * visible effect is written to a Trace as one line stamped with the loop's current time of day.
 * Sound devices schedule their end events on the loop and report an early stop as a cut. The file
 * dialog, presence and preferences fakes replay values queued by the test. Quitting writes a last
 * line, closes the trace and ends the loop.
 */
#include "Fakes.h"

#include "core/AppError.h"
#include "core/ErrorTexts.h"
#include "core/ProductIdentity.h"

#include <QTimeZone>

QString timeOfDay(qint64 ms) {
    // The double modulo keeps negative times inside one day, so -1 ms gives 86399999 and prints as
    // 23:59:59.999.
    const qint64 inDay = ((ms % 86400000) + 86400000) % 86400000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(inDay / 3600000, 2, 10, QLatin1Char('0'))
        .arg(inDay / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(inDay / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(inDay % 1000, 3, 10, QLatin1Char('0'));
}

void Trace::line(const QString& kind, QStringList args) {
    // Once closed, every later line is dropped, so "exit" stays the last line of a trace.
    if (m_closed) {
        return;
    }
    // Only one trailing empty argument is dropped, so a caller can pass an empty last field
    // without leaving a trailing space in the line.
    if (!args.isEmpty() && args.constLast().isEmpty()) {
        args.removeLast();
    }
    args.prepend(kind);
    m_out << timeOfDay(m_loop.now()) << ' ' << args.join(QLatin1Char(' ')) << '\n';
}

// Virtual local time is kept as if it were UTC, so the machine's own zone
// never shows through.
QDateTime FakeClock::now() const {
    static const QTimeZone utc = QTimeZone::utc();
    return QDateTime::fromMSecsSinceEpoch(m_loop.now(), utc);
}

void FakeEventQueue::post(std::function<void()> handler) {
    // The hook is read when the handler runs, not when it is posted, so it can be set after
    // posting and still runs after each handler within the same loop turn.
    m_loop.post([this, handler = std::move(handler)] {
        handler();
        if (after) {
            after();
        }
    });
}

namespace {

// Has at most one scheduled play end at a time; any open, close, play, stop or seek first cuts a
// sounding play, which calls its ended callback.
class FakeSoundDevice : public SoundDevice {
public:
    FakeSoundDevice(QString player, const QMap<QString, FakeSoundFile>& files, VirtualLoop& loop,
                    Trace& trace)
        : m_player(std::move(player)), m_files(files), m_loop(loop), m_trace(trace) {}

    // Cancels the pending end so the scheduled lambda, which captures this, cannot run after the
    // device is gone.
    ~FakeSoundDevice() override { m_loop.cancelPlayEnd(m_endId); }

    std::optional<QString> open(const QString& fileName) override {
        cut();
        // On an unknown name the error text is returned and the previously opened file stays in
        // m_file.
        if (!m_files.contains(fileName)) {
            m_trace.line(QStringLiteral("open-failed"), {m_player, fileName});
            return QStringLiteral("Cannot open \"%1\".").arg(fileName);
        }
        m_trace.line(QStringLiteral("open"), {m_player, fileName});
        m_file = m_files.value(fileName);
        return std::nullopt;
    }

    void close() override {
        cut();
        m_trace.line(QStringLiteral("close"), {m_player});
    }

    void play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) override {
        cut();
        qint64 length = m_file.lengthMs;
        QString args = m_player;
        if (to) {
            const bool samples = to->unit == PositionUnit::Samples;
            // Samples become milliseconds through the file's rate, e.g. 22050 samples at 44100
            // give 500 ms; the result is clamped to at least 0 and at most the file length, while
            // the trace shows the requested value.
            const qint64 ms = samples ? to->value * 1000 / m_file.rate : to->value;
            length = std::min(length, std::max<qint64>(ms, 0));
            args += QStringLiteral(" to %1 %2").arg(to->value).arg(samples ? "samples" : "ms");
        }
        if (wait) {
            args += QStringLiteral(" wait");
        }
        m_trace.line(QStringLiteral("play"), {args});
        m_ended = std::move(ended);
        // The end time is the virtual now plus the clamped length, e.g. a play to 500 ms on a 300
        // ms file ends 300 ms later.
        m_endId = m_loop.schedulePlayEnd(m_loop.now() + length, [this] {
            m_endId = 0;
            m_trace.line(QStringLiteral("end"), {m_player});
            // The callback is taken out before it runs, so a new play or stop started from inside
            // it sees nothing sounding and does not fire it again.
            std::exchange(m_ended, nullptr)();
        });
    }

    void stop() override { cut(); }
    void seekToStart() override { cut(); }

private:
    // A sounding play stopped early.
    void cut() {
        // With nothing sounding, nothing is traced, so stopping an idle device leaves no line.
        if (!m_ended) {
            return;
        }
        m_loop.cancelPlayEnd(m_endId);
        m_endId = 0;
        m_trace.line(QStringLiteral("cut"), {m_player});
        std::exchange(m_ended, nullptr)();
    }

    QString m_player;
    // The files map, loop and trace are held by reference and must outlive the device.
    const QMap<QString, FakeSoundFile>& m_files;
    VirtualLoop& m_loop;
    Trace& m_trace;
    FakeSoundFile m_file;
    std::function<void()> m_ended;
    // Zero means no end is scheduled.
    quint64 m_endId = 0;
};

} // namespace

void FakeSoundSystem::setVolume(int percent) {
    // Only a change is traced; setting the same volume again leaves no line.
    if (percent != m_volume) {
        m_volume = percent;
        m_trace.line(QStringLiteral("volume"), {QString::number(percent)});
    }
}

std::unique_ptr<SoundDevice> FakeSoundSystem::createDevice(const QString& streamName) {
    static const QMap<QString, QString> kPlayers = {
        {QStringLiteral("Bells"), QStringLiteral("MediaPlayer1")},
        {QStringLiteral("Taps and strikes"), QStringLiteral("MediaPlayer2")},
    };
    // Stream names without an entry are used as the player label unchanged.
    return std::make_unique<FakeSoundDevice>(kPlayers.value(streamName, streamName), files, m_loop,
                                             m_trace);
}

class FakeSettingsStore : public SettingsStore {
public:
    explicit FakeSettingsStore(FakeSettingsBackend& backend) : m_backend(backend) {}

    QList<StoredValue> readValues() override {
        QList<StoredValue> result;
        for (const FakeValue& v : m_backend.values) {
            // Values that are not strings come back with no text.
            result.append({v.name, v.isString ? std::optional<QString>(v.text) : std::nullopt});
        }
        return result;
    }

    // Value names are matched regardless of letter case, as the registry does.
    void writeString(const QString& name, const QString& text) override {
        // A read-only backend throws before anything is changed or traced.
        if (m_backend.readOnly) {
            throw AppError(errors::failedToSetData(name));
        }
        auto it =
            std::find_if(m_backend.values.begin(), m_backend.values.end(), [&](const FakeValue& v) {
                return v.name.compare(name, Qt::CaseInsensitive) == 0;
            });
        // A value that already exists keeps its stored name spelling; its text is replaced and it
        // becomes a string.
        if (it != m_backend.values.end()) {
            it->text = text;
            it->isString = true;
        } else {
            m_backend.values.append({name, text, true});
        }
        m_backend.m_trace.line(QStringLiteral("stored"), {name, text});
    }

    // Writes take effect at once, so there is nothing left to commit.
    void commit() override {}

private:
    FakeSettingsBackend& m_backend;
};

std::unique_ptr<SettingsStore> FakeSettingsBackend::openStore() {
    return std::make_unique<FakeSettingsStore>(*this);
}

void FakeAutostart::write(const QString& executablePath) {
    if (readOnly) {
        throw AppError(errors::failedToSetData(QString::fromUtf8(product::kSettingsName)));
    }
    // The path is stored inside double quotes, e.g. C:\a.exe becomes "C:\a.exe".
    data = QLatin1Char('"') + executablePath + QLatin1Char('"');
    m_trace.line(QStringLiteral("autostart written"), {*data});
}

void FakeNotifier::show(const BellNotice& notice) {
    m_trace.line(QStringLiteral("notification"),
                 {QLatin1Char('"') + notice.body + QLatin1Char('"')});
}

void FakeAutostart::remove() {
    data.reset();
    m_trace.line(QStringLiteral("autostart deleted"));
}

std::optional<QString> FakeFileDialog::chooseFile(const QString&, const QString& currentFile) {
    // Every call records the current file; queued outcomes are returned in order, and an empty
    // queue gives no choice.
    openedOn.push_back(currentFile);
    std::optional<QString> outcome;
    if (!outcomes.empty()) {
        outcome = std::move(outcomes.front());
        outcomes.pop_front();
    }
    return outcome;
}

void FakeApplication::quit() {
    // The exit line is written before the trace closes, so it is recorded; the loop ends
    // afterwards.
    m_trace.line(QStringLiteral("exit"));
    m_trace.close();
    m_loop.end();
}

void FakeTray::showPaused(const QDateTime& until) {
    // An invalid time means not paused.
    m_paused = until.isValid();
    if (until.isValid()) {
        m_trace.line(QStringLiteral("tray icon paused"));
        m_trace.line(QStringLiteral("tray tip"), {quiet::pauseToolTip(until)});
    } else {
        m_trace.line(QStringLiteral("tray icon normal"));
        m_trace.line(QStringLiteral("tray tip"), {unpausedTip()});
    }
}

void FakeTray::showPresenceQuiet(std::optional<PresenceCondition> condition) {
    const QString before = unpausedTip();
    m_presenceQuiet = condition;
    // While paused nothing is traced, and an unchanged tip is not traced again.
    if (!m_paused && unpausedTip() != before) {
        m_trace.line(QStringLiteral("tray tip"), {unpausedTip()});
    }
}

QString FakeTray::unpausedTip() const {
    return m_presenceQuiet ? quiet::presenceToolTip(*m_presenceQuiet)
                           : QString::fromUtf8(product::kDisplayName);
}

void ScriptedPresence::ask(Answer answer) {
    Presence presence = held;
    if (m_idleMs) {
        // Idle time grows with virtual time since it was set, e.g. 5000 ms set at 10000 and asked
        // at 12500 gives (5000 + 2500) / 1000 = 7 seconds.
        presence.idleSeconds = (*m_idleMs + m_loop.now() - m_idleSetAt) / 1000;
    }
    // The answer is given synchronously, before ask returns.
    answer(presence);
}

QString presenceWord(PresenceCondition condition) {
    switch (condition) {
    case PresenceCondition::DoNotDisturb:
        return QStringLiteral("dnd");
    case PresenceCondition::Call:
        return QStringLiteral("call");
    case PresenceCondition::FullScreen:
        return QStringLiteral("fullscreen");
    case PresenceCondition::Locked:
        return QStringLiteral("locked");
    case PresenceCondition::Away:
        // Away breaks to the final return, so a value outside the listed cases also reads as
        // "away".
        break;
    }
    return QStringLiteral("away");
}

std::optional<quiet::Preferences>
FakePreferences::ask(const quiet::Preferences& current,
                     const std::function<void(int percent)>& tryVolume) {
    // The five shown values are joined into one argument, so they appear in the trace separated by
    // spaces.
    m_trace.line(
        QStringLiteral("preferences shown"),
        {QStringLiteral("%1 %2 %3 %4 %5")
             .arg(quiet::formatEnabled(current.quiet.limited),
                  quiet::formatTimeOfDay(current.quiet.ringFrom),
                  quiet::formatTimeOfDay(current.quiet.ringTo),
                  quiet::formatDays(current.quiet.ringDays), quiet::formatVolume(current.volume))});
    // Steps are consumed in order: each Try applies its volume and continues; Accept returns; any
    // other kind, or an empty queue, gives no result. Steps after the one that ends the dialog
    // stay queued.
    while (!steps.empty()) {
        const FakePreferencesStep step = steps.front();
        steps.pop_front();
        if (step.kind == FakePreferencesStep::Try) {
            tryVolume(step.volume);
        } else if (step.kind == FakePreferencesStep::Accept) {
            // The step sets the hours, the days and the volume; the boxes
            // of "Stay quiet" and the visual bell's stay as they were shown.
            quiet::Preferences values = step.values;
            values.presence = current.presence;
            values.visualBell = current.visualBell;
            return values;
        } else {
            break;
        }
    }
    return std::nullopt;
}
