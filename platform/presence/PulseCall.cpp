// A call: another application records from a capture source that is not a
// monitor of an output (a microphone, a headset). Asked of PulseAudio, or of
// PipeWire through its PulseAudio service, on a connection made for each
// ask and closed after it: an idle clock keeps no connection to the server.

#include "platform/presence/PresenceModuleSources.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <pulse/pulseaudio.h>
#include <set>
#include <unistd.h>

namespace presence {
namespace {

constexpr int kTimeoutMs = 2000;

// One ask's connection. Its callbacks run on the client library's own
// thread; the result goes to the GUI thread through `owner`.
struct Query {
    QObject* owner = nullptr;
    std::function<void(std::optional<bool> recording, QString error)> done;
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    std::set<uint32_t> microphones;
    bool recording = false;
    bool finished = false;

    // On the client thread, once.
    void finish(std::optional<bool> result, QString error = {}) {
        if (finished) {
            return;
        }
        finished = true;
        QMetaObject::invokeMethod(
            owner, [done = done, result, error] { done(result, error); }, Qt::QueuedConnection);
    }

    QString contextError() const {
        return QString::fromUtf8(pa_strerror(pa_context_errno(context)));
    }
};

void onSourceOutput(pa_context*, const pa_source_output_info* info, int eol, void* data) {
    auto* query = static_cast<Query*>(data);
    if (eol < 0) {
        query->finish(std::nullopt, query->contextError());
        return;
    }
    if (eol > 0) {
        query->finish(query->recording);
        return;
    }
    // A level meter (a mixer's peak detection) is not a recording, and a
    // stream held paused records nothing.
    const bool peakMeter =
        info->resample_method && std::string_view(info->resample_method) == "peaks";
    const char* pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
    const bool ours = pid && QByteArray(pid).toLongLong() == qint64(getpid());
    if (query->microphones.contains(info->source) && !info->corked && !peakMeter && !ours) {
        query->recording = true;
    }
}

void onSource(pa_context* context, const pa_source_info* info, int eol, void* data) {
    auto* query = static_cast<Query*>(data);
    if (eol < 0) {
        query->finish(std::nullopt, query->contextError());
        return;
    }
    if (eol > 0) {
        if (pa_operation* next =
                pa_context_get_source_output_info_list(context, onSourceOutput, query)) {
            pa_operation_unref(next);
        } else {
            query->finish(std::nullopt, query->contextError());
        }
        return;
    }
    if (info->monitor_of_sink == PA_INVALID_INDEX) {
        query->microphones.insert(info->index);
    }
}

void onContextState(pa_context* context, void* data) {
    auto* query = static_cast<Query*>(data);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (pa_operation* sources = pa_context_get_source_info_list(context, onSource, query)) {
            pa_operation_unref(sources);
        } else {
            query->finish(std::nullopt, query->contextError());
        }
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        query->finish(std::nullopt, query->contextError());
        break;
    default:
        break;
    }
}

class PulseCall final : public QObject, public PresenceSource {
public:
    PulseCall() {
        m_timeout.setSingleShot(true);
        m_timeout.setInterval(kTimeoutMs);
        connect(&m_timeout, &QTimer::timeout, this, [this] {
            close();
            answer(std::nullopt, QStringLiteral("the sound server did not answer in time"));
        });
    }
    ~PulseCall() override { close(); }

    // An ask while one is out is answered with it.
    void ask(Answer answer) override {
        m_answer = std::move(answer);
        if (!m_query) {
            open();
        }
    }

private:
    void open() {
        m_query = std::make_unique<Query>();
        m_query->owner = this;
        // A result that comes after its ask timed out is not this ask's.
        const quint64 generation = ++m_generation;
        m_query->done = [this, generation](std::optional<bool> recording, const QString& error) {
            if (!m_query || m_generation != generation) {
                return;
            }
            close();
            answer(recording, error);
        };
        m_query->loop = pa_threaded_mainloop_new();
        if (!m_query->loop) {
            m_query.reset();
            answer(std::nullopt, QStringLiteral("no client main loop"));
            return;
        }
        pa_threaded_mainloop_lock(m_query->loop);
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Tessaly Clock presence");
        m_query->context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_query->loop),
                                                        "presence", properties);
        pa_proplist_free(properties);
        bool started = false;
        if (m_query->context) {
            pa_context_set_state_callback(m_query->context, onContextState, m_query.get());
            // Never starts a sound server: a desktop without one has no call.
            started = pa_context_connect(m_query->context, nullptr, PA_CONTEXT_NOAUTOSPAWN,
                                         nullptr) >= 0 &&
                      pa_threaded_mainloop_start(m_query->loop) >= 0;
        }
        const QString error = m_query->context ? m_query->contextError() : QString();
        pa_threaded_mainloop_unlock(m_query->loop);
        if (!started) {
            close();
            answer(std::nullopt, error);
            return;
        }
        m_timeout.start();
    }

    // On the GUI thread: stops the client thread, then lets go of it all.
    void close() {
        m_timeout.stop();
        if (!m_query) {
            return;
        }
        std::unique_ptr<Query> query = std::move(m_query);
        pa_threaded_mainloop_stop(query->loop);
        if (query->context) {
            pa_context_set_state_callback(query->context, nullptr, nullptr);
            pa_context_disconnect(query->context);
            pa_context_unref(query->context);
        }
        pa_threaded_mainloop_free(query->loop);
    }

    void answer(std::optional<bool> recording, const QString& error) {
        if (!recording && !m_toldAbsent) {
            m_toldAbsent = true;
            qWarning("The sound server cannot be asked about recordings; a call reads as not "
                     "holding: %ls",
                     qUtf16Printable(error));
        }
        if (!m_answer) {
            return;
        }
        Presence presence;
        presence.call = recording.value_or(false);
        // The caller may ask again from inside its answer.
        Answer answer = m_answer;
        answer(presence);
    }

    std::unique_ptr<Query> m_query;
    quint64 m_generation = 0;
    QTimer m_timeout;
    Answer m_answer;
    bool m_toldAbsent = false;
};

} // namespace

PresenceSource* makePulseCall() {
    return new PulseCall;
}

} // namespace presence
