#include "platform/FolderWalk.h"

#include "platform/ScopedHandle.h"
#include "platform/Utf16.h"
#include "platform/win32/WindowsFile.h"

#include <set>
#include <tuple>
#include <windows.h>

namespace quenteb {

namespace {

using TFolderId = std::tuple<DWORD, DWORD, DWORD>;

constexpr std::uint64_t EntriesBetweenAsks = 256;

// A folder's volume and index, which tell it from every other; none when
// it cannot be opened to ask (it is then walked whenever reached).
bool FolderIdOf(const std::wstring& Path, TFolderId& Id)
{
    const TOwnedHandle Opened(::CreateFileW(Path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!Opened) return false;
    BY_HANDLE_FILE_INFORMATION Info;
    const bool Known = ::GetFileInformationByHandle(Opened.Get(), &Info);
    if (Known) Id = {Info.dwVolumeSerialNumber, Info.nFileIndexHigh, Info.nFileIndexLow};
    return Known;
}

// The path in the form that lifts MAX_PATH ("\\?\C:\..." or
// "\\?\UNC\server\..."), so that folders nested deeper than 260
// characters are walked too; as given when it has no full form.
std::wstring LongForm(const std::wstring& Path)
{
    const DWORD Needed = ::GetFullPathNameW(Path.c_str(), 0, nullptr, nullptr);
    if (Needed == 0) return Path;
    std::wstring Full(Needed, L'\0');
    const DWORD Length = ::GetFullPathNameW(Path.c_str(), Needed, Full.data(), nullptr);
    if (Length == 0 || Length >= Needed) return Path;
    Full.resize(Length);
    if (Full.starts_with(L"\\\\?\\") || Full.starts_with(L"\\\\.\\")) return Full;
    if (Full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + Full.substr(2);
    return L"\\\\?\\" + Full;
}

std::uint64_t SizeOf(DWORD High, DWORD Low) { return (static_cast<std::uint64_t>(High) << 32) | Low; }

// One open folder listing of the walk's path.
struct TOpenFolder {
    TScopedHandle<HANDLE, ::FindClose, InvalidHandleValue> Find;
    WIN32_FIND_DATAW Data;  // the entry to handle next
    std::size_t PathLength;
};

class TWalk {
public:
    explicit TWalk(TFolderVisitor& Visitor) : Visitor(Visitor) {}
    TWalk(const TWalk&) = delete;
    TWalk& operator=(const TWalk&) = delete;

    // Paths are reported under Root as given, though walked in their long form.
    bool Walk(const std::string& Root)
    {
        Path = LongForm(Utf16(Root));
        ReportedRoot = Root;
        RootLength = Path.size();
        Enter();
        while (!Open.empty()) {
            if (!HandleNext()) return false;
        }
        return true;
    }

private:
    TFolderVisitor& Visitor;
    std::vector<TOpenFolder> Open;
    std::set<TFolderId> Walked;
    std::wstring Path;
    std::string ReportedRoot;
    std::size_t RootLength = 0;  // of the root in Path
    std::uint64_t FilesSeen = 0;
    std::uint64_t SinceAsked = 0;

    // The first Length characters of Path as reported.
    std::string Reported(std::size_t Length) const
    {
        return ReportedRoot + Utf8(std::wstring_view(Path).substr(RootLength, Length - RootLength));
    }

    // Names and sizes come from the listing itself, fetched in large
    // batches, so no file is opened or asked about one by one.
    void Enter()
    {
        TFolderId Id;
        if (FolderIdOf(Path, Id) && !Walked.insert(Id).second) return;
        const std::size_t Length = Path.size();
        if (Path.empty() || (Path.back() != L'\\' && Path.back() != L'/')) Path += L'\\';
        const std::size_t Inside = Path.size();
        Path += L'*';
        TOpenFolder Folder{};
        Folder.Find.Reset(::FindFirstFileExW(Path.c_str(), FindExInfoBasic, &Folder.Data, FindExSearchNameMatch, nullptr,
                                             FIND_FIRST_EX_LARGE_FETCH));
        Path.resize(Inside);
        if (!Folder.Find) {
            const DWORD Error = ::GetLastError();
            Path.resize(Length);
            if (Error != ERROR_FILE_NOT_FOUND)
                Visitor.Unreadable(ESystemError::FromSystem(static_cast<int>(Error), Reported(Path.size())));
            return;
        }
        Folder.PathLength = Inside;
        Open.push_back(std::move(Folder));
        SinceAsked = 0;
    }

    void Advance(TOpenFolder& Folder)
    {
        if (::FindNextFileW(Folder.Find.Get(), &Folder.Data)) return;
        const DWORD Error = ::GetLastError();
        if (Error != ERROR_NO_MORE_FILES)
            Visitor.Unreadable(ESystemError::FromSystem(static_cast<int>(Error), Reported(Folder.PathLength)));
        Open.pop_back();
    }

    // Path is left as it was where the innermost folder stood, even once
    // the last name of that folder is taken.
    bool HandleNext()
    {
        const std::size_t Inside = Open.back().PathLength;
        Path.resize(Inside);
        if (SinceAsked == 0 || ++SinceAsked > EntriesBetweenAsks) {
            SinceAsked = 1;
            if (!Visitor.Proceed(Reported(Inside), FilesSeen)) return false;
        }
        const WIN32_FIND_DATAW Data = Open.back().Data;
        Advance(Open.back());
        const std::wstring_view Name = Data.cFileName;
        if (Name == L"." || Name == L"..") return true;
        const DWORD Attributes = Data.dwFileAttributes;
        const bool Reparse = Attributes & FILE_ATTRIBUTE_REPARSE_POINT;
        // Links to folders, junctions and mount points are never entered.
        if (Attributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (Reparse) return true;
            Path += Name;
            Enter();
            return true;
        }
        if (Attributes & FILE_ATTRIBUTE_DEVICE) return true;
        std::uint64_t Size = SizeOf(Data.nFileSizeHigh, Data.nFileSizeLow);
        Path += Name;
        const std::wstring& FilePath = Path;
        if (Reparse) {
            // A link to a file counts with the size of what it leads to.
            WIN32_FILE_ATTRIBUTE_DATA Target;
            if (!::GetFileAttributesExW(FilePath.c_str(), GetFileExInfoStandard, &Target) ||
                (Target.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                return true;
            Size = SizeOf(Target.nFileSizeHigh, Target.nFileSizeLow);
        }
        const std::string Folder = Reported(Inside);
        ++FilesSeen;
        Visitor.File(Folder + Utf8(Name), Folder.size(), Size);
        return true;
    }
};

} // namespace

bool WalkFolders(const std::vector<std::string>& Roots, TFolderVisitor& Visitor)
{
    for (const std::string& Root : Roots) {
        const DWORD Attributes = ::GetFileAttributesW(LongForm(Utf16(Root)).c_str());
        if (Attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD Error = ::GetLastError();
            if (Error == ERROR_FILE_NOT_FOUND || Error == ERROR_PATH_NOT_FOUND)
                throw ESystemError(TInOutCode::FolderNotFound, static_cast<int>(Error), Root);
            throw ESystemError::FromSystem(static_cast<int>(Error), Root);
        }
        if (!(Attributes & FILE_ATTRIBUTE_DIRECTORY)) throw ESystemError(TInOutCode::NotAFolder, ERROR_DIRECTORY, Root);
    }
    TWalk Walk(Visitor);
    for (const std::string& Root : Roots) {
        if (!Walk.Walk(Root)) return false;
    }
    return true;
}

} // namespace quenteb
