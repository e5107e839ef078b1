// The tools in the language ROCHADIX_LANG chooses: their messages and usage texts come from the
// catalogue (English reads as the tools always have, the pseudo-language shows every one looked
// up), and rochadix-analyse writes its comments for people in English.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "tests/platform/built_program.h"
#include "tests/platform/scratch_directory.h"

namespace {

class EnglishTools : public ScratchDirectory {
   protected:
    // The exit code of TOOL with ARGUMENTS in LANGUAGE ("" for none chosen); its standard
    // output in out.txt, its standard error in err.txt.
    int Run(const std::string& language, const std::string& tool,
            const std::string& arguments) const {
        const std::string chosen = language.empty() ? "" : "ROCHADIX_LANG=" + language + " ";
        // The catalogues stand beside the test binary, as the tools do.
        return RunHere("env -u ROCHADIX_LANG " + chosen + "ROCHADIX_DATA='" + BuiltProgram("") +
                       "' ROCHADIX_VIDEO=headless '" + BuiltProgram("tools/" + tool) + "' " +
                       arguments + " >out.txt 2>err.txt");
    }
};

struct ToolMessage {
    const char* Tool;
    const char* Arguments;
    int Exit;
    const char* Said;   // on standard error with no language chosen, and in English
    const char* Value;  // filled into the message, the same in every language ("": none)
};

const ToolMessage Messages[] = {
    {"makebook", "", 2, "usage: makebook LINES.txt BOOK.fbk\n", ""},
    {"makebook", "lines.txt out.fbk", 1, "makebook: cannot read lines.txt\n", "lines.txt"},
    {"makebook", "-e 3", 1, "makebook: cannot open for evaluation gesamt.fbk\n", "gesamt.fbk"},
    {"rochadix-analyse", "--depth", 2, "usage: rochadix-analyse FILE.pgn [N]", ""},
    {"rochadix-analyse", "gone.pgn", 1, "rochadix-analyse: cannot read gone.pgn\n", "gone.pgn"},
    {"rochadix-analyse", "empty.pgn", 1, "rochadix-analyse: no game in empty.pgn\n", "empty.pgn"},
    {"makepieces", "", 2, "usage: makepieces SOURCE_DIR OUTPUT\n", ""},
    {"makepieces", "nowhere out.vga", 1, "makepieces: nowhere/legend.txt: cannot be read\n",
     "nowhere/legend.txt"},
};

TEST_F(EnglishTools, MessagesComeFromTheCatalogue) {
    Write("empty.pgn", "\n");
    for (const ToolMessage& m : Messages) {
        const std::string what = std::string(m.Tool) + " " + m.Arguments;
        EXPECT_EQ(m.Exit, Run("", m.Tool, m.Arguments)) << what;
        const std::string german = Read("err.txt");
        EXPECT_EQ(0u, german.find(m.Said)) << what << ": " << german;
        EXPECT_EQ(m.Exit, Run("en", m.Tool, m.Arguments)) << what;
        EXPECT_EQ(german, Read("err.txt")) << what;
        EXPECT_EQ(m.Exit, Run("xx", m.Tool, m.Arguments)) << what;
        const std::string pseudo = Read("err.txt");
        EXPECT_NE(german, pseudo) << what;
        EXPECT_GT(pseudo.size(), german.size()) << what << ": " << pseudo;
        EXPECT_NE(std::string::npos, pseudo.find(m.Value)) << what << ": " << pseudo;
    }
}

TEST_F(EnglishTools, MakebookCountsItsLinesInTheLanguageChosen) {
    Write("lines.txt", "e2e4e7e5 9999\r\ne2e5 9999\r\n");
    for (const char* language : {"", "en"}) {
        EXPECT_EQ(1, Run(language, "makebook", "lines.txt out.fbk"));
        EXPECT_EQ("out.fbk: 1 lines, 1 refused\n", Read("out.txt")) << language;
    }
    EXPECT_EQ(1, Run("xx", "makebook", "lines.txt out.fbk"));
    const std::string pseudo = Read("out.txt");
    EXPECT_NE("out.fbk: 1 lines, 1 refused\n", pseudo);
    EXPECT_NE(std::string::npos, pseudo.find("out.fbk: 1 ")) << pseudo;
}

// The blunder 2... Qg5 gives both sides a loss to average, and the hint comment names a move.
TEST_F(EnglishTools, AnalysisCommentsInEnglish) {
    Write("game.pgn", "[Event \"a\"]\n[Result \"*\"]\n\n1. e4 e5 2. Nf3 Qg5 3. Nxg5 *\n");
    ASSERT_EQ(0, Run("", "rochadix-analyse", "game.pgn --depth 3 -j 2"));
    const std::string german = Read("out.txt");
    EXPECT_NE(std::string::npos, german.find("{Mittlerer Verlust (cp): Weiss ")) << german;
    ASSERT_EQ(0, Run("en", "rochadix-analyse", "game.pgn --depth 3 -j 2"));
    const std::string english = Read("out.txt");
    EXPECT_NE(std::string::npos, english.find("{Average loss (cp): White ")) << english;
    EXPECT_EQ(std::string::npos, english.find("Verlust")) << english;
    EXPECT_NE(std::string::npos, english.find("2... Qg5 $4")) << english;
}

}  // namespace
