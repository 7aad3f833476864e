// The handles the window holds free themselves, once; and the clipboard
// gets its text through memory it then owns.
#include "Clipboard.h"
#include "Handles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace quenteb;

namespace {

// At namespace scope because CountFree is a template argument, so it has no object of its own in
// which to note its calls.
std::vector<std::pair<int, int>> Freed;
int CountFree(int Owner, int Handle)
{
    Freed.emplace_back(Owner, Handle);
    return 1;
}

TEST(BoundHandle, IsFreedWithItsOwnerOnceUnlessNull)
{
    Freed.clear();
    {
        const TBoundHandle<int, int, CountFree> Held(3, 7);
        // Handle 0 counts as null: it tests false, and its owner 4 must never reach CountFree.
        const TBoundHandle<int, int, CountFree> None(4, 0);
        EXPECT_TRUE(Held);
        EXPECT_FALSE(None);
        EXPECT_TRUE(Freed.empty());
    }
    // One pair proves both rules: {3, 7} freed once at the end of the scope, {4, 0} not at all.
    EXPECT_EQ(Freed, (std::vector<std::pair<int, int>>{{3, 7}}));
}

TEST(BoundHandle, ASelectionPutsBackWhatItReplaced)
{
    const TWindowDc Screen(nullptr);
    ASSERT_TRUE(Screen);
    HGDIOBJ Before = GetCurrentObject(Screen.Get(), OBJ_FONT);
    {
        // The inner scope ends the selection while Screen still holds its context.
        const TSelection Selected(Screen.Get(), GetStockObject(ANSI_FIXED_FONT));
        EXPECT_EQ(GetCurrentObject(Screen.Get(), OBJ_FONT), GetStockObject(ANSI_FIXED_FONT));
    }
    EXPECT_EQ(GetCurrentObject(Screen.Get(), OBJ_FONT), Before);
}

TEST(Clipboard, HoldsTheTextWithWindowsLineEnds)
{
    PutOnClipboard(nullptr, "一行目\n二行目\n");
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::wstring Held;
    if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
        const TGlobalLock Text(Data);
        // Copied while the memory is locked and the clipboard open, as the handle stays the
        // clipboard's. Without data Held stays empty and the comparison fails.
        if (Text) Held = static_cast<const wchar_t*>(Text.Get());
    }
    CloseClipboard();
    EXPECT_EQ(Held, L"一行目\r\n二行目\r\n");
}

} // namespace
