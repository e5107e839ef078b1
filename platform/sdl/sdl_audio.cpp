// The PC loudspeaker as a square wave; the bell is a short tone mixed in by itself.
#include <atomic>

#include "platform/sdl/sdl_window.h"

namespace platform {

namespace {

constexpr int SampleRate = 22050;
constexpr int BellHertz = 880;
constexpr Sint16 Amplitude = 3000;

SDL_AudioDeviceID Device = 0;
int DeviceRate = SampleRate;
std::atomic<int> ToneHertz{0};
std::atomic<int> BellLeft{0};
double Phase = 0;  // the audio thread's only state

void FillSamples(void*, Uint8* stream, int length) {
    Sint16* samples = reinterpret_cast<Sint16*>(stream);
    int count = length / static_cast<int>(sizeof(Sint16));
    for (int i = 0; i < count; ++i) {
        int hertz = ToneHertz.load(std::memory_order_relaxed);
        if (hertz == 0 && BellLeft.load(std::memory_order_relaxed) > 0) {
            hertz = BellHertz;
            BellLeft.fetch_sub(1, std::memory_order_relaxed);
        }
        if (hertz == 0) {
            samples[i] = 0;
            continue;
        }
        Phase += static_cast<double>(hertz) / DeviceRate;
        if (Phase >= 1.0) {
            Phase -= static_cast<int>(Phase);
        }
        samples[i] = Phase < 0.5 ? Amplitude : static_cast<Sint16>(-Amplitude);
    }
}

}  // namespace

bool SdlAudioOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = FillSamples;
    SDL_AudioSpec got{};
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (Device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    DeviceRate = got.freq > 0 ? got.freq : SampleRate;
    SDL_PauseAudioDevice(Device, 0);
    return true;
}

void SdlAudioClose() {
    if (Device != 0) {
        SDL_CloseAudioDevice(Device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device = 0;
    ToneHertz = 0;
    BellLeft = 0;
}

void SdlSetTone(int hertz) {
    ToneHertz = hertz > 0 ? hertz : 0;
}

void SdlStartBell() {
    BellLeft = DeviceRate / 10;
}

}  // namespace platform
