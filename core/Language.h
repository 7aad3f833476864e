#pragma once

#include <optional>
#include <string_view>

namespace quenteb {

// The languages the program speaks. Japanese is its own: every text is
// written in it first, and it is what a system with no language set gets.
enum class TLanguage { Japanese, English };

// The language every text is shown in from now on; Japanese until set.
void SetLanguage(TLanguage Language);
TLanguage CurrentLanguage();

// "ja" or "en", as --lang takes them.
std::optional<TLanguage> LanguageNamed(std::string_view Name);

// The language of a POSIX locale's settings: the first non-empty of
// LANGUAGE (a colon list: its first entry), LC_ALL, LC_MESSAGES and LANG
// decides. Japanese for a Japanese locale and for C or POSIX (which ask for
// the program's own texts) or none at all; English for any other.
TLanguage LanguageOfLocale(std::string_view Language, std::string_view LcAll, std::string_view LcMessages,
                           std::string_view Lang);

// The language of the user's system: LanguageOfLocale of its settings
// (on Windows, its interface language).
TLanguage SystemLanguage();

// The language a command line asks for with --lang=ja or --lang=en (or
// "--lang en"; the last before "--"), read before any other option so that even
// a complaint about them is in that language. Nothing when none names one.
std::optional<TLanguage> LanguageAsked(int Argc, const char* const* Argv);

} // namespace quenteb
