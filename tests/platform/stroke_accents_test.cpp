// The title's stroke font has no accents: an accented vowel, as the pseudo-language writes them,
// is drawn as its letter, not as the question mark of a letter the font lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/surface.h"

namespace {

std::vector<std::uint8_t> Drawn(const std::string& text) {
    platform::HeadlessReset();
    platform::SetColor(platform::White);
    platform::SetTextStyle(platform::TriplexFont, 4);
    platform::SetTextJustify(platform::LeftText, platform::CenterText);
    platform::OutTextXY(100, 100, text);
    return {&platform::Pixels[0][0], &platform::Pixels[0][0] + sizeof platform::Pixels};
}

TEST(StrokeAccents, AnAccentedVowelIsDrawnAsItsLetter) {
    struct Case {
        const char* Accented;  // code page 437
        const char* Letter;
    };
    const Case cases[] = {{"x\x85", "xa"}, {"x\x82", "xe"}, {"x\x8B", "xi"}, {"x\x93", "xo"},
                          {"x\x97", "xu"}, {"x\x98", "xy"}, {"x\x8F", "xA"}, {"x\x90", "xE"}};
    platform::UseHeadless();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Letter);
        EXPECT_TRUE(Drawn(c.Accented) == Drawn(c.Letter));
        EXPECT_EQ(platform::TextWidth(c.Letter), platform::TextWidth(c.Accented));
    }
}

}  // namespace
