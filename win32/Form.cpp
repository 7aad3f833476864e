#include "Form.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
constexpr DWORD Label = Child | SS_LEFT | SS_NOPREFIX;
constexpr DWORD Heading = Label | SS_NOTIFY;
constexpr DWORD Button = Child | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD Radio = Child | BS_AUTORADIOBUTTON;
constexpr DWORD Group = Child | BS_GROUPBOX | WS_GROUP;
constexpr int Below = akLeft | akBottom;
constexpr int Corner = akRight | akBottom;
constexpr int Above = akLeft | akTop;
using enum TDesignFont;

// In tab order, which reads the form left to right, top to bottom: the
// search field, the list, the groups below it, Sort and Exit. The radio
// groups' items stand in a grid inside the group's frame: the key group's
// seven in two columns of four, filled column by column.
constexpr TDesignControl Controls[] = {
    {Edit1, WC_EDITW, L"", Child | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 568, 0, 105, 24, Fixed,
     akLeft | akTop | akRight},
    {ListBox1, WC_LISTBOXW, L"",
     Child | WS_TABSTOP | WS_GROUP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL, 0, 24, 793, 220, Fixed,
     akLeft | akTop | akRight | akBottom},
    {RadioGroup1, WC_BUTTONW, L"ｿｰﾄｷｰ", Group, 4, 256, 158, 137, Fixed, Below},
    {RadioGroup1Item + 0, WC_BUTTONW, L"No", Radio | WS_GROUP, 12, 276, 56, 24, Fixed, Below},
    {RadioGroup1Item + 1, WC_BUTTONW, L"Byte", Radio, 12, 304, 56, 24, Fixed, Below},
    {RadioGroup1Item + 2, WC_BUTTONW, L"Ref", Radio, 12, 332, 56, 24, Fixed, Below},
    {RadioGroup1Item + 3, WC_BUTTONW, L"ID", Radio, 12, 360, 56, 24, Fixed, Below},
    {RadioGroup1Item + 4, WC_BUTTONW, L"FileName", Radio, 70, 276, 90, 24, Fixed, Below},
    {RadioGroup1Item + 5, WC_BUTTONW, L"Date", Radio, 70, 304, 90, 24, Fixed, Below},
    {RadioGroup1Item + 6, WC_BUTTONW, L"SoftName", Radio, 70, 332, 90, 24, Fixed, Below},
    {RadioGroup2, WC_BUTTONW, L"ｿｰﾄ方法", Group, 169, 256, 73, 137, Fixed, Below},
    {RadioGroup2Item + 0, WC_BUTTONW, L"降順", Radio | WS_GROUP, 177, 290, 60, 24, Fixed, Below},
    {RadioGroup2Item + 1, WC_BUTTONW, L"昇順", Radio, 177, 346, 60, 24, Fixed, Below},
    {GroupBox1, WC_BUTTONW, L"ﾌｧｲﾙ", Group, 249, 255, 81, 138, Fixed, Below},
    {BitBtn1, WC_BUTTONW, L"読込み", Button | WS_GROUP, 257, 287, 65, 25, Fixed, Below},
    {BitBtn4, WC_BUTTONW, L"所在確認", Button | WS_DISABLED, 257, 316, 65, 22, Fixed, Below},
    {BitBtn2, WC_BUTTONW, L"書込み", Button | WS_DISABLED, 257, 343, 65, 25, Fixed, Below},
    {BitBtn3, WC_BUTTONW, L"ソート", Button | WS_GROUP | WS_DISABLED, 720, 288, 65, 33, Window, Corner},
    {ExitBtn, WC_BUTTONW, L"終了", Button | WS_GROUP, 718, 351, 67, 34, Window, Corner},
    {GroupBox3, WC_BUTTONW, L"ﾗｲﾌﾞﾗﾘ情報", Group, 337, 255, 376, 138, Fixed, Below},
    {Label11, WC_STATICW, L"ﾃﾞｰﾀ数", Label, 346, 287, 48, 18, Fixed, Below},
    {Label14, WC_STATICW, L"Byte平均", Label, 346, 319, 64, 18, Fixed, Below},
    {Label15, WC_STATICW, L"Ref平均", Label, 346, 351, 56, 18, Fixed, Below},
    {Label16, WC_STATICW, L"", Label, 425, 287, 48, 18, Fixed, Below},
    {Label19, WC_STATICW, L"", Label, 425, 319, 80, 18, Fixed, Below},
    {Label20, WC_STATICW, L"", Label, 425, 351, 73, 18, Fixed, Below},
    {Label12, WC_STATICW, L"Byte合計", Label, 513, 287, 64, 18, Fixed, Below},
    {Label17, WC_STATICW, L"", Label, 585, 287, 8, 18, Fixed, Below},
    {Label13, WC_STATICW, L"Ref合計", Label, 513, 319, 56, 18, Fixed, Below},
    {Label18, WC_STATICW, L"", Label, 585, 319, 8, 18, Fixed, Below},
    {Label22, WC_STATICW, L"", Label, 346, 370, 364, 18, Fixed, Below},
    {ListBox2, WC_LISTBOXW, L"", WS_CHILD | LBS_NOINTEGRALHEIGHT, 184, 128, 193, 65, Window, Above},
    {Label1, WC_STATICW, L"所在", WS_CHILD | SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0, 8, 32, 16, Fixed, Above},
    {Label2, WC_STATICW, L"SortNo", Label, 0, 8, 48, 16, Fixed, Above},
    {Label3, WC_STATICW, L"No", Heading, 56, 8, 16, 16, Fixed, Above},
    {Label4, WC_STATICW, L"ID", Heading, 112, 8, 16, 16, Fixed, Above},
    {Label5, WC_STATICW, L"Date", Heading, 176, 8, 32, 16, Fixed, Above},
    {Label6, WC_STATICW, L"Byte", Heading, 248, 8, 32, 16, Fixed, Above},
    {Label7, WC_STATICW, L"Ref", Heading, 304, 8, 24, 16, Fixed, Above},
    {Label8, WC_STATICW, L"T", Label, 336, 8, 8, 16, Fixed, Above},
    {Label9, WC_STATICW, L"FileName", Heading, 368, 8, 64, 16, Fixed, Above},
    {Label10, WC_STATICW, L"SoftName", Heading, 480, 8, 64, 16, Fixed, Above},
    {Label21, WC_STATICW, L"", Label | SS_RIGHT, 681, 3, 112, 18, Window, akTop | akRight},
    // The order's mark, one half-width cell beside the sorted key's heading.
    {SortMark, WC_STATICW, L"", WS_CHILD | SS_CENTER | SS_NOPREFIX, 0, 8, 8, 16, Mark, Above},
};

} // namespace

std::span<const TDesignControl> DesignControls() { return Controls; }

namespace {

constexpr TDesignTooltip Tooltips[] = {
    {BitBtn1, L"読込み (Ctrl+O)"}, {BitBtn2, L"書込み (Ctrl+S)"}, {BitBtn3, L"ソート (Enter)"},
    {ExitBtn, L"終了 (Esc)"},      {Edit1, L"絞り込み (Ctrl+F)"}, {BitBtn4, L"所在確認 (Ctrl+K)"},
    {Label1, L"クリックで所在ごとにまとめる"},
};

} // namespace

std::span<const TDesignTooltip> DesignTooltips() { return Tooltips; }

const TDesignControl& DesignOf(int Id)
{
    const auto Found = std::find_if(std::begin(Controls), std::end(Controls),
                                    [Id](const TDesignControl& Control) { return Control.Id == Id; });
    if (Found == std::end(Controls)) throw std::logic_error("no such control");
    return *Found;
}
