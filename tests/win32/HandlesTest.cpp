// The handles the window holds free themselves, once; and the clipboard
// gets its text through memory it then owns.
#include "Clipboard.h"
#include "Handles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TCountFree {
    std::vector<int>* Freed;
    void operator()(int Handle) const { Freed->push_back(Handle); }
};
using TCounted = TScopedHandle<int, TCountFree>;

TEST(ScopedHandle, FreesItsHandleOnceUnlessNullOrGivenUp)
{
    std::vector<int> Freed;
    {
        TCounted First(7, {&Freed});
        TCounted None(0, {&Freed});
        TCounted Moved(std::move(First));
        EXPECT_FALSE(First);
        EXPECT_EQ(Moved.Get(), 7);
        TCounted Given(9, {&Freed});
        EXPECT_EQ(Given.Release(), 9);
        TCounted Replaced(11, {&Freed});
        Replaced = TCounted(12, {&Freed});
        EXPECT_EQ(Freed, std::vector<int>{11});
    }
    EXPECT_EQ(Freed, (std::vector<int>{11, 12, 7}));
}

TEST(ScopedHandle, ASelectionPutsBackWhatItReplaced)
{
    const TWindowDc Screen = WindowDc(nullptr);
    ASSERT_TRUE(Screen);
    HGDIOBJ Before = GetCurrentObject(Screen.Get(), OBJ_FONT);
    {
        const TSelection Selected = Select(Screen.Get(), GetStockObject(ANSI_FIXED_FONT));
        EXPECT_EQ(GetCurrentObject(Screen.Get(), OBJ_FONT), GetStockObject(ANSI_FIXED_FONT));
    }
    EXPECT_EQ(GetCurrentObject(Screen.Get(), OBJ_FONT), Before);
}

TEST(Clipboard, HoldsTheTextWithWindowsLineEnds)
{
    PutOnClipboard(nullptr, "一行目\n二行目\n");
    ASSERT_TRUE(OpenClipboard(nullptr));
    std::wstring Held;
    if (HANDLE Data = GetClipboardData(CF_UNICODETEXT))
        if (const TGlobalLock Text = Lock(Data)) Held = static_cast<const wchar_t*>(Text.Get());
    CloseClipboard();
    EXPECT_EQ(Held, L"一行目\r\n二行目\r\n");
}

} // namespace
