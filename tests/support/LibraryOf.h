#pragma once

#include "Library.h"

#include <memory>
#include <string>
#include <vector>

namespace quenteb {

// A library holding the entries of the given lines, in order, as a load
// would leave it.
inline std::unique_ptr<TLibrary> LibraryOf(const std::vector<std::string>& Lines)
{
    auto Library = std::make_unique<TLibrary>();
    for (const std::string& Line : Lines) Library->Append(Line);
    return Library;
}

} // namespace quenteb
