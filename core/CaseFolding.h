#pragma once

namespace quenteb {

// The character Unicode's simple case folding (CaseFolding.txt's C and S
// mappings) makes of c: capital letters of every script as their small
// letters; c itself where it does not fold.
char32_t SimpleCaseFolded(char32_t c);

} // namespace quenteb
