#pragma once

#include "Options.h"

namespace quenteb {

// Runs quenteb-sort with parsed options; the result is the exit status.
int RunSortCommand(const TSortOptions& Options);

} // namespace quenteb
