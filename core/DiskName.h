#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenteb {

// Names of files on disk as text. Names copied from old media are often
// Shift-JIS bytes, which a UTF-8 system keeps as they came.

// The name as UTF-8 text: the bytes themselves when they are valid UTF-8,
// else their Shift-JIS reading when every byte is part of a Shift-JIS
// character; nothing when they are neither.
std::optional<std::string> DiskNameText(std::string_view Bytes);

// A path as text to show: each part between slashes read as DiskNameText
// does, and a part that is neither with U+FFFD for each byte that is no
// UTF-8 character.
std::string DiskPathText(std::string_view Path);

} // namespace quenteb
