/*
 * Gives the user's Windows display language as a UTF-8 locale name such as "ja-JP", or default
 * settings if it cannot be named.
 */
#include "platform/LocaleSettings.h"

#include "platform/Utf16.h"

#include <windows.h>

namespace quenteb {

TLocaleSettings LocaleSettings()
{
    wchar_t Name[LOCALE_NAME_MAX_LENGTH] = {};
    if (!LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), Name, LOCALE_NAME_MAX_LENGTH, 0))
        return {};
    TLocaleSettings Settings;
    Settings.Lang = Utf8(Name);
    return Settings;
}

} // namespace quenteb
