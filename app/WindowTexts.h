#pragma once

#include "Translation.h"

#include <string_view>

namespace quenteb {

// Texts both windows show beside the form itself (whose captions are in
// ui/Main.ui): the list's menu, the check's dialogs and the save dialog's
// file type. Japanese originals, shown through Tr.
inline constexpr std::string_view CopyCommandText = Translatable("コピー");
inline constexpr std::string_view SelectAllCommandText = Translatable("すべて選択");
inline constexpr std::string_view OpenFolderCommandText = Translatable("ﾌｫﾙﾀﾞを開く");
inline constexpr std::string_view ClearCheckCommandText = Translatable("所在確認を解除");
// The caption of the folder picker and of the progress box of a check.
inline constexpr std::string_view CheckCaptionText = Translatable("所在確認");
inline constexpr std::string_view CancelText = Translatable("ｷｬﾝｾﾙ");
// The save dialog's type for a listing, beside "CSV".
inline constexpr std::string_view ListingFileTypeText = Translatable("ﾘｽﾄ");

} // namespace quenteb
