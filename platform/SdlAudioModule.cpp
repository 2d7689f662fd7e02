// The loadable module of the sound output over SDL2: everything of SDL the
// program calls goes through here.

#include "platform/AudioModule.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <limits>
#include <type_traits>

#if defined(_WIN32)
#define TESSALY_MODULE_EXPORT __declspec(dllexport)
#else
#define TESSALY_MODULE_EXPORT __attribute__((visibility("default")))
#endif

namespace {

// The feed is handed to SDL as it is.
static_assert(std::is_same_v<audiomodule::Feed, SDL_AudioCallback>);
static_assert(std::is_same_v<audiomodule::OutputId, SDL_AudioDeviceID>);

class SdlAudio final : public audiomodule::Audio {
public:
    ~SdlAudio() override { stop(); }

    bool start(const char* appName) override {
        if (m_started) {
            return true;
        }
        SDL_SetMainReady();
        // Read at every start, so set before each: how the desktop's mixer
        // lists the program and its streams; "event" is the role of
        // notification sounds, whose volume a desktop may set apart.
        SDL_SetHint(SDL_HINT_APP_NAME, appName);
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "event");
        // SDL passes the role on to PipeWire only; PulseAudio takes it from
        // the environment of the connecting client. A role the user set stays.
        SDL_setenv("PULSE_PROP_media.role", "event", 0);
        // SDL would otherwise take SIGTERM and SIGINT for itself, and the
        // clock would ignore a logout's or the user's request to end.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        return m_started;
    }

    void stop() override {
        // SDL counts only successful starts of the subsystem; quitting it
        // closes its open outputs.
        if (m_started) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        m_started = false;
    }

    audiomodule::OutputId open(const char* streamName, int rate, int channels, int bufferFrames,
                               audiomodule::Feed feed, void* userdata) override {
        if (channels <= 0 || channels > std::numeric_limits<Uint8>::max() || bufferFrames <= 0 ||
            bufferFrames > std::numeric_limits<Uint16>::max()) {
            SDL_SetError("%d channels in buffers of %d frames cannot be played", channels,
                         bufferFrames);
            return 0;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = static_cast<Uint8>(channels);
        wanted.samples = static_cast<Uint16>(bufferFrames);
        wanted.callback = feed;
        wanted.userdata = userdata;
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, streamName);
        // No changes allowed: SDL converts to whatever the output takes.
        const SDL_AudioDeviceID output = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (output != 0) {
            SDL_PauseAudioDevice(output, 0);
        }
        return output;
    }

    // SDL reports a device it has lost as stopped.
    bool lost(audiomodule::OutputId output) override {
        return SDL_GetAudioDeviceStatus(output) == SDL_AUDIO_STOPPED;
    }

    // Joins the output's audio thread.
    void close(audiomodule::OutputId output) override { SDL_CloseAudioDevice(output); }

    const char* error() override { return SDL_GetError(); }

private:
    bool m_started = false;
};

} // namespace

extern "C" TESSALY_MODULE_EXPORT audiomodule::Audio* tessaly_audio_module_create() {
    return new SdlAudio;
}
