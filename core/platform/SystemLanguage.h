#pragma once

#include "Language.h"

// The language of the user's system: on POSIX that of the locale's
// settings (LanguageOfLocale), on Windows that of the user's interface.
TLanguage SystemLanguage();
