// Reads the samples SDL's disk audio driver wrote (16-bit mono) and checks that they hold the
// expected number of move clicks and nothing else: each click 800 Hz for 30 ms, then 25 Hz for
// 10 ms, to the sample, as a square wave that starts high. Prints each click's measurements.
// Usage: click_samples FILE RATE CLICKS
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

struct Click {
    long High;  // samples of 800 Hz
    long Low;   // samples of 25 Hz
};

std::vector<int> Signs;  // -1, 0 or 1 per sample
int Rate;

// The square wave of hertz at sample at of its tone.
int Expected(int hertz, long at) {
    long half = 2L * hertz * at / Rate;
    return half % 2 == 0 ? 1 : -1;
}

bool ClickAt(long start, Click click) {
    if (start + click.High + click.Low > static_cast<long>(Signs.size())) {
        return false;
    }
    for (long i = 0; i < click.High + click.Low; ++i) {
        int want = i < click.High ? Expected(800, i) : Expected(25, i - click.High);
        if (Signs[start + i] != want) {
            return false;
        }
    }
    return true;
}

// 30 ms and 10 ms in samples, each rounded either way.
std::vector<Click> Lengths() {
    std::vector<Click> lengths;
    for (long high : {30L * Rate / 1000, (30L * Rate + 999) / 1000}) {
        for (long low : {10L * Rate / 1000, (10L * Rate + 999) / 1000}) {
            lengths.push_back({high, low});
        }
    }
    return lengths;
}

bool ClickStartsAt(long start) {
    for (Click click : Lengths()) {
        if (ClickAt(start, click)) {
            return true;
        }
    }
    return false;
}

// The click at start, which ends in silence or where the next one begins; {0, 0} for none.
Click ClickFrom(long start) {
    for (Click click : Lengths()) {
        long end = start + click.High + click.Low;
        if (ClickAt(start, click) &&
            (end == static_cast<long>(Signs.size()) || Signs[end] == 0 || ClickStartsAt(end))) {
            return click;
        }
    }
    return {0, 0};
}

int ZeroCrossings(long start, long length) {
    int crossings = 0;
    for (long i = start + 1; i < start + length; ++i) {
        crossings += Signs[i] != Signs[i - 1];
    }
    return crossings;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: click_samples FILE RATE CLICKS\n");
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    Rate = std::atoi(argv[2]);
    const int wanted = std::atoi(argv[3]);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        auto sample = static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8));
        Signs.push_back((sample > 0) - (sample < 0));
    }
    int clicks = 0;
    for (long at = 0; at < static_cast<long>(Signs.size());) {
        if (Signs[at] == 0) {
            ++at;
            continue;
        }
        Click click = ClickFrom(at);
        if (click.High == 0) {
            std::printf("FAIL: the sound at %.3f s is not a click\n",
                        static_cast<double>(at) / Rate);
            return 1;
        }
        ++clicks;
        std::printf(
            "click %d at %.3f s: %.1f Hz (zero crossings) for %ld samples, then %ld"
            " samples of 25 Hz\n",
            clicks, static_cast<double>(at) / Rate,
            (ZeroCrossings(at, click.High) + 1) * Rate / (2.0 * click.High), click.High, click.Low);
        at += click.High + click.Low;
    }
    if (clicks != wanted) {
        std::printf("FAIL: %d clicks, not %d\n", clicks, wanted);
        return 1;
    }
    return 0;
}
