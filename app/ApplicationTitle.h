#pragma once

namespace quenteb {

// The caption of the message boxes and the program's name on the task bar.
inline constexpr char ApplicationTitle[] = "Quenteb";

} // namespace quenteb
