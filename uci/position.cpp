#include "uci/position.h"

#include <type_traits>

#include "book/book.h"
#include "engine/move_order.h"
#include "record/game_move.h"
#include "rules/fen.h"
#include "rules/make_move.h"
#include "rules/move_entry.h"
#include "rules/notation.h"
#include "uci/uci_loop.h"

namespace uci {

namespace {

template <class T>
void Copy(T& to, const T& from) {
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i) {
            Copy(to[i], from[i]);
        }
    } else {
        to = from;
    }
}

// The game state as it stood before a "position" command, so that a refused one changes nothing.
struct SavedGame {
    rules::BoardArray Board;
    rules::Side SideToMove, RootSide;
    rules::Square WhiteKingSquare, BlackKingSquare;
    std::int16_t TouchCount[99];
    std::int16_t HasCastled[3];
    std::int16_t Ply, HistoryIndex, ReplayEnd, MoveCount;
    std::uint8_t ReversibleCount;
    std::uint8_t ReversibleHistory[rules::HistorySize];
    rules::BoardArray PositionHistory[256];
    bool GameOver, FiftyMoveDraw, RepetitionDraw, RepetitionFound, GameTooLong;
    std::string GameMoveText;
    std::int16_t EpTarget[rules::MaxPly + 1];
    std::int16_t ListStart[rules::MaxPly + 2];
    std::int16_t MaterialBalance[rules::MaxPly + 1];
    std::int16_t NonPawnMaterial[rules::MaxPly + 1];
    std::int16_t ArrivalSquare[rules::MaxPly + 1];
    std::int16_t SliderMobility[rules::MaxPly + 1];
    rules::Move GameRecord[rules::GameRecordSize + 1];
    std::int32_t ClockRecord[rules::GameRecordSize + 1];
    std::int32_t WhiteClockTotal, BlackClockTotal, LastMoveStamp;
    bool OutOfBook;
    std::string CurrentBookLine;
    std::int16_t StartMoveNumber;
    rules::Side StartSide;
    std::string StartFen;
};

SavedGame Saved;

// Copies every field one way: into the saved game (save) or back into the live state.
template <bool save>
void Exchange() {
    auto field = [](auto& saved, auto& live) {
        if constexpr (save) {
            Copy(saved, live);
        } else {
            Copy(live, saved);
        }
    };
    field(Saved.Board, rules::Board);
    field(Saved.SideToMove, rules::SideToMove);
    field(Saved.RootSide, rules::RootSide);
    field(Saved.WhiteKingSquare, rules::WhiteKingSquare);
    field(Saved.BlackKingSquare, rules::BlackKingSquare);
    field(Saved.TouchCount, rules::TouchCount);
    field(Saved.HasCastled, rules::HasCastled);
    field(Saved.Ply, rules::Ply);
    field(Saved.HistoryIndex, rules::HistoryIndex);
    field(Saved.ReplayEnd, rules::ReplayEnd);
    field(Saved.MoveCount, rules::MoveCount);
    field(Saved.ReversibleCount, rules::ReversibleCount);
    field(Saved.ReversibleHistory, rules::ReversibleHistory);
    field(Saved.PositionHistory, rules::PositionHistory);
    field(Saved.GameOver, rules::GameOver);
    field(Saved.FiftyMoveDraw, rules::FiftyMoveDraw);
    field(Saved.RepetitionDraw, rules::RepetitionDraw);
    field(Saved.RepetitionFound, rules::RepetitionFound);
    field(Saved.GameTooLong, rules::GameTooLong);
    field(Saved.GameMoveText, rules::GameMoveText);
    field(Saved.EpTarget, rules::EpTarget);
    field(Saved.ListStart, rules::ListStart);
    field(Saved.MaterialBalance, rules::MaterialBalance);
    field(Saved.NonPawnMaterial, rules::NonPawnMaterial);
    field(Saved.ArrivalSquare, rules::ArrivalSquare);
    field(Saved.SliderMobility, engine::SliderMobility);
    field(Saved.GameRecord, rules::GameRecord);
    field(Saved.ClockRecord, rules::ClockRecord);
    field(Saved.WhiteClockTotal, rules::WhiteClockTotal);
    field(Saved.BlackClockTotal, rules::BlackClockTotal);
    field(Saved.LastMoveStamp, rules::LastMoveStamp);
    field(Saved.OutOfBook, book::OutOfBook);
    field(Saved.CurrentBookLine, book::CurrentBookLine);
    field(Saved.StartMoveNumber, rules::StartMoveNumber);
    field(Saved.StartSide, rules::StartSide);
    field(Saved.StartFen, rules::StartFen);
}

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
    };
    return texts[static_cast<int>(fault)];
}

// Sets the start and plays the moves; an empty result means done, else the error.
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
    for (const std::string& word : moves) {
        if (PlayUciMove(word) == 0) {
            return rules::GameTooLong ? "game too long for move '" + word + "'"
                                      : "illegal move '" + word + "'";
        }
    }
    return {};
}

}  // namespace

void StartGame() {
    record::StartNewGame();
}

std::string UciMoveName(const rules::Move& move) {
    std::string name = rules::SquareName(move.From, true) + rules::SquareName(move.To, true);
    if (move.Promotion >= rules::Rook && move.Promotion <= rules::Queen) {
        name += " rbnq"[move.Promotion - 1];
    }
    return name;
}

void PositionCommand(const std::vector<std::string>& words) {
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
            ReplyError(std::string("bad FEN: ") + FenFaultText(fault));
            return;
        }
        fromFen = true;
    } else if (words.size() < 2 || words[1] != "startpos") {
        ReplyError("position needs startpos or fen");
        return;
    }
    if (next < words.size() && words[next] != "moves") {
        ReplyError("unexpected '" + words[next] + "' after startpos");
        return;
    }
    std::vector<std::string> moves;
    for (std::size_t i = next + 1; i < words.size(); ++i) {
        if (MoveText(words[i]).empty()) {
            ReplyError("bad move '" + words[i] + "'");
            return;
        }
        moves.push_back(words[i]);
    }
    Exchange<true>();
    const std::string error = ApplyPosition(fromFen ? &fen : nullptr, moves);
    if (!error.empty()) {
        Exchange<false>();
        ReplyError(error);
    }
}

void ShowPositionCommand(const std::vector<std::string>& words) {
    if (words.size() > 1) {
        ReplyError("unexpected '" + words[1] + "' after d");
        return;
    }
    for (int rank = 8; rank >= 1; --rank) {
        Reply(rules::BoardRow(rank));
    }
    Reply("Fen: " + rules::CurrentFen());
}

}  // namespace uci
