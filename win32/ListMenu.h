#pragma once

#include "Handles.h"

namespace quenteb {

// The list's menu, in the current language: copy and select all with
// their keys, then the checked line's folder and the end of the check.
TMenuHandle CreateListMenu();

} // namespace quenteb
