#pragma once

#include "Library.h"

#include <string>
#include <string_view>

inline constexpr std::string_view EmptyLibraryMessage = "ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。";
inline constexpr std::string_view OutOfMemoryMessage = "ﾒﾓﾘが足りません";

// Tells where a load stopped because the library was full.
std::string CapacityMessage(const TCapacityStop& Stop);

// Tells how many characters of a file Shift-JIS could not hold or were
// not valid in the file's encoding.
std::string ReplacementMessage(const TSourceFile& Source);
