/*
 * Reads the four locale variables from the environment, giving an empty string for one that is
 * unset.
 */
#include "platform/LocaleSettings.h"

#include <cstdlib>

namespace quenteb {

namespace {

std::string Variable(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

} // namespace

TLocaleSettings LocaleSettings()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

} // namespace quenteb
