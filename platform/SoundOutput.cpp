#include "platform/SoundOutput.h"

#include "platform/AudioModuleLoader.h"

#include <QObject>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A voice counts as gone out only once this many buffers of silence have
// been handed to the stream after its last frame: the buffer holding the
// last frames is then on its way out, and closing the stream does not clip
// the tail.
constexpr int kDrainBuffers = 1;

// How long the audio thread gives a cut voice's fade to reach the stream
// before it closes the stream regardless (a stalled stream never takes it).
constexpr auto kFadeWait = std::chrono::milliseconds(250);

// About 20 ms per buffer: short enough that stop and the end notice are
// prompt, long enough not to underrun on a busy desktop.
int bufferFrames(int rate) {
    int frames = 256;
    while (frames < 4096 && frames < rate / 50) {
        frames *= 2;
    }
    return frames;
}

std::chrono::steady_clock::rep now() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

} // namespace

void Voice::ringOutFrom(qint64 at) {
    if (at < releaseFrom) {
        releaseFrom = at;
        stop = std::min(stop, at + releaseFrames);
    }
}

qint64 Voice::ringOutHere() {
    // The play counts as ended where a short cut would have ended it; the
    // sound rings on from where it is.
    if (position < end) {
        end = std::min(end, position + rampFrames);
        ringOutFrom(position);
    }
    return end;
}

qint64 Voice::fadeOutHere() {
    if (position < stop && position < fadeFrom) {
        stop = std::min(stop, position + fadeFrames);
        fadeFrom = position;
    }
    end = std::min(end, stop);
    return end;
}

void Voice::mixInto(qint32* mix, qint64 frames, float volume) {
    const int channels = sound->format.channels;
    frames = std::clamp<qint64>(stop - position, 0, frames);
    const qint16* in = sound->samples.data() + position * channels;
    const float step = 1.0f / static_cast<float>(rampFrames);
    const auto fadeLength = static_cast<float>(stop - fadeFrom);
    const bool asStored =
        gain == 1.0f && volume == 1.0f && position + frames <= std::min(releaseFrom, fadeFrom);
    for (qint64 frame = 0; frame < frames; ++frame) {
        const auto base = static_cast<size_t>(frame * channels);
        if (asStored) {
            // Full volume, no fade: the samples as they are, bit for bit.
            for (int channel = 0; channel < channels; ++channel) {
                mix[base + channel] += in[base + channel];
            }
            continue;
        }
        const qint64 at = position + frame;
        gain = gain < volume ? std::min(gain + step, volume) : std::max(gain - step, volume);
        if (at >= releaseFrom) {
            envelope *= decay;
        }
        float level = gain * envelope;
        if (at >= fadeFrom) {
            level *= static_cast<float>(stop - at) / fadeLength;
        }
        for (int channel = 0; channel < channels; ++channel) {
            // The level is at most 1: the product stays within the samples' range.
            mix[base + channel] +=
                static_cast<qint32>(std::lrint(static_cast<float>(in[base + channel]) * level));
        }
    }
    position += frames;
}

SoundOutput::SoundOutput(QString streamName, int rate, int channels,
                         std::shared_ptr<const std::atomic<float>> volume)
    : m_streamName(std::move(streamName)), m_rate(rate), m_channels(channels),
      m_volume(std::move(volume)), m_lastFed(now()),
      m_mix(static_cast<size_t>(bufferFrames(rate) * channels)) {}

void SoundOutput::watch(QObject* context, std::function<void()> drained) {
    std::lock_guard lock(m_mutex);
    m_context = context;
    m_drained = std::move(drained);
}

void SoundOutput::notify(std::function<void()> notice) {
    std::lock_guard lock(m_mutex);
    // Under the lock: the GUI thread abandons the output before its context
    // can go, so the context is there while this is posted.
    if (!m_abandoned && m_context) {
        QMetaObject::invokeMethod(m_context, std::move(notice), Qt::QueuedConnection);
    }
}

bool SoundOutput::startPlay(Voice voice, std::function<void()> ended) {
    std::lock_guard lock(m_mutex);
    if (m_abandoned || m_toldDrained) {
        return false;
    }
    std::erase_if(m_voices, [](const Voice& v) { return v.done(); });
    m_voices.push_back(std::move(voice));
    m_play = m_voices.size() - 1;
    m_playing = true;
    m_ended = std::move(ended);
    m_toldEnded = false;
    m_buffersPastEnd = 0;
    m_silentBuffers = 0;
    return true;
}

qint64 SoundOutput::ringOut() {
    std::lock_guard lock(m_mutex);
    m_ended = nullptr;
    if (!m_playing) {
        return 0;
    }
    m_playing = false;
    Voice& voice = m_voices[m_play];
    // A stream not fed yet never sounds, not even a tail.
    if (!m_fed) {
        voice.stop = voice.position;
    }
    return voice.ringOutHere();
}

qint64 SoundOutput::abandon() {
    std::lock_guard lock(m_mutex);
    m_abandoned = true;
    m_context = nullptr;
    m_drained = nullptr;
    m_ended = nullptr;
    qint64 stop = 0;
    for (std::size_t i = 0; i < m_voices.size(); ++i) {
        Voice& voice = m_voices[i];
        // A stream not fed yet never sounds, not even a fade.
        if (!m_fed) {
            voice.stop = voice.position;
        }
        const qint64 at = voice.fadeOutHere();
        stop = m_playing && i == m_play ? at : stop;
    }
    m_playing = false;
    return stop;
}

bool SoundOutput::sounding() const {
    std::lock_guard lock(m_mutex);
    return m_fed && !m_abandoned && !m_toldDrained;
}

std::chrono::steady_clock::time_point SoundOutput::lastFed() const {
    return std::chrono::steady_clock::time_point(
        std::chrono::steady_clock::duration(m_lastFed.load()));
}

// The audio thread.
bool SoundOutput::open(AudioModuleLoader& audio) {
    if (std::lock_guard lock(m_mutex); m_abandoned) {
        return false;
    }
    // A play that no warm-up went before starts the audio itself.
    if (!audio.start()) {
        qWarning("Sound of player %ls: no sound output available: %ls",
                 qUtf16Printable(m_streamName), qUtf16Printable(audio.error()));
        return false;
    }
    m_id = audio.audio().open(m_streamName.toUtf8().constData(), m_rate, m_channels,
                              bufferFrames(m_rate), &SoundOutput::feed, this);
    if (m_id == 0) {
        qWarning("Sound of player %ls: cannot open the sound output: %ls",
                 qUtf16Printable(m_streamName), qUtf16Printable(audio.error()));
        return false;
    }
    ++audio.outputs;
    return true;
}

// The audio thread.
void SoundOutput::close(AudioModuleLoader& audio) {
    if (m_id == 0) {
        return;
    }
    {
        // A cut voice's fade, and a buffer after it, go out before the
        // stream closes: closing would clip them.
        std::unique_lock lock(m_mutex);
        m_drainedChanged.wait_for(lock, kFadeWait, [this] { return drained(); });
    }
    // The feed went on in silence meanwhile.
    if (audio.audio().lost(m_id)) {
        qWarning("Sound of player %ls: the sound output was lost during the play",
                 qUtf16Printable(m_streamName));
    }
    // Joins the stream's thread: nothing touches this output from there after.
    audio.audio().close(m_id);
    m_id = 0;
    --audio.outputs;
}

// Under the lock.
bool SoundOutput::drained() const {
    return std::all_of(m_voices.cbegin(), m_voices.cend(),
                       [](const Voice& v) { return v.done(); }) &&
           m_silentBuffers >= kDrainBuffers;
}

// The stream's thread.
void SoundOutput::feed(void* userdata, unsigned char* stream, int length) {
    auto& output = *static_cast<SoundOutput*>(userdata);
    output.m_lastFed = now();
    const qint64 frameBytes = output.m_channels * static_cast<qint64>(sizeof(qint16));
    std::lock_guard lock(output.m_mutex);
    output.m_fed = true;
    const bool playing = output.m_playing && !output.m_voices[output.m_play].reached();
    const bool sounding = std::any_of(output.m_voices.cbegin(), output.m_voices.cend(),
                                      [](const Voice& v) { return !v.done(); });
    output.mix(reinterpret_cast<qint16*>(stream), length / frameBytes);
    std::memset(stream + length / frameBytes * frameBytes, 0,
                static_cast<size_t>(length % frameBytes));
    if (!playing) {
        ++output.m_buffersPastEnd;
    }
    if (!sounding) {
        ++output.m_silentBuffers;
    }
    if (output.m_abandoned) {
        // The audio thread waits for the fade to go out.
        output.m_drainedChanged.notify_all();
        return;
    }
    if (output.m_context == nullptr) {
        return;
    }
    // The end of a play is told as it always was, where its cut falls,
    // whatever rings on after it.
    if (!playing && !output.m_toldEnded && output.m_buffersPastEnd > kDrainBuffers) {
        output.m_toldEnded = true;
        if (output.m_ended) {
            QMetaObject::invokeMethod(output.m_context, output.m_ended, Qt::QueuedConnection);
        }
    }
    if (!sounding && !output.m_toldDrained && output.m_silentBuffers > kDrainBuffers) {
        output.m_toldDrained = true;
        if (output.m_drained) {
            QMetaObject::invokeMethod(output.m_context, output.m_drained, Qt::QueuedConnection);
        }
    }
}

// The stream's thread, under the lock: every voice's next frames, summed.
void SoundOutput::mix(qint16* out, qint64 frames) {
    const float volume = m_volume->load(std::memory_order_relaxed);
    const auto chunk = static_cast<qint64>(m_mix.size()) / m_channels;
    for (qint64 done = 0; done < frames; done += chunk) {
        const qint64 count = std::min(chunk, frames - done);
        const auto samples = static_cast<size_t>(count * m_channels);
        std::fill_n(m_mix.begin(), samples, 0);
        for (Voice& voice : m_voices) {
            voice.mixInto(m_mix.data(), count, volume);
        }
        std::transform(m_mix.cbegin(), m_mix.cbegin() + static_cast<std::ptrdiff_t>(samples),
                       out + done * m_channels,
                       [](qint32 v) { return static_cast<qint16>(std::clamp(v, -32768, 32767)); });
    }
}
