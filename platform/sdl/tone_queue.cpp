/*
 * Turns tones timed in milliseconds into a queue of square-wave spans and plays them back sample
 * by sample. QueueTone adds at the back and FillTones takes from the front; both change the same
 * globals without taking a lock, so callers on different threads must keep these calls apart.
 */
#include "platform/sdl/tone_queue.h"

namespace platform {

std::deque<ToneSpan> ToneSpans;
std::int32_t SpanPlayed = 0;
int ToneRate = 22050;
std::int32_t ToneLead = 0;
int ToneCarry = 0;

namespace {

constexpr std::int16_t Amplitude = 3000;

// Sample i of a square wave that starts with its high half.
std::int16_t SquareSample(int hertz, std::int32_t i) {
    if (hertz == 0) {
        return 0;
    }
    // Counts the half waves gone by: 441 Hz at 22050 samples per second gives i / 25, so 25
    // samples high, then 25 low.
    std::int64_t half = 2 * static_cast<std::int64_t>(hertz) * i / ToneRate;
    return half % 2 == 0 ? Amplitude : static_cast<std::int16_t>(-Amplitude);
}

void Append(int hertz, std::int32_t samples) {
    if (samples <= 0) {
        return;
    }
    // A held tone extends its span, so SpanPlayed runs on and the wave has no break.
    if (!ToneSpans.empty() && ToneSpans.back().Hertz == hertz) {
        ToneSpans.back().Samples += samples;
    } else {
        ToneSpans.push_back({hertz, samples});
    }
}

}  // namespace

void ResetTones(int rate, std::int32_t lead) {
    ToneSpans.clear();
    SpanPlayed = 0;
    ToneRate = rate > 0 ? rate : 22050;
    ToneLead = lead;
    ToneCarry = 0;
}

void QueueTone(int hertz, int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    if (ToneSpans.empty()) {
        if (hertz <= 0) {
            return;
        }
        ToneCarry = 0;
        Append(0, ToneLead);
    }
    // Reckoned in thousandths of a sample: at rate 22050, 1 ms gives 22 samples and carries 50, so
    // the twentieth such call gives 23.
    std::int64_t exact = static_cast<std::int64_t>(milliseconds) * ToneRate + ToneCarry;
    ToneCarry = static_cast<int>(exact % 1000);
    Append(hertz > 0 ? hertz : 0, static_cast<std::int32_t>(exact / 1000));
}

void FillTones(std::int16_t* samples, int count) {
    for (int i = 0; i < count; ++i) {
        if (ToneSpans.empty()) {
            samples[i] = 0;
            continue;
        }
        samples[i] = SquareSample(ToneSpans.front().Hertz, SpanPlayed);
        if (++SpanPlayed >= ToneSpans.front().Samples) {
            ToneSpans.pop_front();
            SpanPlayed = 0;
        }
    }
}

}  // namespace platform
