#pragma once

#include "Library.h"
#include "Translation.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quenteb {

// Japanese originals; Tr gives them in the current language.
inline constexpr std::string_view EmptyLibraryMessage = Translatable("ﾗｲﾌﾞﾗﾘﾃﾞｰﾀが見つかりませんでした。");
inline constexpr std::string_view OutOfMemoryMessage = Translatable("ﾒﾓﾘが足りません");

// Every message below is in the current language (Tr).

// A path as messages show it, in UTF-8: bytes that are not UTF-8 and
// control characters (which could steer a terminal) become U+FFFD.
std::string DisplayPath(std::string_view Path);

// What messages call a file read: "-" is standard input.
std::string NameOf(const TSourceFile& Source);

// The files read, as DisplayPath shows them ("standard input" for "-"),
// separated by ", ", for a message about all of them.
std::string NamesOf(const std::vector<TSourceFile>& Sources);

// Tells that the files read held no entries, naming them.
std::string NoEntriesMessage(const std::vector<TSourceFile>& Sources);

// Tells where a load stopped because the library was full, and how many
// entries it left out.
std::string CapacityMessage(const TCapacityStop& Stop);

// Refuses to replace a file that was read into a library cut at capacity.
std::string InputWouldLoseEntriesMessage(std::string_view Path, const TCapacityStop& Stop);

// Tells, after a save, that the entries left out at capacity are not in it.
std::string EntriesLeftOutMessage(std::string_view Path, const TCapacityStop& Stop);

// Tells how many characters of a file Shift-JIS could not hold or were
// not valid in the file's encoding (shown as "〓", saved as read).
std::string ReplacementMessage(std::string_view Path, std::size_t Replaced);

// Tells how many entry lines of a file were longer than is stored of them
// (100 bytes) and were cut, with the first one's line number.
std::string CutLinesMessage(std::string_view Path, const TCutLines& Cut);

// Says that only the first SearchQueryLimit characters of a query are
// searched for; short enough for the label beside the search field.
std::string SearchCutNote();

// Tells how many characters an output's encoding could not carry.
std::string OutputReplacementMessage(std::size_t Replaced, std::string_view Path, TEncoding Encoding);

} // namespace quenteb
