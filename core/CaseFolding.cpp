#include "CaseFolding.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

#include "CaseFolding.inc"

} // namespace

char32_t SimpleCaseFolded(char32_t c)
{
    const auto* Found = std::lower_bound(std::begin(SimpleCaseFolding), std::end(SimpleCaseFolding), c,
                                         [](const std::pair<char32_t, char32_t>& Each, char32_t Code) { return Each.first < Code; });
    return Found != std::end(SimpleCaseFolding) && Found->first == c ? Found->second : c;
}
