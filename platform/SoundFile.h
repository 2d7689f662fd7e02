#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// A sound file as libsndfile reads it. Nothing of a file is kept between
// calls: each reads it as it is on the disk now.
namespace soundfile {

struct Format {
    int rate = 1;
    int channels = 1;
    // As the header says; a decode counts what is there.
    qint64 frames = 0;
};

// 16-bit samples, interleaved, in the machine's byte order: what the output
// takes, and half the memory of floats for a long bell.
struct Decoded {
    Format format;
    std::vector<qint16> samples;
};

// The file's format, or why it cannot be played ("Cannot open ...").
std::optional<QString> probe(const QString& fileName, Format& format);

// The whole sound, or why it cannot be played.
std::optional<QString> decode(const QString& fileName, Decoded& sound);

} // namespace soundfile
