// The PC loudspeaker as a square wave. The program's tones and delays become spans of samples
// (tone_queue.h) that the audio thread plays in order; the device lock guards them.
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/tone_queue.h"

namespace platform {

namespace {

constexpr int SampleRate = 22050;
constexpr int BufferSamples = 512;
constexpr int BellHertz = 880;
constexpr int BellMilliseconds = 100;
constexpr Uint64 DrainSlackMs = 100;

SDL_AudioDeviceID Device = 0;
int ToneHertz = 0;  // the tone the program has switched on, 0 off

void FillSamples(void*, Uint8* stream, int length) {
    FillTones(reinterpret_cast<std::int16_t*>(stream), length / static_cast<int>(sizeof(Sint16)));
}

void Queue(int hertz, int milliseconds) {
    if (Device == 0) {
        return;
    }
    SDL_LockAudioDevice(Device);
    QueueTone(hertz, milliseconds);
    SDL_UnlockAudioDevice(Device);
}

// A click just before the end is still heard: closing waits until the device has played what
// was queued, and at most as long as that takes and a little more.
void PlayQueued() {
    SDL_LockAudioDevice(Device);
    std::int64_t queued = -SpanPlayed;
    for (const ToneSpan& span : ToneSpans) {
        queued += span.Samples;
    }
    SDL_UnlockAudioDevice(Device);
    Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(queued * 1000 / ToneRate) + DrainSlackMs;
    for (bool playing = queued > 0; playing && SDL_GetTicks64() < end;) {
        SDL_Delay(5);
        SDL_LockAudioDevice(Device);
        playing = !ToneSpans.empty();
        SDL_UnlockAudioDevice(Device);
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
    wanted.samples = BufferSamples;
    wanted.callback = FillSamples;
    SDL_AudioSpec got{};
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (Device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Two buffers ahead: the device never runs out between two tones of one sequence.
    ResetTones(got.freq, 2 * static_cast<std::int32_t>(got.samples));
    ToneHertz = 0;
    SDL_PauseAudioDevice(Device, 0);
    return true;
}

void SdlAudioClose() {
    if (Device != 0) {
        PlayQueued();
        SDL_CloseAudioDevice(Device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device = 0;
    ToneHertz = 0;
    ResetTones(SampleRate, 0);
}

void SdlSetTone(int hertz) {
    ToneHertz = hertz > 0 ? hertz : 0;
}

void SdlToneDelay(int milliseconds) {
    Queue(ToneHertz, milliseconds);
}

void SdlStartBell() {
    Queue(BellHertz, BellMilliseconds);
}

}  // namespace platform
