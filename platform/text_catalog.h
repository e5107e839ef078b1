// The texts a person reads, in the chosen language. German is the program's own language: its
// texts, in code page 437, are the catalogue's keys, and with no other language chosen every
// text comes back exactly as it stands. Catalogues are gettext's .mo files (UTF-8), turned into
// code page 437 when they are loaded; every backend looks texts up the same way.
#pragma once

#include <string>

// Marks a text for the catalogue where it is defined (a named constant); it is looked up with
// Tr where it is used.
#define N_(text) text

namespace platform {

inline constexpr char GermanLanguage[] = "de";
inline constexpr char EnglishLanguage[] = "en";
inline constexpr char PseudoLanguage[] = "xx";  // every text longer, with accents: for clipping

extern std::string LanguageCode;   // the chosen language, GermanLanguage when none
extern std::string StartLanguage;  // the one chosen at start-up; the program reset returns to it

const char* Tr(const char* text);                        // the text in the chosen language
const char* TrC(const char* context, const char* text);  // the same text may read otherwise
                                                         // elsewhere: told apart by context
int ChooseLanguage(const std::string& code);             // loads its catalogue: 1 chosen, 0 refused
void ChooseStartLanguage();  // from ROCHADIX_LANG, German when unset or refused
bool EnglishWords();         // command words and piece letters take their English forms
void ResetLanguage();        // the start-up language again (the program reset)
// Where a language's catalogue is looked for among the data files: locale/CODE/LC_MESSAGES/...
std::string CatalogFile(const std::string& code);
// The .mo file loaded as language code: 1 chosen, 0 unreadable or no .mo file (nothing changed).
int LoadCatalogFile(const std::string& path, const std::string& code);

// A looked-up text with printf placeholders filled in, so that a translation may place the
// values where its language wants them: Format(Tr("Partie %d fehlt in %s"), number, name).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
