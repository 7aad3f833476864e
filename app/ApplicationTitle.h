#pragma once

// The caption of the message boxes and the program's name on the task bar.
inline constexpr char ApplicationTitle[] = "Quenteb";
