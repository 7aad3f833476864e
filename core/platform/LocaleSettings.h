#pragma once

#include <string>

namespace quenteb {

// The settings that name the user's language, as POSIX orders them:
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Windows has one, the name of the
// user's interface language ("ja-JP"), given as Lang.
struct TLocaleSettings {
    std::string Language;
    std::string LcAll;
    std::string LcMessages;
    std::string Lang;
};

TLocaleSettings LocaleSettings();

} // namespace quenteb
