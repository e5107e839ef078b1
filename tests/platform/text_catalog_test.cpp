// Catalogues looked up: gettext's .mo files in both byte orders, broken ones refused, the
// pseudo-language, and the language chosen at start-up.
#include "platform/text_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/mo_file.h"

namespace {

// The build passes in this directory, which holds the small .mo fixtures.
const std::string CatalogDir = ROCHADIX_TEST_CATALOGS;

// The chosen language is global. The variable is removed before the start language is chosen
// again, because that choice reads it, and so the next test begins in German.
class Catalog : public ::testing::Test {
   protected:
    void TearDown() override {
        unsetenv("ROCHADIX_LANG");
        platform::ChooseStartLanguage();
    }
};

TEST_F(Catalog, BothByteOrdersGiveTheTranslationsInCodePage437) {
    for (const char* file : {"little.mo", "big.mo"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(1, platform::LoadCatalogFile(CatalogDir + "/" + file, "en"));
        EXPECT_EQ("en", platform::LanguageCode);
        EXPECT_STREQ("Book off", platform::Tr("Buch aus"));
        // Texts are looked up by their German original in code page 437, and the translation comes
        // back in the same code page.
        EXPECT_STREQ("Moves", platform::Tr("Z\x81ge"));
        EXPECT_STREQ("W\x82i\xE1", platform::Tr("Wei\xE1"));  // "Wéiß"
        EXPECT_STREQ("on", platform::TrC("menu", "an"));
        EXPECT_STREQ("to", platform::Tr("an"));
        // A context without an entry gives back the German text; it does not fall back to "to",
        // the translation without a context.
        EXPECT_STREQ("an", platform::TrC("board", "an"));
        // "men" + "uan" and "menu" + "an" have the same letters, so this fails if context and text
        // are joined without a separator.
        EXPECT_STREQ("uan", platform::TrC("men", "uan"));
        const char* untranslated = "nur Deutsch";
        // This compares pointers: a text without a translation is returned as the very pointer
        // passed in.
        EXPECT_EQ(untranslated, platform::Tr(untranslated));
        // The translation names the file before the game number, while the arguments stay in the
        // order of the German text.
        EXPECT_EQ("File x.pgn has no game 3",
                  platform::Format(platform::Tr("Partie %d fehlt in %s"), 3, "x.pgn"));
        EXPECT_TRUE(platform::EnglishWords());
    }
    ASSERT_EQ(1, platform::ChooseLanguage("de"));
    EXPECT_STREQ("Buch aus", platform::Tr("Buch aus"));
    EXPECT_FALSE(platform::EnglishWords());
}

// The build's own English catalogue, from the sources' marked texts and po/en/, in the tests'
// data directory.
TEST_F(Catalog, TheBuiltEnglishCatalogueIsFoundAmongTheDataFiles) {
    // The other tests load fixtures by path; this one goes by the language code and so also tests
    // the search for the file.
    ASSERT_EQ(1, platform::ChooseLanguage("en"));
    EXPECT_EQ("Language fr: no catalogue x, German chosen",
              platform::Format(platform::Tr("Sprache %s: kein Katalog %s, Deutsch gew\x84hlt"),
                               "fr", "x"));
}

std::string Bytes(const char* file) {
    std::string bytes;
    EXPECT_EQ(1, platform::ReadWholeFile(CatalogDir + "/" + file, bytes));
    return bytes;
}

// Overwrites four bytes in place; the caller must leave room for them from the given offset on.
void PutWord(std::string& bytes, std::size_t at, std::uint32_t word) {
    std::memcpy(&bytes[at], &word, sizeof word);  // the little-endian fixture's byte order
}

TEST_F(Catalog, BrokenFilesAreRefusedWithoutReadingPastTheirEnd) {
    const std::string good = Bytes("little.mo");
    std::vector<platform::MoEntry> entries;
    ASSERT_EQ(1, platform::ReadMoFile(good, entries));
    EXPECT_EQ(7u, entries.size());  // with the header entry
    // Each shorter length is tried, from the empty file to one missing its last byte. A refusal
    // must also empty the list, which still holds the seven entries of the good read when the loop
    // begins.
    for (std::size_t length = 0; length < good.size(); ++length) {
        const std::string cut = good.substr(0, length);
        EXPECT_EQ(0, platform::ReadMoFile(cut, entries)) << length;
        EXPECT_TRUE(entries.empty());
    }
    struct Garble {
        const char* Name;
        std::size_t At;
        std::uint32_t Word;
    };
    // The offsets are those of the .mo header, whose first table starts at 28 in this fixture. A
    // table entry has 8 bytes, so the count 0x20000000 gives 2^32 bytes, which is 0 in 32 bits.
    // The first original is the empty text of the header entry; with length 1 its own zero counts
    // as text, and the byte after it is not zero.
    const Garble garbles[] = {
        {"magic", 0, 0x12345678},
        {"major revision", 4, 0x00020000},
        {"count", 8, 0x20000000},  // its tables' size overflows 32 bits
        {"originals' table", 12, 0xFFFFFFF0},
        {"translations' table", 16, static_cast<std::uint32_t>(good.size())},
        {"first original's length", 28, 0xFFFFFFFF},
        {"first original's offset", 32, 0xFFFFFFFE},
        {"no closing zero", 28, 1},
    };
    for (const Garble& garble : garbles) {
        std::string bytes = good;
        PutWord(bytes, garble.At, garble.Word);
        EXPECT_EQ(0, platform::ReadMoFile(bytes, entries)) << garble.Name;
    }
    const std::string path = ::testing::TempDir() + "rochadix_cut.mo";
    ASSERT_EQ(1, platform::ReplaceFile(path, good.substr(0, good.size() - 1)));
    EXPECT_EQ(0, platform::LoadCatalogFile(path, "en"));
    EXPECT_EQ(0, platform::LoadCatalogFile(path + ".missing", "en"));
    std::remove(path.c_str());
    // After the two failed loads the language is still German and texts come back as they are.
    EXPECT_EQ("de", platform::LanguageCode);
    EXPECT_STREQ("Buch aus", platform::Tr("Buch aus"));
}

TEST_F(Catalog, PseudoTextsAreLongerWithAccentsAndKeepPlaceholders) {
    ASSERT_EQ(1, platform::ChooseLanguage("xx"));
    // "Buch aus" has 8 characters and becomes 12: two brackets, two tildes, and each vowel
    // replaced by an accented one.
    EXPECT_STREQ(
        "[B\x97"
        "ch \x85\x97"
        "s~~]",
        platform::Tr("Buch aus"));
    const char* first = platform::Tr("Partie %d fehlt in %s");
    // The pointers are compared: asking again for the same text gives the same stored string.
    EXPECT_EQ(first, platform::Tr("Partie %d fehlt in %s"));
    // The %d and %s pass through unchanged, so the pseudo text can still be formatted.
    EXPECT_EQ("[P\x85rt\x8B\x82 7 f\x82hlt \x8Bn ab~~~~~~~]", platform::Format(first, 7, "ab"));
    EXPECT_STREQ("[\x85~]", platform::TrC("menu", "a"));
    // An empty text stays empty and gets no brackets.
    EXPECT_STREQ("", platform::Tr(""));
    EXPECT_TRUE(platform::EnglishWords());
    for (const char* german : {"neue Partie", "Remis (50 Z\x81ge-Regel)", "Tiefe [1..30]:"}) {
        // In whole numbers this asks for at least 1.4 times the German length: 12 * 10 = 120
        // against 8 * 14 = 112 for "Buch aus".
        EXPECT_GE(std::strlen(platform::Tr(german)) * 10, std::strlen(german) * 14) << german;
    }
}

TEST_F(Catalog, TheStartLanguageComesFromRochadixLangOnlyAndTheResetReturnsToIt) {
    // Both variables ask for English and must have no effect on the choice.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    platform::ChooseStartLanguage();
    EXPECT_EQ("de", platform::LanguageCode);
    unsetenv("LC_ALL");
    unsetenv("LANG");

    // The code is given in capitals and is taken as "xx".
    setenv("ROCHADIX_LANG", "XX", 1);
    platform::ChooseStartLanguage();
    EXPECT_EQ("xx", platform::LanguageCode);
    ASSERT_EQ(1, platform::ChooseLanguage("de"));
    // The reset goes back to the language chosen at start-up, not to German as such.
    platform::ResetLanguage();
    EXPECT_EQ("xx", platform::LanguageCode);

    struct Refused {
        const char* Code;
        const char* Said;
    };
    // The message goes to the terminal in UTF-8, so its umlaut is C3 A4 here and not the 0x84 of
    // code page 437. A code written as a path is refused like an unknown language.
    const Refused refused[] = {
        {"fr",
         "Sprache fr: kein Katalog locale/fr/LC_MESSAGES/rochadix.mo, Deutsch gew\xC3\xA4hlt\n"},
        {"../../x",
         "Sprache ../../x: kein Katalog locale/../../x/LC_MESSAGES/rochadix.mo, "
         "Deutsch gew\xC3\xA4hlt\n"},
    };
    for (const Refused& r : refused) {
        setenv("ROCHADIX_LANG", r.Code, 1);
        testing::internal::CaptureStderr();
        platform::ChooseStartLanguage();
        EXPECT_EQ(r.Said, testing::internal::GetCapturedStderr());
        EXPECT_EQ("de", platform::LanguageCode);
        EXPECT_STREQ("Buch aus", platform::Tr("Buch aus"));
        // Choosing the same code directly fails too, and reports it by returning 0.
        EXPECT_EQ(0, platform::ChooseLanguage(r.Code));
    }
}

}  // namespace
