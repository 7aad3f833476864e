#pragma once

#include "WindowView.h"

#include <windows.h>

#include <string>
#include <vector>

namespace quenteb {

// The common dialogs and the message box, with paths in UTF-8.

// Several files may be chosen; none when cancelled. No filter, title or
// start folder of our own.
std::vector<std::string> ChooseFilesToOpen(HWND Owner);
// Offers a listing or CSV and asks before replacing a file; a name typed
// without an extension gets ".csv" when CSV is chosen.
TSaveChoice ChooseFileToSave(HWND Owner, const std::string& Caption);
void ShowMessageBox(HWND Owner, const std::string& Caption, const std::string& Text, TMessageIcon Icon);
// The system's folder picker, captioned as the check; empty when cancelled.
std::string ChooseFolder(HWND Owner);

} // namespace quenteb
