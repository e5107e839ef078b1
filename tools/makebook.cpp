// makebook: a book file from a text of variation lines, or the text back from a book file.
//   makebook LINES.txt BOOK.fbk     every line checked by playing it from the initial position
//   makebook -t BOOK.fbk [LINES.txt]
//   makebook -e DEPTH [-j N]        "BEWERTE" at that fixed depth on gesamt.fbk here, in N
//                                   worker processes (all processors by default)
//   makebook -e DEPTH --shard K/N [-j N] -o SHARD.res    one share of it, into a result file
//   makebook --merge SHARD.res...   all shares into gesamt.fbk and gesamt.txt
//   makebook --verify SHARD.res --sample P [-j N]       P of a share's records evaluated again
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "book/book_text.h"
#include "devices/sound.h"
#include "engine/level.h"
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/surface.h"
#include "platform/text_catalog.h"
#include "platform/workers.h"
#include "rules/game_state.h"
#include "screen/info_panels.h"
#include "shell/book_evaluation.h"
#include "shell/book_shard.h"
#include "shell/startup.h"

namespace {

constexpr int MaxWorkers = 256;
constexpr int MaxDepth = 29;  // from 30 on the level means a time per move

inline constexpr char UsageText[] = N_(
    // TRANSLATORS: the program's name and the options (-t, -e, -j, --shard, -o, --merge,
    // --verify, --sample) stay as they are; the words in capitals name what is given
    "usage: makebook LINES.txt BOOK.fbk\n"
    "       makebook -t BOOK.fbk [LINES.txt]\n"
    "       makebook -e DEPTH [-j WORKERS] [--shard K/N -o SHARD.res]\n"
    "       makebook --merge SHARD.res...\n"
    "       makebook --verify SHARD.res --sample P [-j WORKERS]\n");
// TRANSLATORS: %s is a file's name
inline constexpr char CannotReadText[] = N_("cannot read %s");
// TRANSLATORS: %s is a file's name, or "standard output"
inline constexpr char CannotWriteText[] = N_("cannot write %s");
inline constexpr char CannotReplaceText[] = N_("cannot write (any old file is kept) %s");
// TRANSLATORS: the book file's name and the number of lines in it
inline constexpr char LinesText[] = N_("%s: %zu lines");
// TRANSLATORS: the book file's name, the lines in it, the lines left out
inline constexpr char LinesRefusedText[] = N_("%s: %zu lines, %zu refused");

int Usage() {
    std::cerr << platform::Tr(UsageText);
    return 2;
}

// FORMAT's %s is the file's name.
int Fail(const char* format, const std::string& path) {
    std::cerr << "makebook: " << platform::Format(platform::Tr(format), path.c_str()) << "\n";
    return 1;
}

// A refused line is named and left out; the book holds the others, and the exit code says
// that not every line went in.
int MakeBook(const std::string& textPath, const std::string& bookPath) {
    std::string text;
    if (platform::ReadWholeFile(textPath, text) == 0) {
        return Fail(CannotReadText, textPath);
    }
    std::istringstream in(text);
    std::vector<book::BookRecord> records;
    std::vector<std::string> errors;
    const int clean = book::ReadVariationText(in, records, errors);
    for (const std::string& error : errors) {
        std::cerr << textPath << ": " << error << "\n";
    }
    if (records.size() > static_cast<std::size_t>(book::MaxBookRecords)) {
        // TRANSLATORS: %s is the book file's name
        return Fail(N_("nothing written to %s"), bookPath);
    }
    if (book::WriteBookFile(bookPath, records) == 0) {
        return Fail(CannotReplaceText, bookPath);
    }
    const std::string made =
        clean == 1 ? platform::Format(platform::Tr(LinesText), bookPath.c_str(), records.size())
                   : platform::Format(platform::Tr(LinesRefusedText), bookPath.c_str(),
                                      records.size(), errors.size());
    std::cout << made << "\n";
    return clean == 1 ? 0 : 1;
}

// Standard output is checked to the end: a full disk behind it is an error, not a success.
int WriteText(const std::string& bookPath, const std::string& textPath) {
    std::ostringstream out;
    if (book::WriteVariationText(bookPath, out) == 0) {
        return Fail(CannotReadText, bookPath);
    }
    if (!textPath.empty()) {
        return platform::ReplaceFile(textPath, out.str()) == 1 ? 0
                                                               : Fail(CannotReplaceText, textPath);
    }
    const std::string bytes = out.str();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (!written || std::fflush(stdout) != 0 || std::fclose(stdout) != 0) {
        return Fail(CannotWriteText, platform::Tr("standard output"));
    }
    return 0;
}

// The options after -e DEPTH or --verify SHARD.res, each given at most once.
struct Options {
    std::string Workers;
    std::string Shard;
    std::string Output;
    std::string Sample;
};

// "-j 4 -o x.res": every word a known option followed by its value.
bool ReadOptions(const std::vector<std::string>& args, std::size_t from, const std::string& known,
                 Options& options) {
    for (std::size_t k = from; k < args.size(); k += 2) {
        std::string* value = args[k] == "-j"         ? &options.Workers
                             : args[k] == "--shard"  ? &options.Shard
                             : args[k] == "-o"       ? &options.Output
                             : args[k] == "--sample" ? &options.Sample
                                                     : nullptr;
        if (value == nullptr || known.find(" " + args[k] + " ") == std::string::npos ||
            k + 1 >= args.size() || !value->empty() || args[k + 1].empty()) {
            return false;
        }
        *value = args[k + 1];
    }
    return true;
}

// A whole decimal number from low to high.
bool ReadNumber(const std::string& text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && last == end && value >= low && value <= high;
}

bool ReadWorkers(const std::string& text, int& workers) {
    if (text.empty()) {
        workers = platform::ProcessorCount();
        return true;
    }
    return ReadNumber(text, 1, MaxWorkers, workers);
}

// Each line of a fault, as makebook's message.
int Say(const std::string& fault) {
    std::istringstream lines(fault);
    for (std::string line; std::getline(lines, line);) {
        std::cerr << "makebook: " << line << "\n";
    }
    return 1;
}

void UseFixedDepth(int depth) {
    engine::LevelMode = engine::LevelFixedDepth;
    engine::SearchDepth = static_cast<std::int16_t>(depth);
    screen::InfoOn = false;
}

// Shard K of N of gesamt.fbk's waiting records into a result file; gesamt.fbk is only read.
int EvaluateShard(int depth, int workers, const Options& options) {
    const std::size_t slash = options.Shard.find('/');
    int index = 0;
    int count = 0;
    if (slash == std::string::npos ||
        !ReadNumber(options.Shard.substr(slash + 1), 1, shell::MaxShardCount, count) ||
        !ReadNumber(options.Shard.substr(0, slash), 1, count, index) || options.Output.empty()) {
        return Usage();
    }
    UseFixedDepth(depth);
    std::string fault;
    return shell::EvaluateShard(index, count, workers, options.Output, fault) == 1 ? 0 : Say(fault);
}

// Every record of gesamt.fbk still marked 9999 gets the engine's score at a fixed depth; the
// report lines go to gesamt.txt, as the command does in the program. One worker runs the
// command itself; more give the same files.
int EvaluateAtDepth(const std::vector<std::string>& args) {
    Options options;
    int depth = 0;
    int workers = 0;
    if (!ReadOptions(args, 2, " -j --shard -o ", options) ||
        !ReadNumber(args[1], 1, MaxDepth, depth) || !ReadWorkers(options.Workers, workers) ||
        options.Shard.empty() != options.Output.empty()) {
        return Usage();
    }
    if (!options.Shard.empty()) {
        return EvaluateShard(depth, workers, options);
    }
    std::FILE* evaluated = platform::OpenUserFile("gesamt.fbk", "r+b");
    if (evaluated == nullptr) {
        // TRANSLATORS: %s is the book file's name
        return Fail(N_("cannot open for evaluation %s"), "gesamt.fbk");
    }
    std::fclose(evaluated);
    UseFixedDepth(depth);
    const int complete =
        workers == 1 ? shell::EvaluateBookFile() : shell::EvaluateBookFileInWorkers(workers);
    if (complete == 0) {
        std::cerr << "makebook: "
                  << platform::Tr("not every record was evaluated; run again for the rest") << "\n";
        return 1;
    }
    return 0;
}

int Merge(const std::vector<std::string>& args) {
    screen::InfoOn = false;
    std::string fault;
    const std::vector<std::string> paths(args.begin() + 1, args.end());
    return shell::MergeShards(paths, fault) == 1 ? 0 : Say(fault);
}

int Verify(const std::vector<std::string>& args) {
    Options options;
    int sample = 0;
    int workers = 0;
    if (!ReadOptions(args, 2, " --sample -j ", options) ||
        !ReadNumber(options.Sample, 1, std::numeric_limits<int>::max(), sample) ||
        !ReadWorkers(options.Workers, workers)) {
        return Usage();
    }
    screen::InfoOn = false;
    std::string report;
    if (shell::VerifyShard(args[1], sample, workers, report) == 0) {
        return Say(report);
    }
    std::cout << report << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    platform::ChooseStartLanguage();
    platform::UseHeadless();
    platform::HeadlessReset();
    platform::ScreenShown = false;
    shell::SetSettingDefaults();
    devices::SoundOn = false;
    if (args.size() >= 2 && args[0] == "-t" && args.size() <= 3) {
        return WriteText(args[1], args.size() == 3 ? args[2] : std::string());
    }
    if (args.size() >= 2 && args[0] == "-e") {
        return EvaluateAtDepth(args);
    }
    if (args.size() >= 2 && args[0] == "--merge") {
        return Merge(args);
    }
    if (args.size() >= 2 && args[0] == "--verify") {
        return Verify(args);
    }
    if (args.size() == 2 && args[0] != "-t" && args[0].rfind("--", 0) != 0) {
        return MakeBook(args[0], args[1]);
    }
    return Usage();
}
