#pragma once

// The part of the sound output that calls SDL, built as a loadable module of
// its own. SDL and the libraries it pulls in (the sound servers' clients, the
// display servers' libraries SDL's video needs) cost every start of the
// program their loading and every hour their relocated pages; the clock
// loads the module only when a sound is due. Plain C++, no Qt, no SDL: the
// program and the module share this header and nothing else.

namespace audiomodule {

// Fills `length` bytes of 16-bit samples in the machine's byte order, on the
// audio thread of the output it was opened with.
using Feed = void (*)(void* userdata, unsigned char* stream, int length);

// 0 is never an open output.
using OutputId = unsigned int;

// Only the sound thread calls these, one at a time.
class Audio {
public:
    virtual ~Audio() = default;

    // Starts the audio subsystem, naming the program as `appName` to the
    // desktop's mixer. False, with error() telling why, when there is no
    // sound output.
    virtual bool start(const char* appName) = 0;
    // Stops it, closing whatever is open.
    virtual void stop() = 0;

    // Opens an output of interleaved 16-bit samples, shown in the mixer as
    // `streamName`, and starts feeding it. 0, with error() telling why, when
    // it cannot be opened.
    virtual OutputId open(const char* streamName, int rate, int channels, int bufferFrames,
                          Feed feed, void* userdata) = 0;
    // True when the output was lost on the way (its sound server went away);
    // it was fed meanwhile.
    virtual bool lost(OutputId output) = 0;
    // Waits for the output's feed to return and closes it: its `userdata`
    // is not touched after.
    virtual void close(OutputId output) = 0;

    // Why the last start or open failed.
    virtual const char* error() = 0;
};

// The one symbol the module exports: makes its Audio, which the caller
// deletes before it unloads the module.
using Factory = Audio* (*)();
inline constexpr char kFactoryName[] = "tessaly_audio_module_create";

} // namespace audiomodule
