#include "CaseFolding.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quenteb {

namespace {

#include "CaseFolding.inc"

// Kana, kanji and the other CJK blocks have no case: most characters of a
// listing are settled without a search of the table.
constexpr char32_t CaselessFrom = 0x2D30, CaselessTo = 0xA63F;
static_assert(std::none_of(std::begin(SimpleCaseFolding), std::end(SimpleCaseFolding),
                           [](const auto& Each) { return Each.first >= CaselessFrom && Each.first <= CaselessTo; }));

} // namespace

char32_t SimpleCaseFolded(char32_t c)
{
    if (c >= CaselessFrom && c <= CaselessTo) return c;
    const auto* Found = std::lower_bound(std::begin(SimpleCaseFolding), std::end(SimpleCaseFolding), c,
                                         [](const std::pair<char32_t, char32_t>& Each, char32_t Code) { return Each.first < Code; });
    return Found != std::end(SimpleCaseFolding) && Found->first == c ? Found->second : c;
}

} // namespace quenteb
