// The window program in the language --lang asks for, whatever the wine
// session's, driven from outside: the form's captions, the save dialog's
// file types and the title of the folder picker.
#include "TempDir.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <string>

using namespace quenteb;

namespace {

// The file type box of the explorer-style save dialog.
constexpr int FileTypeBox = 0x470;  // cmb1

std::wstring Wide(const std::string& Utf8) { return FromUtf8(Utf8).wstring(); }

std::wstring ComboItem(HWND Box, int Item)
{
    wchar_t Text[256] = {};
    SendMessageW(Box, CB_GETLBTEXT, static_cast<WPARAM>(Item), reinterpret_cast<LPARAM>(Text));
    return Text;
}

// The dialog shown now, closed with Cancel.
void Cancel(HWND Dialog)
{
    PostMessageW(Dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(AwaitCondition([&] { return !IsWindow(Dialog); })) << "the dialog stayed";
}

struct TSpoken {
    const wchar_t* Asked;
    const wchar_t *Read, *Check, *Library, *Order, *Listing, *Picker;
};

TEST(WindowLanguageTest, TheWindowSpeaksTheLanguageAskedFor)
{
    const TTempDir Folder;
    const std::string Listing = Folder.Write("library1.txt", TTempDir::ReadFile(EXAMPLES_DIR "/library1.txt"));
    const TSpoken Cases[] = {
        {L"--lang=ja", L"読込み", L"所在確認", L"ﾗｲﾌﾞﾗﾘ情報", L"降順", L"ﾘｽﾄ (*.*)", L"所在確認"},
        {L"--lang=en", L"Read", L"Check", L"Library", L"Desc", L"Listing (*.*)", L"Check"},
    };
    for (const TSpoken& Case : Cases) {
        SCOPED_TRACE(ToUtf8(Case.Asked));
        TWindowDriver Window(Wide(QUENTEB_WINDOW), {Case.Asked, Wide(Listing)});
        ASSERT_TRUE(AwaitCondition([&] { return Window.ListCount() > 0; }));
        EXPECT_EQ(Window.Text(BitBtn1), Case.Read);
        EXPECT_EQ(Window.Text(BitBtn4), Case.Check);
        EXPECT_EQ(Window.Text(GroupBox3), Case.Library);
        EXPECT_EQ(Window.Text(RadioGroup2Item), Case.Order);
        // The columns' names are the same in both.
        EXPECT_EQ(Window.Text(Label9), L"FileName");
        EXPECT_EQ(Window.Text(RadioGroup1Item + 4), L"FileName");

        Window.ClickLater(BitBtn2);
        HWND Save = Window.AwaitDialog();
        EXPECT_EQ(ComboItem(GetDlgItem(Save, FileTypeBox), 0), Case.Listing);
        EXPECT_EQ(ComboItem(GetDlgItem(Save, FileTypeBox), 1), L"CSV (*.csv)");
        Cancel(Save);

        Window.Command(CmdCheck);
        HWND Picker = Window.AwaitDialog();
        EXPECT_EQ(TWindowDriver::Caption(Picker), Case.Picker);
        Cancel(Picker);
    }
}

} // namespace
