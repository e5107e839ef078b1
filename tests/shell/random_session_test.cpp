// Thousands of random keys, clicks, drags and dialogs: the program neither crashes nor hangs,
// and the game stays consistent after every step.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/level.h"
#include "tests/shell/session.h"

namespace {

// Plays one long random session against the real main loop, drawing its choices from a seeded
// mt19937. Each of the 4000 steps sets a shallow level, queues one action, lets shell::MainLoop
// run until the input is used up or the program asks to quit, and then checks the board and the
// command text. The program is started once, before the first step, so position, settings and
// typed text carry over, and a failure at one step can depend on the steps before it.
class RandomPlayer {
   public:
    explicit RandomPlayer(std::uint32_t seed) : Engine(seed) {}

    // Queues one action; most actions end in at most one dispatch.
    void QueueAction() {
        switch (Below(10)) {
            case 0:
                platform::QueueKeys(std::string(1, static_cast<char>(32 + Below(95))));
                break;
            case 1:
                platform::QueueKeys(std::string(1, "\b\r\x1b -+"[Below(6)]));
                break;
            case 2:
                platform::QueueKeys(MoveText() + "\r");
                break;
            case 3:
                platform::QueueKeys(CommandWord() + "\r");
                break;
            case 4:
                platform::QueueKeys(Dialog());
                break;
            case 5:
                // Up to two stray keys precede the letter, so the book dialog also meets digits,
                // Backspace, Enter, x and Esc before an answer.
                platform::QueueKeys(std::string("wb\r") + RandomKeys(2) + "tbsTBS"[Below(6)]);
                break;
            case 6: {
                int x = ClickX(), y = ClickY();
                platform::QueueClick(x, y, 0);
                AnswerTheBookChoice(x, y, x, y);
                break;
            }
            case 7: {
                int x1 = ClickX(), y1 = ClickY(), x2 = ClickX(), y2 = ClickY();
                platform::QueueDrag(x1, y1, x2, y2);
                AnswerTheBookChoice(x1, y1, x2, y2);
                break;
            }
            case 8:
                platform::QueueClick(Below(640), Below(480), 1);
                break;
            default:
                // The leading NUL is built by count because a plain "\0" literal would convert to
                // an empty string and lose the first byte of the pair.
                platform::QueueKeys(std::string(1, '\0') + static_cast<char>(59 + Below(30)));
                break;
        }
    }

   private:
    std::mt19937 Engine;

    // The menu's "wb" row asks for a book letter and waits for it.
    void AnswerTheBookChoice(int x1, int y1, int x2, int y2) {
        // Both ends must lie in the row: a drag released elsewhere gives no command, and the "b"
        // would then be typed into the command field.
        if (shell::InRect(x1, y1, 368, 244, 433, 266) &&
            shell::InRect(x2, y2, 368, 244, 433, 266)) {
            platform::QueueKeys("b");
        }
    }

    int Below(int n) {
        return static_cast<int>(Engine() % static_cast<std::uint32_t>(n));
    }

    std::string Square() {
        return {static_cast<char>('a' + Below(8)), static_cast<char>('1' + Below(8))};
    }

    std::string MoveText() {
        static const char* const Plausible[] = {"e2e4", "d2d4", "g1f3", "b1c3", "e7e5", "d7d5",
                                                "g8f6", "b8c6", "f1c4", "f8c5", "e1g1", "e8g8",
                                                "a2a4", "h7h5", "c2c4", "c7c5"};
        // About half the moves are common opening moves; the others join two random squares, and
        // roughly one in eight of those gets a fifth character.
        if (Below(2) == 0) {
            return Plausible[Below(16)];
        }
        std::string text = Square() + Square();
        if (Below(8) == 0) {
            text.push_back("DSLTX"[Below(5)]);
        }
        return text;
    }

    std::string CommandWord() {
        static const char* const Words[] = {"sp", "an", "bd",  "dr",  "buchan", "buchaus",
                                            "mz", "zu", "ds",  "ton", "info",   "ka",
                                            "as", "en", "SP ", "Ka",  "x"};
        return Words[Below(17)];
    }

    std::string RandomKeys(int most) {
        std::string keys;
        for (int n = Below(most + 1); n > 0; --n) {
            keys.push_back("0123456789\b\rx\x1b"[Below(14)]);
        }
        return keys;
    }

    std::string Dialog() {
        static const char* const Words[] = {"st\r", "fz\r", "dz\r"};
        // Stray digits can join the closing number: 99 followed by 12 reads 9912, too deep for
        // "st". The input then ends inside the dialog.
        return std::string(Words[Below(3)]) + RandomKeys(8) + std::to_string(1 + Below(30)) + "\r";
    }

    // Mostly where something can be clicked: the board, the menu, the buttons, the close box.
    int ClickX() {
        switch (Below(5)) {
            case 0:
            case 1:
                return 17 + Below(328);
            case 2:
                return 368 + Below(66);
            case 3:
                return 444 + Below(192);
            default:
                return Below(640);
        }
    }

    int ClickY() {
        switch (Below(5)) {
            case 0:
            case 1:
                return 42 + Below(328);
            case 2:
                return 28 + Below(356);
            case 3:
                return 346 + Below(13);
            default:
                return Below(480);
        }
    }
};

// A think at a high level would take long; every action starts at depth 1 or 2.
void KeepTheComputerQuick(int depth) {
    // Mode and depth are both set before each action, because a command such as "as" or "st" in an
    // earlier step may have changed either.
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = static_cast<std::int16_t>(depth);
}

TEST(RandomSession, ThousandsOfActionsKeepTheGameConsistent) {
    session::Start();
    RandomPlayer player(20261222);
    for (int step = 0; step < 4000; ++step) {
        KeepTheComputerQuick(1 + step % 2);
        player.QueueAction();
        shell::MainLoop();
        ASSERT_TRUE(shell::QuitRequested || platform::InputExhausted()) << "step " << step;
        ASSERT_TRUE(rules::BoardIsOk()) << "step " << step;
        ASSERT_LE(static_cast<int>(shell::CommandText.size()), shell::MaxCommandLength);
    }
}

}  // namespace
