#pragma once

#include <string>
#include <string_view>

namespace quenteb {

// How a save names the temporary file it writes beside its target, on
// every platform: ".NAME.quenteb-" and eight lowercase hexadecimal digits.
// Names are counted in UTF-8 bytes against 255, which fits Linux's limit
// in bytes and Windows' in UTF-16 units. A target name too long for that
// keeps its start and adds a hash of the whole name, so that two targets
// never share their temporary names. Names are without their folder.

// A new temporary name for the target, with a random part.
std::string TemporaryName(std::string_view TargetName);

// Whether Name has the form of the target's temporary names, which a killed
// save may have left; nothing else in the folder does.
bool IsTemporaryNameOf(std::string_view TargetName, std::string_view Name);

// What a temporary file is renamed to when it must outlive the save (it
// holds content found nowhere else): no later save takes it for a leftover.
std::string KeptName(std::string_view TemporaryName);

} // namespace quenteb
