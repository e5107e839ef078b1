#include "record/printer_log.h"

#include <cstdio>
#include <string>

#include "devices/sound.h"
#include "platform/printer.h"
#include "platform/text_catalog.h"
#include "rules/notation.h"
#include "screen/menu.h"

namespace record {

std::int16_t LineOpen;

namespace {

// The printer's words, in ASCII.
// TRANSLATORS: width 8 to keep the log's columns, in capitals: a half-move went back
inline constexpr char TakenBackText[] = N_("ZURUECK");
// TRANSLATORS: the printer's position line: w for white, then K the king
inline constexpr char WhiteKingText[] = N_("wK");
// TRANSLATORS: the printer's position line: s for black (schwarz), then K the king
inline constexpr char BlackKingText[] = N_("sK");

// A printer that is missing or fails must not stop the game: printing just switches off.
void PrinterFailed() {
    devices::Beep(devices::BeepError);
    screen::PrinterOn = 0;
    screen::DrawMenuItem(screen::PrinterItem);
}

int Send(const std::string& bytes) {
    if (platform::PrinterOpen() == 0 || platform::PrinterWrite(bytes) == 0) {
        PrinterFailed();
        return 0;
    }
    return 1;
}

std::string Number3(int k) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", k);
    return text;
}

int TypeOf(rules::PieceCode p) {
    return p < 0 ? -p : p;
}

// Six characters, seven with a promotion, so the columns of the log line up.
std::string HalfMoveText(const rules::Move& move) {
    if (move.Castling == rules::KingSideCastling) {
        return "  0-0 ";
    }
    if (move.Castling == rules::QueenSideCastling) {
        return " 0-0-0";
    }
    std::string text(1, rules::PieceLettersBlank[TypeOf(rules::Board[move.To])]);
    text += rules::SquareName(move.From, true);
    text += move.Captured != 0 ? "x" : "-";
    text += rules::SquareName(move.To, true);
    if (move.Promotion != 0) {
        text += rules::PieceLettersBlank[move.Promotion];
    }
    return text;
}

std::string PiecesOf(rules::Side side) {
    std::string text;
    for (rules::Square s = 21; s <= 98; ++s) {
        const rules::PieceCode p = rules::Board[s];
        if (p == rules::OffBoard || p * side <= 0 || TypeOf(p) == rules::King) {
            continue;
        }
        text += ',';
        text += rules::PieceLetters[TypeOf(p)];
        text += rules::SquareName(s, false);
    }
    return text;
}

}  // namespace

void PrintMove(const rules::Move& move) {
    if (screen::PrinterOn == 0) {
        return;
    }
    const int k = (rules::HistoryIndex + 1) / 2;
    const bool white = rules::SideToMove == rules::Black;
    std::string text;
    if (white) {
        text = Number3(k) + ".   ";
    } else if (LineOpen == 1) {
        text = "   ";
    } else {
        text = Number3(k) + ".    ... !   \t";
    }
    text += HalfMoveText(move);
    text += white ? "\t" : "\r\n";
    if (Send(text) == 1) {
        LineOpen = white ? 1 : 0;
    }
}

void PrintTakeBack() {
    if (screen::PrinterOn == 0) {
        return;
    }
    if (rules::SideToMove == rules::White) {
        if (Send(std::string("   ") + platform::Tr(TakenBackText) + "\r\n") == 1) {
            LineOpen = 0;
        }
        return;
    }
    const int k = (rules::HistoryIndex + 2) / 2;
    if (Send(Number3(k) + "   " + platform::Tr(TakenBackText) + "!\t") == 1) {
        LineOpen = 1;
    }
}

void PrintPosition() {
    if (screen::PrinterOn == 0) {
        return;
    }
    std::string text = LineOpen == 1 ? "\r\n" : "";
    text += "(";
    text += platform::Tr(WhiteKingText) + rules::SquareName(rules::WhiteKingSquare, false);
    text += PiecesOf(rules::White) + "; ";
    text += platform::Tr(BlackKingText) + rules::SquareName(rules::BlackKingSquare, false);
    text += PiecesOf(rules::Black);
    text += ")\r\n";
    if (Send(text) == 1) {
        LineOpen = 0;
    }
}

void PrinterSwitched() {
    if (screen::PrinterOn == 1 && platform::PrinterOpen() == 0) {
        PrinterFailed();
    }
}

}  // namespace record
