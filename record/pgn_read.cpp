#include "record/pgn_read.h"

#include <array>
#include <cctype>
#include <string_view>

namespace record {

namespace {

inline constexpr int EndOfText = -1;
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::string_view Delimiters = "{}()[];";  // each ends a symbol
inline constexpr std::string_view ElapsedCommand = "%emt";
inline constexpr std::string_view ClockCommand = "%clk";
inline constexpr std::size_t CommandLimit = 64;        // characters kept of a [%...] command
inline constexpr std::int32_t PartLimit = 100000;      // digits beyond it are not taken
inline constexpr std::int32_t MinutesLimit = 1000000;  // a reading stops growing here
inline constexpr std::int32_t MostMinutes = 6000;      // a time of at most 100 hours is read

// Whether a byte may be part of a symbol: no white space, no delimiter. A table, because every
// byte of a file passes this test.
constexpr std::array<bool, 256> SymbolCharacters = [] {
    std::array<bool, 256> symbol{};
    for (int c = 0; c < 256; ++c) {
        const bool space = c == ' ' || (c >= '\t' && c <= '\r');
        symbol[static_cast<std::size_t>(c)] =
            !space && Delimiters.find(static_cast<char>(c)) == std::string_view::npos;
    }
    return symbol;
}();

bool IsResult(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

bool IsSymbolCharacter(int c) {
    return c != EndOfText && SymbolCharacters[static_cast<std::size_t>(c)];
}

// "%emt 0:00:05" or "%clk 1:59:30.5", a comment's command: the time in hundredths, or -1.
std::int32_t CommandTime(std::string_view command, bool& clock) {
    clock = command.substr(0, ClockCommand.size()) == ClockCommand;
    if (!clock && command.substr(0, ElapsedCommand.size()) != ElapsedCommand) {
        return -1;
    }
    std::int32_t minutes = 0;
    std::int32_t part = 0;
    bool digits = false;
    for (const char c : command.substr(ClockCommand.size())) {
        if (c >= '0' && c <= '9' && part < PartLimit) {
            part = part * 10 + (c - '0');
            digits = true;
        } else if (c == ':' && minutes < MinutesLimit) {
            minutes = minutes * 60 + part;
            part = 0;
        } else if (c == '.') {
            break;
        } else if (c != ' ') {
            return -1;
        }
    }
    if (!digits || minutes > MostMinutes) {
        return -1;
    }
    return (minutes * 60 + part) * 100;
}

// At least count characters unread in Buffer, unless the text ends first: true when there are.
bool Fill(PgnText& text, std::size_t count) {
    while (text.Buffer.size() - text.At < count) {
        if (text.File == nullptr) {
            return false;
        }
        // The character before At stays: it tells whether At starts a line.
        const std::size_t consumed = text.At > 0 ? text.At - 1 : 0;
        text.Buffer.erase(0, consumed);
        text.At -= consumed;
        text.Consumed += static_cast<std::int64_t>(consumed);
        const std::size_t kept = text.Buffer.size();
        text.Buffer.resize(kept + PgnBufferSize);
        const std::size_t n = std::fread(text.Buffer.data() + kept, 1, PgnBufferSize, text.File);
        text.Buffer.resize(kept + n);
        if (n == 0) {
            text.ReadFailed = std::ferror(text.File) != 0;
            return false;
        }
    }
    return true;
}

int Peek(PgnText& text) {
    if (text.At == text.Buffer.size() && !Fill(text, 1)) {
        return EndOfText;
    }
    return static_cast<unsigned char>(text.Buffer[text.At]);
}

char Before(const PgnText& text) {
    return text.At > 0 ? text.Buffer[text.At - 1] : '\n';
}

void Advance(PgnText& text) {
    ++text.At;
}

// Passes over the characters for which more(c) holds, appending them to kept when given; a
// whole stretch of the buffer at a time, since most of a file goes through here.
template <typename More>
void AdvanceWhile(PgnText& text, More more, std::string* kept) {
    while (Peek(text) != EndOfText) {
        const char* begin = text.Buffer.data() + text.At;
        const char* end = text.Buffer.data() + text.Buffer.size();
        const char* stop = begin;
        while (stop != end && more(static_cast<unsigned char>(*stop))) {
            ++stop;
        }
        if (kept != nullptr) {
            kept->append(begin, stop);
        }
        text.At += static_cast<std::size_t>(stop - begin);
        if (stop != end) {
            return;
        }
    }
}

// A '[' and a letter at the start of a line: a tag section, also where a comment left open
// would swallow it.
bool TagSectionStarts(PgnText& text) {
    return Peek(text) == '[' && Before(text) == '\n' && Fill(text, 2) &&
           std::isalpha(static_cast<unsigned char>(text.Buffer[text.At + 1]));
}

void SkipByteOrderMark(PgnText& text) {
    Fill(text, ByteOrderMark.size());
    if (text.Buffer.compare(0, ByteOrderMark.size(), ByteOrderMark) == 0) {
        text.Buffer.erase(0, ByteOrderMark.size());
        text.Start = static_cast<std::int64_t>(ByteOrderMark.size());
        text.Consumed = text.Start;
    }
}

// One game's worth of the text; Game null passes it over.
struct Reader {
    Reader(PgnText& text, PgnGame* game) : Text(text), Game(game) {}

    PgnText& Text;
    PgnGame* Game;
    bool Open = false;   // the game has a tag, a move or a fault
    bool Moved = false;  // it has a move: a tag section now starts the next game
    int Depth = 0;       // of the variations open here; their moves are passed over
    std::string Token;
    std::string Value;

    void Damaged(PgnDamage damage) {
        Open = true;
        if (Game != nullptr && Game->Damage == PgnDamage::None) {
            Game->Damage = damage;
        }
    }

    void SkipLine() {
        AdvanceWhile(
            Text, [](unsigned char c) { return c != '\n'; }, nullptr);
    }

    void ReadToken() {
        Token.clear();
        AdvanceWhile(
            Text, [](unsigned char c) { return SymbolCharacters[c]; }, &Token);
    }

    // The rest of a tag's line up to its ']'.
    void SkipTagEnd() {
        for (int c = Peek(Text); c != EndOfText && c != '\n'; c = Peek(Text)) {
            Advance(Text);
            if (c == ']') {
                return;
            }
        }
    }

    void SkipBlanks() {
        for (int c = Peek(Text); c == ' ' || c == '\t'; c = Peek(Text)) {
            Advance(Text);
        }
    }

    // After the opening quote: the string into Value with \" and \\ read as their character;
    // false when the line ends first.
    bool ReadString() {
        Value.clear();
        const auto plain = [](unsigned char c) { return c != '"' && c != '\\' && c != '\n'; };
        for (int c = Peek(Text); c != EndOfText && c != '\n'; c = Peek(Text)) {
            if (plain(static_cast<unsigned char>(c))) {
                AdvanceWhile(Text, plain, &Value);
                continue;
            }
            Advance(Text);
            if (c == '"') {
                return true;
            }
            if (c == '\\' && Peek(Text) != EndOfText && Peek(Text) != '\n') {
                c = Peek(Text);
                Advance(Text);
            }
            Value += static_cast<char>(c);
        }
        return false;
    }

    // After '[': a name and a string; a tag without a string is passed over.
    void Tag() {
        SkipBlanks();
        Token.clear();
        for (int c = Peek(Text); IsSymbolCharacter(c) && c != '"'; c = Peek(Text)) {
            Token += static_cast<char>(c);
            Advance(Text);
        }
        SkipBlanks();
        if (Token.empty() || Peek(Text) != '"') {
            SkipTagEnd();
            return;
        }
        Advance(Text);
        if (!ReadString()) {
            Damaged(PgnDamage::OpenTagString);
            return;
        }
        SkipTagEnd();
        Open = true;
        if (Game != nullptr) {
            Game->Tags.emplace_back(Token, Value);
        }
    }

    // After '[' in a comment: a command such as [%emt 0:00:05], the time of the move before.
    void Command() {
        Value.clear();
        for (int c = Peek(Text); c != EndOfText && c != '}' && c != '\n'; c = Peek(Text)) {
            Advance(Text);
            if (c == ']') {
                break;
            }
            if (Value.size() < CommandLimit) {
                Value += static_cast<char>(c);
            }
        }
        bool clock = false;
        const std::int32_t time = CommandTime(Value, clock);
        if (time >= 0 && !Game->MoveTimes.empty()) {
            Game->MoveTimes.back() = time;
            Game->ClockTimes = clock;
        }
    }

    // After '{': up to '}'; the main line's comments carry the times. False when the comment is
    // left open, which a tag section or the end of the text shows.
    bool Comment() {
        const auto plain = [](unsigned char c) { return c != '}' && c != '[' && c != '\n'; };
        for (int c = Peek(Text); c != EndOfText && !TagSectionStarts(Text); c = Peek(Text)) {
            if (plain(static_cast<unsigned char>(c))) {
                AdvanceWhile(Text, plain, nullptr);
                continue;
            }
            Advance(Text);
            if (c == '}') {
                return true;
            }
            if (c == '[' && Depth == 0 && Game != nullptr) {
                Command();
            }
        }
        Damaged(PgnDamage::OpenComment);
        return false;
    }

    void AddMove() {
        Open = true;
        Moved = true;
        if (Game != nullptr) {
            Game->Moves.push_back(Token);
            Game->MoveTimes.push_back(-1);
        }
    }

    // A symbol: a result ends the game (true) and any variation left open; move numbers
    // ("12.", "12...", "12.e4", the "..." of "43. ... Bg7") and NAGs are dropped; anything else
    // of the main line is a move.
    bool Symbol() {
        ReadToken();
        if (IsResult(Token)) {
            if (Depth > 0) {
                Damaged(PgnDamage::OpenVariation);
            }
            return true;
        }
        if (Depth > 0) {
            return false;
        }
        std::size_t digits = 0;
        while (digits < Token.size() && std::isdigit(static_cast<unsigned char>(Token[digits]))) {
            ++digits;
        }
        const bool numbered = digits > 0 && digits < Token.size() && Token[digits] == '.';
        const std::size_t move = Token.find_first_not_of('.', numbered ? digits : 0);
        if (move == std::string::npos) {
            return false;
        }
        Token.erase(0, move);
        const std::string_view token = Token;
        if (token[0] == '$' || token == "e.p." || token == "ep" ||
            Token.find_first_not_of("!?") == std::string::npos) {
            return false;
        }
        AddMove();
        return false;
    }

    // One element of the text: true when it ends the game.
    bool Step(int c) {
        if ((c == '%' && Before(Text) == '\n') || c == ';') {
            SkipLine();
            return false;
        }
        if (IsSymbolCharacter(c)) {
            return Symbol();
        }
        Advance(Text);
        if (c == '[') {
            Tag();
        } else if (c == '{') {
            return !Comment();
        } else if (c == '(') {
            ++Depth;
        } else if (c == ')' && Depth > 0) {
            --Depth;
        }
        return false;
    }

    int Run() {
        for (int c = Peek(Text); c != EndOfText; c = Peek(Text)) {
            // A tag section ends a game that has moves, and the damage of a variation left open.
            if (c == '[' && (Moved || Depth > 0)) {
                if (Depth > 0) {
                    Damaged(PgnDamage::OpenVariation);
                }
                return 1;
            }
            if (Step(c) && Open) {
                return 1;
            }
        }
        if (Depth > 0) {
            Damaged(PgnDamage::OpenVariation);
        }
        return Open ? 1 : 0;
    }
};

}  // namespace

void OpenPgnText(PgnText& text, const std::string& whole) {
    text = PgnText();
    text.Buffer = whole;
    SkipByteOrderMark(text);
}

void OpenPgnFile(PgnText& text, std::FILE* file) {
    text = PgnText();
    text.File = file;
    SkipByteOrderMark(text);
}

std::int64_t PgnPosition(const PgnText& text) {
    return text.Consumed + static_cast<std::int64_t>(text.At);
}

int SeekPgnText(PgnText& text, std::int64_t position) {
    if (text.File == nullptr) {
        text.At = static_cast<std::size_t>(position - text.Consumed);
        return 1;
    }
    // From the character before it, which tells whether the position starts a line.
    const std::int64_t from = position > text.Start ? position - 1 : position;
    if (std::fseek(text.File, static_cast<long>(from), SEEK_SET) != 0) {
        text.ReadFailed = true;
        return 0;
    }
    text.Buffer.clear();
    text.At = 0;
    text.Consumed = from;
    if (from < position && Fill(text, 1)) {
        text.At = 1;
    }
    return text.ReadFailed ? 0 : 1;
}

int ReadPgnGame(PgnText& text, PgnGame& game) {
    game.Tags.clear();
    game.Moves.clear();
    game.MoveTimes.clear();
    game.ClockTimes = false;
    game.Damage = PgnDamage::None;
    Reader reader(text, &game);
    return reader.Run();
}

int SkipPgnGame(PgnText& text) {
    Reader reader(text, nullptr);
    return reader.Run();
}

std::vector<PgnGame> ReadPgnGames(const std::string& text) {
    PgnText source;
    OpenPgnText(source, text);
    std::vector<PgnGame> games;
    for (PgnGame game; ReadPgnGame(source, game) == 1;) {
        games.push_back(game);
    }
    return games;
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
