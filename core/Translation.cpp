/*
 * Looks a text up by its Japanese original and, when arguments are given, fills the result's
 * placeholders in a single pass.
 */
#include "Translation.h"

#include "Language.h"

#include <algorithm>

namespace quenteb {

std::string Tr(std::string_view Japanese)
{
    if (CurrentLanguage() == TLanguage::Japanese) return std::string(Japanese);
    const std::span<const TTranslation> Texts = Catalogue();
    // The binary search relies on the catalogue being sorted by the same byte order that this
    // comparison uses. It finds the first entry not below the key, which may be a different text,
    // hence the equality test afterwards.
    const auto Found = std::lower_bound(Texts.begin(), Texts.end(), Japanese,
                                        [](const TTranslation& Text, std::string_view Key) { return Text.Japanese < Key; });
    return std::string(Found != Texts.end() && Found->Japanese == Japanese ? Found->English : Japanese);
}

std::string Tr(std::string_view Japanese, std::initializer_list<std::string_view> Arguments)
{
    return FillPlaceholders(Tr(Japanese), Arguments);
}

std::string FillPlaceholders(std::string_view Text, std::initializer_list<std::string_view> Arguments)
{
    std::string Filled;
    while (!Text.empty()) {
        const bool Placeholder = Text.size() >= 3 && Text[0] == '{' && Text[1] >= '0' && Text[1] <= '9' &&
                                 Text[2] == '}' && static_cast<std::size_t>(Text[1] - '0') < Arguments.size();
        if (Placeholder) {
            // The argument goes straight to the output and is not scanned again, so a "{1}" inside
            // it stays as written.
            Filled += Arguments.begin()[Text[1] - '0'];
            Text.remove_prefix(3);
        } else {
            Filled += Text.front();
            Text.remove_prefix(1);
        }
    }
    return Filled;
}

} // namespace quenteb
