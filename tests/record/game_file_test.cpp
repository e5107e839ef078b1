// Every game kept in the game file: when it ends, at a new game, at the end of the program.
#include "record/game_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "record/game_load.h"
#include "rules/fen.h"
#include "tests/record/record_session.h"

namespace {

using record_session::Bells;
using record_session::Play;

// The helpers look at the file on disk and not at the game in memory, so each test checks what a
// later run of the program would find there.
class GameFile : public record_session::GameFileScratch {
   protected:
    // Reads the file again on each call, so a text fetched before a command can be compared with
    // one fetched after it. The result of the read is ignored: where no file has been written yet,
    // the text stays empty.
    static std::string Games() {
        std::string text;
        platform::ReadWholeFile(record::GamesFile, text);
        return text;
    }

    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1)) {
            ++n;
        }
        return n;
    }
};

TEST_F(GameFile, AnEndedGameIsWrittenOnceInExportFormat) {
    // The fourth half-move is mate, and the file is read without any further command, so the end
    // of the game alone must have caused the write.
    Play("f2f3\re7e5\rg2g4\rd8h4\r");
    const std::string games = Games();
    EXPECT_EQ(0u, games.find("[Event \"Rochadix\"]\n[Site \"?\"]\n[Date \"")) << games;
    EXPECT_NE(std::string::npos, games.find("[Round \"-\"]\n[White \"")) << games;
    EXPECT_NE(std::string::npos, games.find("[Result \"0-1\"]\n[PlyCount \"4\"]\n")) << games;
    // Black's move repeats its number as "1..." because a comment stands between it and White's
    // move. The pattern breaks off inside the comment of 2. g4, so the time of that move is left
    // open.
    EXPECT_NE(std::string::npos,
              games.find("\n\n1. f3 {[%emt 0:00:00]} 1... e5 {[%emt 0:00:00]} 2. g4 {[%emt "))
        << games;
    EXPECT_NE(std::string::npos, games.find(" 2... Qh4#")) << games;
    // "} 0-1\n\n" is 7 characters long. Found at size - 7, it is the very end of the file, with
    // one blank line to part it from the next game.
    EXPECT_EQ(games.size() - 7, games.rfind("} 0-1\n\n")) << games;
    // A new game also writes the game before it; one already written at its end must not be added
    // again.
    Play("an\r");
    EXPECT_EQ(games, Games());
}

TEST_F(GameFile, ADrawNamesItsRule) {
    // The ninth half-move brings the knight to f3 for the third time and ends the game. The tenth
    // is typed into a finished game, and the file must still close with the draw.
    Play("g1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\rf3g1\rf6g8\rg1f3\rg8f6\r");
    const std::string games = Games();
    EXPECT_NE(std::string::npos, games.find("[Result \"1/2-1/2\"]\n")) << games;
    EXPECT_NE(std::string::npos, games.find("[Termination \"normal\"]\n")) << games;
    const std::string end = "{3xStellungswiederholung} 1/2-1/2\n\n";
    EXPECT_EQ(games.size() - end.size(), games.rfind(end)) << games;
}

TEST_F(GameFile, OpenGamesAreWrittenAtANewGameAndAtTheEnd) {
    // A game without moves is not worth an entry, so this leaves the file empty.
    Play("an\r");
    EXPECT_EQ("", Games());
    Play("e2e4\re7e5\ran\rd2d4\r");
    EXPECT_EQ(1, Count(Games(), "[Result \"*\"]"));
    // The second call finds the game already kept: the count is 2 afterwards, one game from "an"
    // and one from here.
    record::KeepGame();
    record::KeepGame();
    const std::string games = Games();
    EXPECT_EQ(2, Count(games, "[Event "));
    EXPECT_NE(std::string::npos, games.find("1. d4 {[%emt 0:00:00]} *\n")) << games;
}

TEST_F(GameFile, ATakeBackAndNewMovesMakeANewGame) {
    Play("f2f3\re7e5\rg2g4\rd8h4\r");
    // What is left after two take-backs is the beginning of a game already in the file, so the new
    // game adds nothing.
    Play("zu\rzu\ran\r");
    EXPECT_EQ(1, Count(Games(), "[Event "));
    // After "AN" the same moves are a game of their own.
    Play("f2f3\re7e5\rg2g4\rd8h4\rzu\rzu\rg2g3\ren\r");
    const std::string games = Games();
    EXPECT_EQ(3, Count(games, "[Event "));
    EXPECT_EQ(1, Count(games, "[Result \"*\"]"));
    EXPECT_NE(std::string::npos, games.find("1... e5 {[%emt 0:00:00]} 2. g3 {")) << games;
}

TEST_F(GameFile, AFailedWriteKeepsTheGameAndSaysSo) {
    const std::string good = record::GamesFile;
    // The directory does not exist, so opening the file for writing fails.
    record::GamesFile = (dir_ / "missing" / "partien.pgn").string();
    Play("e2e4\ran\r");
    EXPECT_EQ(1, Bells());
    EXPECT_EQ(1, rules::HistoryIndex);
    EXPECT_EQ(0u,
              screen_test::ReadField(screen::MessageField, 60).find("Partie nicht gespeichert: "));
    // Quitting is held back in the same way as the new game, since either would lose the unsaved
    // moves.
    Play("en\r");
    EXPECT_FALSE(shell::QuitRequested);
    // Once the path can be written again, the same command keeps the game and clears the board.
    record::GamesFile = good;
    Play("an\r");
    EXPECT_EQ(0, rules::HistoryIndex);
    EXPECT_EQ(1, Count(Games(), "1. e4 {[%emt 0:00:00]} *"));
}

// pgn-extract reads every game without a word and replays it to the position on the board.
TEST_F(GameFile, AnotherProgramReadsTheGameToTheSamePosition) {
    const char* tool = "/usr/games/pgn-extract";
    if (!std::filesystem::exists(tool)) {
        GTEST_SKIP() << "pgn-extract is not installed";
    }
    // The moves take in an en passant capture (e5f6), a promotion typed without a piece (g7h8) and
    // castling on both wings, the places where two programs most easily disagree.
    Play(
        "e2e4\rd7d5\re4e5\rf7f5\re5f6\rg8h6\rf6g7\rb8c6\rg7h8\rc8e6\rg1f3\rd8d6\rf1e2\re8c8\r"
        "e1g1\rd6d2\r");
    const std::string fen = rules::CurrentFen();
    record::KeepGame();
    // The second game starts from a set-up position with Black to move, so the other program must
    // take the start from the FEN tag and not from the usual array.
    ASSERT_EQ(1, record::LoadFen("4k3/8/8/8/8/8/8/R3K2R b KQ - 0 30"));
    Play("e8d7\re1c1\rd7c7\rd1d8\r");
    const std::string setUpFen = rules::CurrentFen();
    record::KeepGame();
    const std::filesystem::path out = dir_ / "out.pgn";
    const std::filesystem::path log = dir_ / "log.txt";
    // -s silences the progress report and -F adds the FEN of the final position as a comment. Both
    // output streams go to the log, so a complaint about either game makes it non-empty.
    const std::string command = std::string(tool) + " -s -F -o " + out.string() + " " +
                                record::GamesFile + " > " + log.string() + " 2>&1";
    ASSERT_EQ(0, std::system(command.c_str()));
    std::string said;
    platform::ReadWholeFile(log.string(), said);
    EXPECT_EQ("", said);
    std::string replayed;
    platform::ReadWholeFile(out.string(), replayed);
    EXPECT_NE(std::string::npos, replayed.find("{ \"" + fen + "\" }")) << replayed << fen;
    EXPECT_NE(std::string::npos, replayed.find("{ \"" + setUpFen + "\" }")) << replayed;
}

}  // namespace
