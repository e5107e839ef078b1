/*
 * Looks up the program's German texts in the chosen language and fills in their placeholders.
 * Choosing a language sets the mode and replaces the loaded catalogue; Tr and TrC then go through
 * Lookup, which returns the German text itself, a pointer into the catalogue's store or one into
 * the pseudo-language's map. Texts from the store or the map last only until the language is
 * chosen anew, so no caller may keep them across a change, nor may another thread be looking texts
 * up during one.
 */
#include "platform/text_catalog.h"

#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/mo_file.h"
#include "platform/pseudo_text.h"

namespace platform {

std::string LanguageCode = GermanLanguage;
std::string StartLanguage = GermanLanguage;

namespace {

// TRANSLATORS: the language code asked for, the catalogue's file
inline constexpr char NoCatalogText[] = N_("Sprache %s: kein Katalog %s, Deutsch gew\x84hlt");
inline constexpr char BrokenCatalogText[] =
    // TRANSLATORS: the language code asked for, the catalogue's file
    N_("Sprache %s: Katalog %s unlesbar, Deutsch gew\x84hlt");
constexpr char LanguageVariable[] = "ROCHADIX_LANG";
constexpr char ContextSeparator = '\x04';  // gettext's, between a context and its text
constexpr std::uint64_t HashStart = 0xcbf29ce484222325ULL;
constexpr std::uint64_t HashFactor = 0x100000001b3ULL;
constexpr std::size_t SlotsPerEntry = 2;  // the table at most half full

enum class Mode : std::int16_t { German, Catalogue, Pseudo };
Mode Chosen = Mode::German;

// The FNV-1a step, XOR then multiply. The hash runs on from the value passed in, so hashing a key
// in pieces gives the same result as hashing it joined.
std::uint64_t HashMore(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * HashFactor;
    }
    return hash;
}

// Hashes context, separator and text as if they were one string, which matches the joined key that
// Add hashes with no context.
std::uint64_t KeyHash(const char* context, std::string_view text) {
    std::uint64_t hash = HashStart;
    if (context != nullptr) {
        hash = HashMore(hash, context);
        hash = HashMore(hash, std::string_view(&ContextSeparator, 1));
    }
    return HashMore(hash, text);
}

struct Slot {
    // Compared before the key, so that most unequal entries are passed over without touching the
    // store.
    std::uint64_t Hash = 0;
    std::uint32_t Key = 0;  // offsets into the catalogue's store
    std::uint32_t KeyLength = 0;
    std::uint32_t Text = 0;
    bool Used = false;
};

// Keys and translations in code page 437, each closed by a zero byte, and an open-addressing
// table over them: a lookup hashes and compares, it allocates nothing.
struct Catalogue {
    std::string Store;
    std::vector<Slot> Slots;  // a power of two of them

    // Needs a table already sized with room to spare, since a free slot is what ends the probing.
    // Slots hold offsets, not pointers, because the store may move as it grows.
    void Add(const std::string& key, const std::string& text) {
        Slot slot{KeyHash(nullptr, key), static_cast<std::uint32_t>(Store.size()),
                  static_cast<std::uint32_t>(key.size()), 0, true};
        Store.append(key).push_back('\0');
        slot.Text = static_cast<std::uint32_t>(Store.size());
        Store.append(text).push_back('\0');
        // With a power of two the mask does the work of a remainder: of 8 slots, the hash's low
        // three bits pick one, and slot 7 is followed by slot 0.
        std::size_t at = slot.Hash & (Slots.size() - 1);
        while (Slots[at].Used) {
            if (Slots[at].Hash == slot.Hash && KeyOf(Slots[at]) == key) {
                return;  // the first of two equal keys stands
            }
            at = (at + 1) & (Slots.size() - 1);
        }
        Slots[at] = slot;
    }

    std::string_view KeyOf(const Slot& slot) const {
        return std::string_view(Store).substr(slot.Key, slot.KeyLength);
    }

    const char* Find(const char* context, const char* text) const {
        // A catalogue never filled has no slots; without this test the mask would wrap round and
        // the loop would read outside the vector.
        if (Slots.empty()) {
            return nullptr;
        }
        const std::string_view wanted(text);
        const std::uint64_t hash = KeyHash(context, wanted);
        for (std::size_t at = hash & (Slots.size() - 1); Slots[at].Used;
             at = (at + 1) & (Slots.size() - 1)) {
            if (Slots[at].Hash == hash && Matches(KeyOf(Slots[at]), context, wanted)) {
                return Store.c_str() + Slots[at].Text;
            }
        }
        return nullptr;
    }

    static bool Matches(std::string_view key, const char* context, std::string_view text) {
        if (context == nullptr) {
            return key == text;
        }
        const std::string_view prefix(context);
        // The length is compared first, so the separator's index is in range: context "menu" and
        // text "Ende" need a key of 9 bytes with the separator at index 4.
        return key.size() == prefix.size() + 1 + text.size() && key.starts_with(prefix) &&
               key[prefix.size()] == ContextSeparator && key.ends_with(text);
    }
};

Catalogue Loaded;

// Lets the map be searched with a string_view, without building a string; the standard gives a
// string and a view of it the same hash.
struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// The pseudo-language's texts, made at their first lookup; the map's nodes stay where they are,
// so a returned text stays valid until the language changes.
std::unordered_map<std::string, std::string, ViewHash, std::equal_to<>> PseudoTexts;
std::mutex PseudoMutex;

const char* PseudoLookup(const char* text) {
    // Held over both search and insertion, so two threads asking for a new text cannot change the
    // map at once.
    const std::lock_guard<std::mutex> lock(PseudoMutex);
    auto found = PseudoTexts.find(std::string_view(text));
    if (found == PseudoTexts.end()) {
        found = PseudoTexts.emplace(text, PseudoText(text)).first;
    }
    return found->second.c_str();
}

// A text with no translation comes back as the German pointer passed in, so a partial catalogue
// still works. The pseudo-language ignores the context.
const char* Lookup(const char* context, const char* text) {
    if (Chosen == Mode::German || text == nullptr || text[0] == '\0') {
        return text;
    }
    if (Chosen == Mode::Pseudo) {
        return PseudoLookup(text);
    }
    const char* found = Loaded.Find(context, text);
    return found != nullptr ? found : text;
}

// Clears the pseudo texts too, which ends the life of the pointers that PseudoLookup gave out.
void Choose(Mode mode, const std::string& code) {
    Chosen = mode;
    LanguageCode = code;
    const std::lock_guard<std::mutex> lock(PseudoMutex);
    PseudoTexts.clear();
}

// Letters, digits, '_' and '@' only, so that a code names no other directory.
bool PlainCode(const std::string& code) {
    for (const char c : code) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '@') {
            return false;
        }
    }
    return !code.empty();
}

}  // namespace

std::string CatalogFile(const std::string& code) {
    return "locale/" + code + "/LC_MESSAGES/rochadix.mo";
}

// Builds the new catalogue aside and moves it into Loaded only when the file has been read, so a
// failure leaves the current language working.
int LoadCatalogFile(const std::string& path, const std::string& code) {
    std::string bytes;
    std::vector<MoEntry> entries;
    if (!ReadWholeFile(path, bytes) || !ReadMoFile(bytes, entries)) {
        return 0;
    }
    Catalogue catalogue;
    std::size_t slots = 1;
    // One more than the entry count keeps a free slot even for an empty file: 3 entries give 8
    // slots, none gives 2.
    while (slots < SlotsPerEntry * (entries.size() + 1)) {
        slots *= 2;
    }
    catalogue.Slots.resize(slots);
    for (const MoEntry& entry : entries) {
        // The empty key is gettext's header, and an empty text is one not yet translated; left
        // out, it falls back to German.
        if (!entry.Id.empty() && !entry.Text.empty()) {
            // Keys are converted as well as texts, since the program asks with code page 437
            // strings and an umlaut in UTF-8 would not match.
            catalogue.Add(Utf8ToCp437(std::string(entry.Id)), Utf8ToCp437(std::string(entry.Text)));
        }
    }
    Loaded = std::move(catalogue);
    Choose(Mode::Catalogue, code);
    return 1;
}

const char* Tr(const char* text) {
    return Lookup(nullptr, text);
}

const char* TrC(const char* context, const char* text) {
    return Lookup(context, text);
}

int ChooseLanguage(const std::string& code) {
    if (code == GermanLanguage || code == PseudoLanguage) {
        Loaded = Catalogue();
        Choose(code == GermanLanguage ? Mode::German : Mode::Pseudo, code);
        return 1;
    }
    // The code is checked before it becomes part of a path.
    return PlainCode(code) && LoadCatalogFile(DataPath(CatalogFile(code)), code);
}

void ChooseStartLanguage() {
    std::string code = EnvironmentText(LanguageVariable);
    for (char& c : code) {
        // "EN" and "en" choose the same language; the cast is needed because tolower is undefined
        // for negative values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    StartLanguage = GermanLanguage;
    if (!code.empty() && ChooseLanguage(code)) {
        StartLanguage = code;
        return;
    }
    // German is set before the message is made, so Tr gives the complaint in German.
    ChooseLanguage(GermanLanguage);
    if (!code.empty()) {
        // A code that PlainCode refuses is never looked up on disk; the message shows the bare
        // relative name and counts it as missing.
        const std::string file = PlainCode(code) ? DataPath(CatalogFile(code)) : CatalogFile(code);
        const bool missing = !PlainCode(code) || !std::filesystem::exists(file);
        ErrorWriteLine(
            Format(Tr(missing ? NoCatalogText : BrokenCatalogText), code.c_str(), file.c_str()));
    }
}

void ResetLanguage() {
    // With the start language still chosen nothing is reloaded, so texts already handed out stay
    // valid.
    if (LanguageCode != StartLanguage) {
        ChooseLanguage(StartLanguage);
    }
}

bool EnglishWords() {
    // The pseudo-language counts as English here too.
    return Chosen != Mode::German;
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up args, so the writing pass needs a copy of its own.
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        // The size includes the closing zero, which lands on the string's own terminator. A failed
        // or empty measurement skips this and gives an empty string.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

}  // namespace platform
