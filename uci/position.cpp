#include "uci/position.h"

#include <iterator>

#include "book/book.h"
#include "record/game_move.h"
#include "rules/fen.h"
#include "rules/make_move.h"
#include "rules/move_entry.h"
#include "rules/notation.h"
#include "uci/uci_loop.h"

namespace uci {

bool PositionValid = true;
std::vector<std::string> PositionWords;

namespace {

// "e7e8q" to the move entry's "E7E8D"; empty when the word is no UCI move.
std::string MoveText(const std::string& word) {
    if (word.size() < 4 || word.size() > 5) {
        return {};
    }
    std::string text = word.substr(0, 4);
    for (int i = 0; i < 4; i += 2) {
        if (text[i] < 'a' || text[i] > 'h' || text[i + 1] < '1' || text[i + 1] > '8') {
            return {};
        }
        text[i] = static_cast<char>(text[i] - 'a' + 'A');
    }
    if (word.size() == 5) {
        const char* letters = "qnbr";
        const char* german = "DSLT";
        for (int i = 0; i < 4; ++i) {
            if (word[4] == letters[i]) {
                return text + german[i];
            }
        }
        return {};
    }
    return text;
}

// Plays one UCI move as a game move; 1 played, 0 refused (the state may then be changed).
int PlayUciMove(const std::string& word) {
    const std::string text = MoveText(word);
    if (record::PlayMoveText(text) == 0) {
        return 0;
    }
    // Move entry also takes the squares in reverse order and a queen for a missing letter.
    const rules::Move& played = rules::GameRecord[rules::HistoryIndex];
    if (UciMoveName(played) != word) {
        return 0;
    }
    rules::RootSide = rules::SideToMove;
    rules::ReplayEnd = rules::HistoryIndex;
    return 1;
}

const char* FenFaultText(rules::FenFault fault) {
    static const char* const texts[] = {
        "",
        "expected 4 to 6 fields",
        "the placement is not 8 ranks of 8 squares",
        "each side needs exactly one king",
        "a pawn on the first or last rank",
        "more pieces than a game can have",
        "bad side to move",
        "bad castling rights",
        "castling rights the pieces do not allow",
        "bad en-passant square",
        "bad half-move clock",
        "bad move number",
        "the side not to move is in check",
        "a check by these pieces that no move gives",
    };
    static_assert(std::size(texts) == static_cast<std::size_t>(rules::FenFault::Count));
    return texts[static_cast<int>(fault)];
}

// A position of the game being set up that a long game can start again from: its FEN and the
// index of the move word that follows it.
struct RestartPoint {
    std::string Fen;
    std::size_t Next = 0;
};

// The record keeps room for the search and for what the draw rules look back on; the count of
// half-moves since a pawn move or capture stays far from its wrap at 256.
inline constexpr int RestartAt = rules::GameRecordSize - 100;
inline constexpr int RestartCount = 200;
inline constexpr std::size_t RestartSpan = 100;  // half-moves after which a restart point moves on

// The game again from the restart point: its position, then the moves since it.
int Restart(const RestartPoint& point, const std::vector<std::string>& moves, std::size_t end) {
    rules::FenPosition fen;
    const std::int32_t halfMoves = rules::HalfMoveClock();
    StartGame();
    if (rules::ParseFenText(point.Fen, fen) != rules::FenFault::FenOk) {
        return 0;
    }
    fen.HalfMoves = halfMoves - static_cast<std::int32_t>(end - point.Next);
    rules::SetFenPosition(fen);
    book::OutOfBook = true;
    for (std::size_t i = point.Next; i < end; ++i) {
        if (PlayUciMove(moves[i]) == 0) {
            return 0;
        }
    }
    return 1;
}

// Sets the start and plays the moves; an empty result means done, else the error. A game
// longer than the record starts again from a recent position on the way.
std::string ApplyPosition(const rules::FenPosition* fen, const std::vector<std::string>& moves) {
    StartGame();
    if (fen != nullptr) {
        rules::SetFenPosition(*fen);
        // The book's lines start from the initial position, not from this one.
        book::OutOfBook = true;
        if (rules::OpponentInCheck()) {
            return std::string("bad FEN: ") + FenFaultText(rules::FenFault::OpponentInCheck);
        }
    }
    RestartPoint point{rules::CurrentFen(), 0};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const bool full =
            rules::HistoryIndex >= RestartAt || rules::ReversibleCount >= RestartCount;
        if (full && Restart(point, moves, i) == 0) {
            return "game cannot be set up again before move '" + moves[i] + "'";
        }
        if (PlayUciMove(moves[i]) == 0) {
            return "illegal move '" + moves[i] + "'";
        }
        if (rules::ReversibleHistory[rules::HistoryIndex] == 0 ||
            i + 1 - point.Next >= RestartSpan) {
            point = {rules::CurrentFen(), i + 1};
        }
    }
    return {};
}

// The position of a "position" line; an empty result means set, else the error.
std::string SetPosition(const std::vector<std::string>& words) {
    std::size_t next = 2;
    rules::FenPosition fen;
    bool fromFen = false;
    if (words.size() >= 2 && words[1] == "fen") {
        std::vector<std::string> fields;
        while (next < words.size() && words[next] != "moves") {
            fields.push_back(words[next++]);
        }
        const rules::FenFault fault = rules::ParseFen(fields, fen);
        if (fault != rules::FenFault::FenOk) {
            return std::string("bad FEN: ") + FenFaultText(fault);
        }
        fromFen = true;
    } else if (words.size() < 2 || words[1] != "startpos") {
        return "position needs startpos or fen";
    }
    if (next < words.size() && words[next] != "moves") {
        return "unexpected '" + words[next] + "' after startpos";
    }
    std::vector<std::string> moves;
    for (std::size_t i = next + 1; i < words.size(); ++i) {
        if (MoveText(words[i]).empty()) {
            return "bad move '" + words[i] + "'";
        }
        moves.push_back(words[i]);
    }
    return ApplyPosition(fromFen ? &fen : nullptr, moves);
}

}  // namespace

void StartGame() {
    record::StartNewGame();
    PositionValid = true;
    PositionWords.clear();
}

void RestorePosition() {
    if (!PositionValid) {
        return;
    }
    const std::vector<std::string> words = PositionWords;
    if (words.empty()) {
        StartGame();
    } else {
        PositionCommand(words);
    }
}

std::string UciMoveName(const rules::Move& move) {
    std::string name = rules::SquareName(move.From, true) + rules::SquareName(move.To, true);
    if (move.Promotion >= rules::Rook && move.Promotion <= rules::Queen) {
        name += " rbnq"[move.Promotion - 1];
    }
    return name;
}

void PositionCommand(const std::vector<std::string>& words) {
    const std::string error = SetPosition(words);
    if (!error.empty()) {
        StartGame();
        PositionValid = false;
        ReplyError("no position until a valid one: " + error);
        return;
    }
    PositionWords = words;
}

int RefuseWithoutPosition(const std::string& what) {
    if (PositionValid) {
        return 0;
    }
    ReplyError(what + ": no position, the last position line was refused");
    return 1;
}

void ShowPositionCommand(const std::vector<std::string>& words) {
    if (words.size() > 1) {
        ReplyError("unexpected '" + words[1] + "' after d");
        return;
    }
    if (RefuseWithoutPosition("d") == 1) {
        return;
    }
    for (int rank = 8; rank >= 1; --rank) {
        Reply(rules::BoardRow(rank));
    }
    Reply("Fen: " + rules::CurrentFen());
}

}  // namespace uci
