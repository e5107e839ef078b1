// The speaker's tones as spans of samples, which the audio callback plays in order. A span
// lasts exactly as long as the program waited with its tone on, however the device buffers.
#pragma once

#include <cstdint>
#include <deque>

namespace platform {

struct ToneSpan {
    int Hertz;             // 0: a pause
    std::int32_t Samples;  // its length
};

extern std::deque<ToneSpan> ToneSpans;  // still to be played, front first
extern std::int32_t SpanPlayed;         // samples of the front span already played
extern int ToneRate;                    // the device's samples per second
// Silence put before a sequence that starts from quiet, so that the program's next tone is
// queued before the device has played the last one.
extern std::int32_t ToneLead;
extern int ToneCarry;  // thousandths of a sample left over from the spans queued so far

void ResetTones(int rate, std::int32_t lead);
// The program waited this long with the tone at hertz (0 off); a pause from quiet is not queued.
void QueueTone(int hertz, int milliseconds);
void FillTones(std::int16_t* samples, int count);  // the next samples of the queued spans

}  // namespace platform
