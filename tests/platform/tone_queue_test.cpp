/*
 * Queues tones, pulls the samples out through FillTones and checks the waveform to the sample.
 * Each test resets the queue, queues tones, plays them into a vector and reduces that to runs of
 * equal sign, whose lengths show where a tone or a silence begins and ends. The queue keeps its
 * state between calls, so ResetTones has to come first.
 */
#include "platform/sdl/tone_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr int Lead = 1024;
// 30 ms are 661.5 samples and 10 ms are 220.5. The two lengths add up to 882, exactly the 40 ms of
// the whole click, so the rounding of one tone is made up in the next.
constexpr int ClickHigh = 661;  // 30 ms of 800 Hz at 22050 samples a second
constexpr int ClickLow = 221;   // 10 ms of 25 Hz: one level, a quarter of its period

struct LevelRun {
    int Sign;  // -1, 0, 1
    int Length;
};

// A second call goes on where the first stopped. The last buffer is cut to what is left: 4096
// samples in steps of 37 end with one of 26.
std::vector<std::int16_t> Play(int total, int chunk) {
    std::vector<std::int16_t> samples(total);
    for (int at = 0; at < total; at += chunk) {
        platform::FillTones(samples.data() + at, std::min(chunk, total - at));
    }
    return samples;
}

std::vector<LevelRun> Runs(const std::vector<std::int16_t>& samples) {
    std::vector<LevelRun> runs;
    for (std::int16_t sample : samples) {
        int sign = (sample > 0) - (sample < 0);
        if (runs.empty() || runs.back().Sign != sign) {
            runs.push_back({sign, 0});
        }
        ++runs.back().Length;
    }
    return runs;
}

// Checks that runs from index at are the half periods of 800 Hz (13 or 14 samples) lasting
// samples in all; returns the index after them.
size_t Expect800(const std::vector<LevelRun>& runs, size_t at, int samples) {
    int played = 0;
    // A half period is 22050 / 1600, about 13.8 samples. A run that overshoots ends the loop and
    // fails the sum below.
    for (; at < runs.size() && played < samples; ++at) {
        EXPECT_NE(0, runs[at].Sign);
        EXPECT_TRUE(runs[at].Length == 13 || runs[at].Length == 14) << runs[at].Length;
        played += runs[at].Length;
    }
    EXPECT_EQ(samples, played);
    return at;
}

// Beep's click: Sound(800), Delay(30), NoSound, Sound(25), Delay(10), NoSound.
void QueueClick() {
    platform::QueueTone(800, 30);
    platform::QueueTone(25, 10);
}

TEST(ToneQueue, ClickLastsToTheSampleWhateverTheBufferSize) {
    std::vector<std::int16_t> first;
    for (int chunk : {1, 37, 512, 4096}) {
        platform::ResetTones(Rate, Lead);
        QueueClick();
        std::vector<std::int16_t> samples = Play(4096, chunk);
        if (first.empty()) {
            first = samples;
        }
        EXPECT_EQ(first, samples) << "buffer of " << chunk;
    }
    std::vector<LevelRun> runs = Runs(first);
    ASSERT_EQ(0, runs[0].Sign);
    EXPECT_EQ(Lead, runs[0].Length);
    size_t low = Expect800(runs, 1, ClickHigh);
    // Only the low level and the closing silence may follow; a gap between the tones would add a
    // run.
    ASSERT_EQ(low + 2, runs.size());
    EXPECT_EQ(1, runs[low].Sign);
    EXPECT_EQ(ClickLow, runs[low].Length);
    EXPECT_EQ(0, runs[low + 1].Sign);
}

TEST(ToneQueue, ToneQueuedWhileOthersPlayFollowsInOrderWithItsPause) {
    platform::ResetTones(Rate, Lead);
    QueueClick();
    // Sample 1500 lies inside the 800 Hz tone, which runs from 1024 to 1685, so the next tones are
    // queued while the click still plays.
    std::vector<std::int16_t> samples = Play(1500, 512);
    platform::QueueTone(0, 20);
    platform::QueueTone(800, 30);
    std::vector<std::int16_t> rest = Play(4096, 512);
    samples.insert(samples.end(), rest.begin(), rest.end());

    std::vector<LevelRun> runs = Runs(samples);
    size_t low = Expect800(runs, 1, ClickHigh);
    ASSERT_LT(low + 2, runs.size());
    EXPECT_EQ(ClickLow, runs[low].Length);
    EXPECT_EQ(0, runs[low + 1].Sign);
    EXPECT_EQ(441, runs[low + 1].Length);  // 20 ms
    size_t end = Expect800(runs, low + 2, ClickHigh);
    ASSERT_EQ(end + 1, runs.size());
    EXPECT_EQ(0, runs[end].Sign);
}

TEST(ToneQueue, PauseFromQuietWaitsForNothing) {
    platform::ResetTones(Rate, Lead);
    platform::QueueTone(0, 50);
    // If the pause were kept, its 50 ms would lengthen the silence before the tone beyond Lead.
    EXPECT_TRUE(platform::ToneSpans.empty());
    platform::QueueTone(800, 30);
    std::vector<LevelRun> runs = Runs(Play(2048, 512));
    EXPECT_EQ(Lead, runs[0].Length);
    Expect800(runs, 1, ClickHigh);
    EXPECT_EQ(0, Play(1, 1)[0]);
}

}  // namespace
