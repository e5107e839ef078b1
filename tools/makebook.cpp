// makebook: a book file from a text of variation lines, or the text back from a book file.
//   makebook LINES.txt BOOK.fbk     every line checked by playing it from the initial position
//   makebook -t BOOK.fbk [LINES.txt]
//   makebook -e DEPTH [-j N]        "BEWERTE" at that fixed depth on gesamt.fbk here, in N
//                                   worker processes (all processors by default)
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "book/book_text.h"
#include "devices/sound.h"
#include "engine/level.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/surface.h"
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

int Fail(const std::string& what, const std::string& path) {
    std::cerr << "makebook: " << what << " " << path << "\n";
    return 1;
}

// A refused line is named and left out; the book holds the others, and the exit code says
// that not every line went in.
int MakeBook(const std::string& textPath, const std::string& bookPath) {
    std::string text;
    if (platform::ReadWholeFile(textPath, text) == 0) {
        return Fail("cannot read", textPath);
    }
    std::istringstream in(text);
    std::vector<book::BookRecord> records;
    std::vector<std::string> errors;
    const int clean = book::ReadVariationText(in, records, errors);
    for (const std::string& error : errors) {
        std::cerr << textPath << ": " << error << "\n";
    }
    if (records.size() > static_cast<std::size_t>(book::MaxBookRecords)) {
        return Fail("nothing written to", bookPath);
    }
    if (book::WriteBookFile(bookPath, records) == 0) {
        return Fail("cannot write (any old file is kept)", bookPath);
    }
    std::cout << bookPath << ": " << records.size() << " lines";
    if (clean == 0) {
        std::cout << ", " << errors.size() << " refused";
    }
    std::cout << "\n";
    return clean == 1 ? 0 : 1;
}

// Standard output is checked to the end: a full disk behind it is an error, not a success.
int WriteText(const std::string& bookPath, const std::string& textPath) {
    std::ostringstream out;
    if (book::WriteVariationText(bookPath, out) == 0) {
        return Fail("cannot read", bookPath);
    }
    if (!textPath.empty()) {
        return platform::ReplaceFile(textPath, out.str()) == 1
                   ? 0
                   : Fail("cannot write (any old file is kept)", textPath);
    }
    const std::string bytes = out.str();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (!written || std::fflush(stdout) != 0 || std::fclose(stdout) != 0) {
        return Fail("cannot write", "standard output");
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
    std::FILE* evaluated = platform::OpenUserFile("gesamt.fbk", "r+b");
    if (evaluated == nullptr) {
        return Fail("cannot open for evaluation", "gesamt.fbk");
    }
    std::fclose(evaluated);
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = static_cast<std::int16_t>(depth);
    screen::InfoOn = false;
    const int complete =
        workers == 1 ? shell::EvaluateBookFile() : shell::EvaluateBookFileInWorkers(workers);
    if (complete == 0) {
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
    platform::ScreenShown = false;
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
