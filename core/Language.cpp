/*
 * Holds the language in use for the whole program and works out candidates for it from a name, the
 * command line or the locale settings. The functions that work one out only return it; nothing
 * changes until SetLanguage is called.
 */
#include "Language.h"

#include "platform/LocaleSettings.h"

namespace quenteb {

namespace {

// Shared without a lock, so it must not be set while another thread reads it.
TLanguage Chosen = TLanguage::Japanese;

// "C", "POSIX" and "C.UTF-8" (or any "C." form) ask for no translation.
bool NoTranslation(std::string_view Locale)
{
    return Locale == "C" || Locale == "POSIX" || Locale.starts_with("C.") || Locale.starts_with("C@");
}

// "ja", "ja_JP", "ja_JP.UTF-8", "ja_JP.eucJP@...", and Windows' "ja-JP".
bool Japanese(std::string_view Locale)
{
    // The separator must come right after "ja", so "jav_ID" is not taken for Japanese.
    return Locale.starts_with("ja") && (Locale.size() == 2 || Locale.find_first_of("_.@-") == 2);
}

} // namespace

void SetLanguage(TLanguage Language) { Chosen = Language; }

TLanguage CurrentLanguage() { return Chosen; }

std::optional<TLanguage> LanguageNamed(std::string_view Name)
{
    if (Name == "ja") return TLanguage::Japanese;
    if (Name == "en") return TLanguage::English;
    return std::nullopt;
}

TLanguage LanguageOfLocale(std::string_view Language, std::string_view LcAll, std::string_view LcMessages,
                           std::string_view Lang)
{
    // LANGUAGE lists languages by preference; an empty entry is none.
    while (Language.starts_with(':')) Language.remove_prefix(1);
    // Without a colon, find gives npos and the whole text stays.
    Language = Language.substr(0, Language.find(':'));
    // The first setting that is not empty decides alone: LC_ALL "de_DE" gives English even when
    // LANG is "ja_JP".
    for (const std::string_view Locale : {Language, LcAll, LcMessages, Lang}) {
        if (Locale.empty()) continue;
        return NoTranslation(Locale) || Japanese(Locale) ? TLanguage::Japanese : TLanguage::English;
    }
    return TLanguage::Japanese;
}

TLanguage SystemLanguage()
{
    const TLocaleSettings Settings = LocaleSettings();
    return LanguageOfLocale(Settings.Language, Settings.LcAll, Settings.LcMessages, Settings.Lang);
}

std::optional<TLanguage> LanguageAsked(int Argc, const char* const* Argv)
{
    constexpr std::string_view Option = "--lang=";
    std::optional<TLanguage> Asked;
    for (int Index = 1; Index < Argc && Argv[Index]; ++Index) {
        const std::string_view Word = Argv[Index];
        // A "--" that follows a bare "--lang" is consumed as its value below and does not end the
        // scan.
        if (Word == "--") break;
        // "--lang=en", or "--lang en" as getopt_long also takes it.
        const std::string_view Value = Word.starts_with(Option) ? Word.substr(Option.size())
                                       : Word == "--lang" && Index + 1 < Argc && Argv[Index + 1]
                                           ? std::string_view(Argv[++Index])
                                           : std::string_view();
        // Other words give an empty value, which names no language. An unknown name keeps the
        // earlier choice: "--lang=en --lang=fr" gives English.
        if (const auto Language = LanguageNamed(Value)) Asked = Language;
    }
    return Asked;
}

} // namespace quenteb
