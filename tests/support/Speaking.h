#pragma once

#include "Language.h"

namespace quenteb {

// The program speaks Language while this lives, and Japanese, its own
// language, again after.
class TSpeaking {
public:
    explicit TSpeaking(TLanguage Language) { SetLanguage(Language); }
    ~TSpeaking() { SetLanguage(TLanguage::Japanese); }
    TSpeaking(const TSpeaking&) = delete;
    TSpeaking& operator=(const TSpeaking&) = delete;
};

} // namespace quenteb
