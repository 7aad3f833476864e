#include "Dialogs.h"

#include "WideTr.h"
#include "WindowTexts.h"
#include "platform/ScopedHandle.h"
#include "platform/Utf16.h"

#include <commdlg.h>
#include <shobjidl.h>

#include <string>

namespace quenteb {

using namespace std::string_literals;

namespace {

// Room for a few thousand names chosen at once.
constexpr DWORD NameRoom = 1 << 16;

// The open dialog returns one full path, or the folder and then each name,
// every one ended by a 0 and the whole by another.
std::vector<std::string> ChosenPaths(const std::wstring& Buffer)
{
    std::vector<std::wstring> Parts;
    for (std::size_t At = 0; At < Buffer.size() && Buffer[At] != L'\0';) {
        const std::size_t End = Buffer.find(L'\0', At);
        Parts.push_back(Buffer.substr(At, End - At));
        At = End + 1;
    }
    std::vector<std::string> Paths;
    if (Parts.size() == 1) Paths.push_back(Utf8(Parts[0]));
    for (std::size_t i = 1; i < Parts.size(); ++i) {
        std::wstring Folder = Parts[0];
        if (!Folder.ends_with(L'\\')) Folder += L'\\';
        Paths.push_back(Utf8(Folder + Parts[i]));
    }
    return Paths;
}

void ReleaseObject(IUnknown* Object) { Object->Release(); }
template <typename TInterface>
using TObject = TScopedHandle<TInterface*, ReleaseObject>;

void FreeTaskMemory(PWSTR Memory) { CoTaskMemFree(Memory); }

// The thread in a single-threaded apartment while a COM dialog shows.
class TApartment {
public:
    TApartment() : Joined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~TApartment()
    {
        if (Joined) CoUninitialize();
    }
    TApartment(const TApartment&) = delete;
    TApartment& operator=(const TApartment&) = delete;

private:
    bool Joined;
};

} // namespace

std::vector<std::string> ChooseFilesToOpen(HWND Owner)
{
    std::wstring Buffer(NameRoom, L'\0');
    OPENFILENAMEW Dialog{};
    Dialog.lStructSize = sizeof Dialog;
    Dialog.hwndOwner = Owner;
    Dialog.lpstrFile = Buffer.data();
    Dialog.nMaxFile = NameRoom;
    Dialog.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&Dialog)) return {};
    return ChosenPaths(Buffer);
}

TSaveChoice ChooseFileToSave(HWND Owner, const std::string& Caption)
{
    std::wstring Buffer(NameRoom, L'\0');
    const std::wstring Title = Utf16(Caption);
    OPENFILENAMEW Dialog{};
    Dialog.lStructSize = sizeof Dialog;
    Dialog.hwndOwner = Owner;
    // Each type's name and pattern, each ended by a 0, and the whole by
    // another (the one c_str adds).
    const std::wstring Types = WideTr(ListingFileTypeText) + L" (*.*)\0*.*\0CSV (*.csv)\0*.csv\0"s;
    Dialog.lpstrFilter = Types.c_str();
    Dialog.nFilterIndex = 1;
    // A name typed without an extension takes the chosen type's: ".csv" for
    // CSV (before the replace question, which then names the file written),
    // none for a listing ("*.*" has none to give).
    Dialog.lpstrDefExt = L"";
    Dialog.lpstrFile = Buffer.data();
    Dialog.nMaxFile = NameRoom;
    Dialog.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
    Dialog.Flags = OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&Dialog)) return {};
    return {Utf8(Buffer.c_str()), Dialog.nFilterIndex == 2 ? TSaveFormat::Csv : TSaveFormat::Listing};
}

void ShowMessageBox(HWND Owner, const std::string& Caption, const std::string& Text, TMessageIcon Icon)
{
    MessageBoxW(Owner, Utf16(Text).c_str(), Utf16(Caption).c_str(),
                MB_OK | (Icon == TMessageIcon::Error ? MB_ICONERROR : 0));
}

std::string ChooseFolder(HWND Owner)
{
    const TApartment Apartment;
    IFileOpenDialog* Created = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&Created))))
        return {};
    const TObject<IFileOpenDialog> Dialog(Created);
    FILEOPENDIALOGOPTIONS Options = 0;
    Dialog.Get()->GetOptions(&Options);
    Dialog.Get()->SetOptions(Options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR);
    Dialog.Get()->SetTitle(WideTr(CheckCaptionText).c_str());
    // A cancel is a failure to show.
    if (FAILED(Dialog.Get()->Show(Owner))) return {};
    IShellItem* Chosen = nullptr;
    if (FAILED(Dialog.Get()->GetResult(&Chosen))) return {};
    const TObject<IShellItem> Item(Chosen);
    PWSTR Named = nullptr;
    if (FAILED(Item.Get()->GetDisplayName(SIGDN_FILESYSPATH, &Named))) return {};
    const TScopedHandle<PWSTR, FreeTaskMemory> Path(Named);
    return Utf8(Path.Get());
}

} // namespace quenteb
