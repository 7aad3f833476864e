/*
 * Builds the list's popup menu, whose item ids are the command ids of Form.h. The caller owns the
 * menu, which is null if it could not be made.
 */
#include "ListMenu.h"

#include "Form.h"
#include "WideTr.h"
#include "WindowTexts.h"

#include <string>
#include <utility>

namespace quenteb {

TMenuHandle CreateListMenu()
{
    TMenuHandle Menu(CreatePopupMenu());
    if (!Menu) return Menu;
    // The text after a tab only shows the key; it does not bind it.
    const std::pair<int, std::wstring> Items[] = {{CmdCopy, WideTr(CopyCommandText) + L"\tCtrl+C"},
                                                  {CmdSelectAll, WideTr(SelectAllCommandText) + L"\tCtrl+A"},
                                                  {CmdOpenFolder, WideTr(OpenFolderCommandText)},
                                                  {CmdClearCheck, WideTr(ClearCheckCommandText)}};
    for (const auto& [Id, Text] : Items) AppendMenuW(Menu.Get(), MF_STRING, static_cast<UINT_PTR>(Id), Text.c_str());
    return Menu;
}

} // namespace quenteb
