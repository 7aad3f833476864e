/*
 * Finds the line that typing on a list leads to. Each character extends the kept prefix or, after
 * a pause, begins a new one; then the lines are tried in turn from a chosen start. The prefix and
 * the time of the last character live on between calls, so calls must come in typing order.
 */
#include "ListTypeAhead.h"

#include "CaseFolding.h"
#include "Utf8.h"

namespace quenteb {

namespace {

// Whether Text starts with Prefix, character by character as Unicode's
// simple case folding makes them, as Qt compares without case.
bool StartsWithFolded(std::string_view Text, std::string_view Prefix)
{
    while (!Prefix.empty()) {
        if (Text.empty()) return false;
        const TUtf8Character Typed = FirstUtf8Character(Prefix);
        const TUtf8Character Shown = FirstUtf8Character(Text);
        if (SimpleCaseFolded(Typed.Value) != SimpleCaseFolded(Shown.Value)) return false;
        // Each side drops its own length, as characters that fold alike can differ in bytes.
        Prefix.remove_prefix(Typed.Length);
        Text.remove_prefix(Shown.Length);
    }
    return true;
}

// Whether Text is Character (of CharacterBytes) typed more than once.
bool OneCharacterRepeated(std::string_view Text, std::size_t CharacterBytes)
{
    // A single character is no repetition; the bytes must match, so "aA" is none either.
    if (Text.size() <= CharacterBytes || Text.size() % CharacterBytes != 0) return false;
    const std::string_view First = Text.substr(0, CharacterBytes);
    for (std::size_t At = CharacterBytes; At < Text.size(); At += CharacterBytes)
        if (Text.substr(At, CharacterBytes) != First) return false;
    return true;
}

} // namespace

std::optional<std::size_t> TListTypeAhead::Type(std::string_view Character, TClock::time_point At,
                                                std::optional<std::size_t> Current, std::size_t Count,
                                                const TLines& Lines)
{
    if (Count == 0) return std::nullopt;
    const bool Begun = !LastTyped || At - *LastTyped > Pause;
    LastTyped = At;
    if (Begun) Prefix.assign(Character);
    else Prefix += Character;
    std::size_t First = Current.value_or(0);
    if ((Begun && Current) || OneCharacterRepeated(Prefix, Character.size())) First = (First + 1) % Count;
    for (std::size_t Step = 0; Step < Count; ++Step) {
        const std::size_t Row = (First + Step) % Count;
        if (StartsWithFolded(Lines(Row), Prefix)) return Row;
    }
    return std::nullopt;
}

} // namespace quenteb
