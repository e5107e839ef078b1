/*
 * Turns setoption lines into checked settings. SetOptionCommand picks a setter by option name; the
 * setter parses the value and stores it or answers with an error, and a value that does not parse
 * leaves the old setting. Hash goes straight to the engine, while LimitStrength and UciElo reach
 * it only through ApplyStrength, which must run before the think that should obey them.
 */
#include "uci/options.h"

#include <charconv>

#include "engine/ladder.h"
#include "engine/transposition.h"
#include "uci/uci_loop.h"

namespace uci {

bool OwnBook = true;
bool LimitStrength;
std::int16_t UciElo = engine::MostElo;

namespace {

// 1 when the text is a check option's value, with the value in on; 0 otherwise.
int ReadCheck(const std::string& text, bool& on) {
    if (text != "true" && text != "false") {
        return 0;
    }
    on = text == "true";
    return 1;
}

// 1 when the text is a whole number min..max, with it in value; 0 otherwise.
int ReadSpin(const std::string& text, std::int32_t min, std::int32_t max, std::int32_t& value) {
    const char* end = text.data() + text.size();
    // from_chars accepts no leading space or plus sign and reports overflow as an error; rest ==
    // end then refuses trailing text, so "64MB" fails although 64 was read.
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end && value >= min && value <= max ? 1 : 0;
}

std::string SpinRange(std::int32_t min, std::int32_t max) {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

void SetCheckOption(const std::string& name, const std::string& value) {
    bool on = false;
    // The value is checked before the name, so Ponder refuses a bad value although a good one
    // changes nothing.
    if (ReadCheck(value, on) == 0) {
        ReplyError(name + " takes true or false");
    } else if (name == "OwnBook") {
        OwnBook = on;
    } else if (name == "UCI_LimitStrength") {
        LimitStrength = on;
    }
    // "Ponder" tells the GUI that it may send "go ponder"; the engine ponders whenever it is sent.
}

void SetEloOption(const std::string& value) {
    std::int32_t elo = 0;
    if (ReadSpin(value, engine::LeastElo, engine::MostElo, elo) == 0) {
        ReplyError("UCI_Elo takes " + SpinRange(engine::LeastElo, engine::MostElo));
        return;
    }
    UciElo = static_cast<std::int16_t>(elo);
}

void SetHashOption(const std::string& value) {
    std::int32_t megabytes = 0;
    // The engine is asked only once the range holds; a 0 from it gets the same error.
    if (ReadSpin(value, engine::LeastHashMegabytes, engine::MostHashMegabytes, megabytes) == 0 ||
        engine::SetHashSize(megabytes) == 0) {
        ReplyError("Hash takes " +
                   SpinRange(engine::LeastHashMegabytes, engine::MostHashMegabytes) + " (MB)");
    }
}

}  // namespace

void SetOptionCommand(const std::vector<std::string>& words) {
    // In "setoption name Hash value 64" the name is words[2] and the value words[4]; a name or
    // value containing a space makes more words and is refused.
    if (words.size() != 5 || words[1] != "name" || words[3] != "value") {
        ReplyError("setoption name <name> value <value>");
        return;
    }
    const std::string& name = words[2];
    if (name == "OwnBook" || name == "Ponder" || name == "UCI_LimitStrength") {
        SetCheckOption(name, words[4]);
    } else if (name == "UCI_Elo") {
        SetEloOption(words[4]);
    } else if (name == "Hash") {
        SetHashOption(words[4]);
    } else {
        ReplyError("unknown option '" + name + "'");
    }
}

void ApplyStrength() {
    // With the limit off, Strength is 0 whatever UciElo holds.
    engine::Strength = LimitStrength ? UciElo : 0;
    engine::StrengthOnClock = LimitStrength && UciElo == engine::MostElo;
}

// The defaults announced here must agree with ResetOptions, or the GUI shows settings that are not
// in force.
void RegisterOptions() {
    RegisterOptionLine("option name OwnBook type check default true");
    RegisterOptionLine("option name Ponder type check default false");
    RegisterOptionLine("option name Hash type spin default " +
                       std::to_string(engine::DefaultHashMegabytes) + " min " +
                       std::to_string(engine::LeastHashMegabytes) + " max " +
                       std::to_string(engine::MostHashMegabytes));
    RegisterOptionLine("option name UCI_LimitStrength type check default false");
    RegisterOptionLine("option name UCI_Elo type spin default " + std::to_string(engine::MostElo) +
                       " min " + std::to_string(engine::LeastElo) + " max " +
                       std::to_string(engine::MostElo));
}

void ResetOptions() {
    OwnBook = true;
    LimitStrength = false;
    UciElo = engine::MostElo;
    engine::SetHashSize(engine::DefaultHashMegabytes);
}

}  // namespace uci
