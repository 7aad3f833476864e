#pragma once

namespace quenteb {

// A window program has no console of its own: --help and --version write
// to the console of the command prompt it was started from, unless its
// output goes to a file or a pipe already.
void UseParentConsole();

} // namespace quenteb
