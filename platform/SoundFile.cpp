/*
 * Reads sound files through libsndfile. probe reports a file's format and decode returns its whole
 * sound as interleaved 16-bit samples. Both go through openChecked first: it refuses empty names,
 * folders and other non-regular files before sf_open, then checks the header for channels, rate
 * and length. decode reads blocks of 65536 frames through BlockReader until a read comes back
 * short. It checks the ten-minute limit against the frames actually counted, not only against the
 * header.
 */
#include "platform/SoundFile.h"

#include <sndfile.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

namespace soundfile {
namespace {

// What one sound may cost: its samples are held in memory while it plays.
constexpr qint64 kLongestSoundSeconds = 10 * 60;
constexpr int kMostChannels = 8;

QString cannotOpen(const QString& fileName, const QString& reason) {
    return QStringLiteral("Cannot open \"%1\": %2").arg(fileName, reason);
}

QString tooLong(const QString& fileName) {
    return cannotOpen(fileName,
                      QStringLiteral("the sound is longer than %1 minutes, too long to play")
                          .arg(kLongestSoundSeconds / 60));
}

// unique_ptr calls the deleter only for a non-null handle, so a failed sf_open is never passed to
// sf_close.
struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using File = std::unique_ptr<SNDFILE, CloseFile>;

// Opening a pipe would wait for a writer, forever; a folder or a device is
// no sound either.
std::optional<QString> refuseByKind(const QString& fileName) {
    if (fileName.isEmpty()) {
        return cannotOpen(fileName, QStringLiteral("no file name given"));
    }
    const QFileInfo kind(fileName);
    if (kind.isDir()) {
        return cannotOpen(fileName, QStringLiteral("it is a folder, not a sound file"));
    }
    // A path that does not exist gets past this check, and sf_open then gives the reason.
    if (kind.exists() && !kind.isFile()) {
        return cannotOpen(fileName,
                          QStringLiteral("it is not a regular file (a pipe, device or socket)"));
    }
    return std::nullopt;
}

// Opens the file and checks what its header promises.
std::optional<QString> openChecked(const QString& fileName, File& file, SF_INFO& info) {
    if (auto refused = refuseByKind(fileName)) {
        return refused;
    }
    info = SF_INFO{};
    file.reset(sf_open(QFile::encodeName(fileName).constData(), SFM_READ, &info));
    if (!file) {
        // With a null handle, sf_strerror reports why the last open failed.
        return cannotOpen(fileName, QString::fromLocal8Bit(sf_strerror(nullptr)));
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        return cannotOpen(fileName, QStringLiteral("the file holds no playable sound"));
    }
    if (info.channels > kMostChannels) {
        return cannotOpen(fileName, QStringLiteral("it has %1 channels; at most %2 can be played")
                                        .arg(info.channels)
                                        .arg(kMostChannels));
    }
    // SF_COUNT_MAX marks an unknown length and is not refused here; decode counts the frames
    // instead. At 48000 Hz the limit is 600 × 48000 = 28,800,000 frames.
    if (info.frames > kLongestSoundSeconds * info.samplerate && info.frames != SF_COUNT_MAX) {
        return tooLong(fileName);
    }
    return std::nullopt;
}

// Floating-point files hold samples in -1..1. libsndfile would hand them out
// as shorts near zero, inaudible, or (asked to scale) raised to full scale by
// their peak; read as floats, they keep their level.
class BlockReader {
public:
    BlockReader(SNDFILE* file, const SF_INFO& info) : m_file(file), m_channels(info.channels) {
        const int subformat = info.format & SF_FORMAT_SUBMASK;
        m_floating = subformat == SF_FORMAT_FLOAT || subformat == SF_FORMAT_DOUBLE;
    }

    sf_count_t read(qint16* into, sf_count_t frames) {
        if (!m_floating) {
            return sf_readf_short(m_file, into, frames);
        }
        // The float buffer is kept between calls and resized to frames × channels for each block.
        m_block.resize(static_cast<size_t>(frames * m_channels));
        const sf_count_t got = sf_readf_float(m_file, m_block.data(), frames);
        // A negative count from libsndfile is taken as no frames.
        const auto count = static_cast<std::ptrdiff_t>(std::max<sf_count_t>(got, 0) * m_channels);
        std::transform(m_block.cbegin(), m_block.cbegin() + count, into, [](float v) {
            // Scaling by 32768 maps -1.0 to -32768 exactly. 1.0 would give 32768, so the clamp
            // holds it at 32767.
            return static_cast<qint16>(std::clamp(std::lrint(v * 32768.0f), -32768L, 32767L));
        });
        return got;
    }

private:
    SNDFILE* m_file;
    int m_channels;
    bool m_floating = false;
    std::vector<float> m_block;
};

} // namespace

std::optional<QString> probe(const QString& fileName, Format& format) {
    File file;
    SF_INFO info{};
    if (auto error = openChecked(fileName, file, info)) {
        return error;
    }
    // An unknown length is reported as 0 frames.
    format = {info.samplerate, info.channels, info.frames == SF_COUNT_MAX ? 0 : info.frames};
    return std::nullopt;
}

// Read in blocks: the header's frame count is not to be trusted for every
// file libsndfile accepts.
std::optional<QString> decode(const QString& fileName, Decoded& sound) {
    File file;
    SF_INFO info{};
    if (auto error = openChecked(fileName, file, info)) {
        return error;
    }
    const qint64 mostFrames = kLongestSoundSeconds * info.samplerate;
    BlockReader reader(file.get(), info);
    std::vector<qint16> samples;
    constexpr sf_count_t kBlockFrames = 65536;
    for (;;) {
        const auto used = samples.size();
        // Grows by a full block, reads into the new tail, then shrinks to the frames actually
        // read.
        samples.resize(used + static_cast<size_t>(kBlockFrames * info.channels));
        const sf_count_t got = reader.read(samples.data() + used, kBlockFrames);
        samples.resize(used + static_cast<size_t>(std::max<sf_count_t>(got, 0) * info.channels));
        // Checked after each block, so a file that is too long costs at most one block past the
        // limit before it is refused. At 44100 Hz the limit is 26,460,000 frames.
        if (static_cast<qint64>(samples.size()) / info.channels > mostFrames) {
            return tooLong(fileName);
        }
        // A short read, including zero or a negative count, means the end of the data or an error;
        // sf_error below tells which.
        if (got < kBlockFrames) {
            break;
        }
    }
    // A read error fails the whole decode, even when some samples were read.
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        return cannotOpen(fileName, QString::fromLocal8Bit(sf_strerror(file.get())));
    }
    samples.shrink_to_fit();
    // The frame count comes from the samples read, which can differ from the header's.
    sound.format = {info.samplerate, info.channels,
                    static_cast<qint64>(samples.size()) / info.channels};
    sound.samples = std::move(samples);
    return std::nullopt;
}

} // namespace soundfile
