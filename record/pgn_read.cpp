#include "record/pgn_read.h"

#include <cctype>

namespace record {

namespace {

bool IsResult(const std::string& token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// "[%emt 0:00:05]" or "[%clk 1:59:30]" in a comment: the time in hundredths, or -1.
std::int32_t CommentTime(const std::string& comment, bool& clock) {
    for (const char* command : {"[%emt", "[%clk"}) {
        const std::size_t at = comment.find(command);
        if (at == std::string::npos) {
            continue;
        }
        std::int32_t seconds = 0;
        std::int32_t part = 0;
        bool digits = false;
        for (std::size_t i = at + 5; i < comment.size() && comment[i] != ']'; ++i) {
            const char c = comment[i];
            if (c >= '0' && c <= '9' && part < 100000) {
                part = part * 10 + (c - '0');
                digits = true;
            } else if (c == ':' && seconds < 1000000) {
                seconds = seconds * 60 + part;
                part = 0;
            } else if (c == '.') {
                break;
            } else if (c != ' ') {
                return -1;
            }
        }
        if (!digits || seconds > 6000) {  // at most 100 hours
            return -1;
        }
        clock = command[3] == 'c';
        return (seconds * 60 + part) * 100;
    }
    return -1;
}

struct Reader {
    explicit Reader(const std::string& text) : Text(text) {}

    const std::string& Text;
    std::size_t At = 0;
    std::vector<PgnGame> Games;
    PgnGame Game;
    bool Open = false;  // Game has a tag or a move

    void Finish() {
        if (Open) {
            Games.push_back(Game);
        }
        Game = PgnGame();
        Open = false;
    }

    // Up to the closing character, nested for variations; the end of the text ends it too.
    std::string Skip(char open, char close) {
        std::string inside;
        int depth = 1;
        while (At < Text.size() && depth > 0) {
            const char c = Text[At++];
            depth += c == open && open != close ? 1 : 0;
            depth -= c == close ? 1 : 0;
            if (depth > 0) {
                inside += c;
            }
        }
        return inside;
    }

    void Tag() {
        const std::string inside = Skip('[', ']');
        if (!Game.Moves.empty()) {
            Finish();
        }
        const std::size_t space = inside.find(' ');
        const std::size_t quote = inside.find('"');
        const std::size_t last = inside.rfind('"');
        if (space == std::string::npos || quote == std::string::npos || last <= quote) {
            return;
        }
        std::string value;
        for (std::size_t i = quote + 1; i < last; ++i) {
            if (inside[i] == '\\' && i + 1 < last) {
                ++i;
            }
            value += inside[i];
        }
        Game.Tags.emplace_back(inside.substr(0, space), value);
        Open = true;
    }

    void Comment() {
        bool clock = false;
        const std::int32_t time = CommentTime(Skip('{', '}'), clock);
        if (time >= 0 && !Game.MoveTimes.empty()) {
            Game.MoveTimes.back() = time;
            Game.ClockTimes = clock;
        }
    }

    // A symbol: move numbers ("12.", "12...", "12.e4") and NAGs are dropped, a result ends the
    // game, anything else is a move.
    void Symbol() {
        std::string token;
        while (At < Text.size() && !std::isspace(static_cast<unsigned char>(Text[At])) &&
               std::string("{}()[];").find(Text[At]) == std::string::npos) {
            token += Text[At++];
        }
        if (IsResult(token)) {
            Finish();
            return;
        }
        std::size_t digits = 0;
        while (digits < token.size() && std::isdigit(static_cast<unsigned char>(token[digits]))) {
            ++digits;
        }
        if (digits > 0 && digits < token.size() && token[digits] == '.') {
            token.erase(0, token.find_first_not_of('.', digits));
            if (token.find_first_not_of('.') == std::string::npos) {
                return;
            }
        }
        if (token.empty() || token[0] == '$' || token == "e.p." || token == "ep" ||
            token.find_first_not_of("!?") == std::string::npos || token == "--") {
            return;
        }
        Game.Moves.push_back(token);
        Game.MoveTimes.push_back(-1);
        Open = true;
    }

    void Run() {
        while (At < Text.size()) {
            const char c = Text[At];
            const bool lineStart = At == 0 || Text[At - 1] == '\n';
            if (c == '%' && lineStart) {
                Skip('\n', '\n');
            } else if (c == ';') {
                Skip('\n', '\n');
            } else if (c == '[') {
                ++At;
                Tag();
            } else if (c == '{') {
                ++At;
                Comment();
            } else if (c == '(') {
                ++At;
                Skip('(', ')');
            } else if (std::isspace(static_cast<unsigned char>(c)) || c == ')' || c == '}' ||
                       c == ']') {
                ++At;
            } else {
                Symbol();
            }
        }
        Finish();
    }
};

}  // namespace

std::vector<PgnGame> ReadPgnGames(const std::string& text) {
    Reader reader(text);
    reader.Run();
    return reader.Games;
}

std::string TagValue(const PgnGame& game, const std::string& name) {
    for (const auto& [tag, value] : game.Tags) {
        if (tag == name) {
            return value;
        }
    }
    return {};
}

}  // namespace record
