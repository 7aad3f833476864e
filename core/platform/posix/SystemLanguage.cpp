/*
 * Passes four locale variables to LanguageOfLocale, an unset one as empty text.
 */
#include "SystemLanguage.h"

#include <cstdlib>

namespace {

std::string_view Variable(const char* Name)
{
    const char* Value = std::getenv(Name);
    // A string_view cannot be made from a null pointer.
    return Value ? Value : "";
}

} // namespace

TLanguage SystemLanguage()
{
    return LanguageOfLocale(Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"));
}
