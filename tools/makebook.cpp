// makebook: a book file from a text of variation lines, or the text back from a book file.
//   makebook LINES.txt BOOK.fbk     every line checked by playing it from the initial position
//   makebook -t BOOK.fbk [LINES.txt]
//   makebook -e DEPTH [-j N]        "BEWERTE" at that fixed depth on gesamt.fbk here, in N
//                                   worker processes (all processors by default)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "book/book_text.h"
#include "devices/sound.h"
#include "engine/level.h"
#include "platform/headless/headless.h"
#include "platform/workers.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"
#include "shell/book_evaluation.h"
#include "shell/startup.h"

namespace {

constexpr int MaxWorkers = 256;

int Usage() {
    std::cerr << "usage: makebook LINES.txt BOOK.fbk\n"
                 "       makebook -t BOOK.fbk [LINES.txt]\n"
                 "       makebook -e DEPTH [-j WORKERS]\n";
    return 2;
}

int MakeBook(const std::string& textPath, const std::string& bookPath) {
    std::ifstream in(textPath, std::ios::binary);
    if (!in) {
        std::cerr << "makebook: cannot read " << textPath << "\n";
        return 1;
    }
    std::vector<book::BookRecord> records;
    std::vector<std::string> errors;
    if (book::ReadVariationText(in, records, errors) == 0) {
        for (const std::string& error : errors) {
            std::cerr << textPath << ": " << error << "\n";
        }
        return 1;
    }
    if (book::WriteBookFile(bookPath, records) == 0) {
        std::cerr << "makebook: cannot write " << bookPath << "\n";
        std::remove(bookPath.c_str());
        return 1;
    }
    std::cout << bookPath << ": " << records.size() << " lines\n";
    return 0;
}

int WriteText(const std::string& bookPath, const std::string& textPath) {
    std::ofstream file;
    if (!textPath.empty()) {
        file.open(textPath, std::ios::binary);
        if (!file) {
            std::cerr << "makebook: cannot write " << textPath << "\n";
            return 1;
        }
    }
    std::ostream& out = textPath.empty() ? std::cout : file;
    if (book::WriteVariationText(bookPath, out) == 0) {
        std::cerr << "makebook: cannot read " << bookPath << "\n";
        return 1;
    }
    return 0;
}

// Every record of gesamt.fbk still marked 9999 gets the engine's score at a fixed depth; the
// report lines go to gesamt.txt, as the command does in the program. One worker runs the
// command itself; more give the same files.
int EvaluateAtDepth(const std::string& depthText, const std::string& workersText) {
    const int depth = std::atoi(depthText.c_str());
    const int workers =
        workersText.empty() ? platform::ProcessorCount() : std::atoi(workersText.c_str());
    if (depth < 1 || depth > 29 || workers < 1 || workers > MaxWorkers) {
        return Usage();
    }
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = static_cast<std::int16_t>(depth);
    screen::InfoOn = false;
    if (workers == 1) {
        shell::EvaluateBookFile();
        return 0;
    }
    if (shell::EvaluateBookFileInWorkers(workers) == 0) {
        std::cerr << "makebook: not every record was evaluated; run again for the rest\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    platform::UseHeadless();
    platform::HeadlessReset();
    shell::SetSettingDefaults();
    devices::SoundOn = false;
    if (args.size() >= 2 && args[0] == "-t" && args.size() <= 3) {
        return WriteText(args[1], args.size() == 3 ? args[2] : std::string());
    }
    if (args.size() == 2 && args[0] == "-e") {
        return EvaluateAtDepth(args[1], "");
    }
    if (args.size() == 4 && args[0] == "-e" && args[2] == "-j") {
        return EvaluateAtDepth(args[1], args[3]);
    }
    if (args.size() == 2 && args[0] != "-t") {
        return MakeBook(args[0], args[1]);
    }
    return Usage();
}
