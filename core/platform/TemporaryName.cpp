#include "platform/TemporaryName.h"

#include <cstdint>
#include <random>

namespace quenteb {

namespace {

constexpr std::size_t MaxNameBytes = 255;
constexpr std::string_view Marker = ".quenteb-";
constexpr std::size_t RandomDigits = 8;
constexpr std::string_view KeptEnding = ".new";
// The longest start of the target's name that still leaves room for the
// rest of the longest name made from it, the kept one.
constexpr std::size_t Room = MaxNameBytes - 1 - Marker.size() - RandomDigits - KeptEnding.size();
constexpr std::size_t HashDigits = 16;

std::string Hexadecimal(std::uint64_t Value, std::size_t Digits)
{
    std::string Text(Digits, '0');
    for (std::size_t i = Digits; i-- > 0; Value >>= 4) Text[i] = "0123456789abcdef"[Value & 0xF];
    return Text;
}

// FNV-1a: the same on every platform and for every run.
std::uint64_t HashOf(std::string_view Text)
{
    std::uint64_t Hash = 0xcbf29ce484222325u;
    for (const char Byte : Text) Hash = (Hash ^ static_cast<unsigned char>(Byte)) * 0x100000001b3u;
    return Hash;
}

// What every temporary name of the target starts with. A shortened name
// ends in the hash, never in the marker as a whole name does, so the two
// forms cannot meet.
std::string PrefixOf(std::string_view TargetName)
{
    // Appended piece by piece: "." + std::string makes GCC 12 warn falsely
    // under -Wrestrict (GCC bug 105329).
    std::string Prefix(1, '.');
    if (TargetName.size() <= Room) return Prefix.append(TargetName).append(Marker);
    std::size_t Kept = Room - HashDigits - 1;
    // Not in the middle of a UTF-8 character, which Windows could not convert.
    for (int Back = 0; Back < 3 && (static_cast<unsigned char>(TargetName[Kept]) & 0xC0) == 0x80; ++Back) --Kept;
    return Prefix.append(TargetName.substr(0, Kept)).append(Marker).append(Hexadecimal(HashOf(TargetName), HashDigits)).append("-");
}

} // namespace

std::string TemporaryName(std::string_view TargetName)
{
    std::random_device Random;
    return PrefixOf(TargetName) + Hexadecimal(Random(), RandomDigits);
}

bool IsTemporaryNameOf(std::string_view TargetName, std::string_view Name)
{
    const std::string Prefix = PrefixOf(TargetName);
    return Name.size() == Prefix.size() + RandomDigits && Name.starts_with(Prefix) &&
           Name.find_first_not_of("0123456789abcdef", Prefix.size()) == std::string_view::npos;
}

std::string KeptName(std::string_view TemporaryName) { return std::string(TemporaryName) + std::string(KeptEnding); }

} // namespace quenteb
