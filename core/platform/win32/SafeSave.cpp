#include "platform/SafeSave.h"

#include "platform/PathParts.h"
#include "platform/SystemError.h"
#include "platform/TemporaryName.h"
#include "platform/Utf16.h"
#include "platform/win32/WindowsFile.h"

#include <algorithm>
#include <string_view>

namespace quenteb {

namespace {

// The names Windows keeps for devices, in any folder and with any
// extension: "dir\\nul.txt" is NUL, which no file can replace.
bool IsDeviceName(const std::string& Path)
{
    std::string Name = Path.substr(NameStartOf(Path));
    Name = Name.substr(0, Name.find('.'));
    Name.erase(Name.find_last_not_of(' ') + 1);
    // Device names are ASCII, and compared as Windows compares names,
    // without regard to case.
    if (!std::all_of(Name.begin(), Name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return false;
    const std::wstring Wide = Utf16(Name);
    const auto Is = [&Wide](std::wstring_view Device, std::size_t Length) {
        return Wide.size() >= Length && ::CompareStringOrdinal(Wide.data(), static_cast<int>(Length), Device.data(),
                                                               static_cast<int>(Device.size()), TRUE) == CSTR_EQUAL;
    };
    for (const std::wstring_view Device : {L"CON", L"NUL", L"PRN", L"AUX", L"CONIN$", L"CONOUT$"})
        if (Wide.size() == Device.size() && Is(Device, Device.size())) return true;
    return Wide.size() == 4 && (Is(L"COM", 3) || Is(L"LPT", 3)) && Wide[3] >= L'1' && Wide[3] <= L'9';
}

// The temporary file beside the target, removed unless it replaced it.
class TTemporaryFile {
public:
    TTemporaryFile(const std::string& Target, const std::string& ErrorName)
    {
        const std::string Folder = FolderPartOf(Target);
        for (int Attempt = 0;; ++Attempt) {
            Path = Folder + TemporaryName(Target.substr(Folder.size()));
            const HANDLE Opened = ::CreateFileW(Utf16(Path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_HIDDEN, nullptr);
            if (Opened != INVALID_HANDLE_VALUE) {
                Handle = TFileHandle(reinterpret_cast<TFileHandle::TNative>(Opened), true);
                return;
            }
            // Said of the folder when nothing has its name; a file there is a bad name.
            if (::GetLastError() == ERROR_PATH_NOT_FOUND && !Folder.empty() &&
                ::GetFileAttributesW(Utf16(Folder.substr(0, Folder.size() - 1)).c_str()) == INVALID_FILE_ATTRIBUTES)
                throw ESystemError(TInOutCode::FolderNotFound, ERROR_PATH_NOT_FOUND, Folder.substr(0, Folder.size() - 1));
            if (::GetLastError() != ERROR_FILE_EXISTS || Attempt == 100) ThrowLastError(ErrorName);
        }
    }
    ~TTemporaryFile()
    {
        Handle = TFileHandle();
        if (!Renamed) ::DeleteFileW(Utf16(Path).c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const TFileHandle& File() const { return Handle; }

    void Close(const std::string& ErrorName)
    {
        if (!::FlushFileBuffers(HandleOf(Handle))) ThrowLastError(ErrorName);
        Handle.Close(ErrorName);
    }

    // ReplaceFileW keeps the replaced file's attributes, ACL and creation
    // time; a file system without it still gets an atomic rename.
    void Replace(const std::string& Target, bool Exists, const std::string& ErrorName)
    {
        const std::wstring To = Utf16(Target);
        const std::wstring From = Utf16(Path);
        if (Exists && ::ReplaceFileW(To.c_str(), From.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            Renamed = true;
        } else if (::MoveFileExW(From.c_str(), To.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            Renamed = true;
        } else {
            ThrowLastError(ErrorName);
        }
        // Hidden while it was being written, not once it is the listing.
        const DWORD Attributes = ::GetFileAttributesW(To.c_str());
        if (!Exists && Attributes != INVALID_FILE_ATTRIBUTES)
            ::SetFileAttributesW(To.c_str(), Attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN));
    }

private:
    std::string Path;
    TFileHandle Handle;
    bool Renamed = false;
};

} // namespace

void WriteFileSafely(const std::string& Path, const TFileWriter& Write)
{
    // A device named in full (\\.\NAME) is what the user means: it is
    // written to. A file cannot be saved under a device's short name.
    if (Path.starts_with("\\\\.\\")) {
        const TFileHandle Device = CreateFileUtf8(Path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, 0);
        Write(Device, Path);
        return;
    }
    if (IsDeviceName(Path)) throw ESystemError(TInOutCode::DeviceName, 0, Path);
    const DWORD Attributes = ::GetFileAttributesW(Utf16(Path).c_str());
    const bool Exists = Attributes != INVALID_FILE_ATTRIBUTES;
    if (Exists && (Attributes & FILE_ATTRIBUTE_DIRECTORY)) throw ESystemError(TInOutCode::IsAFolder, ERROR_DIRECTORY, Path);
    // A read-only file is not replaced just because its folder is writable.
    if (Exists && (Attributes & FILE_ATTRIBUTE_READONLY)) throw ESystemError::FromSystem(ERROR_ACCESS_DENIED, Path);
    TTemporaryFile Temporary(Path, Path);
    Write(Temporary.File(), Path);
    Temporary.Close(Path);
    Temporary.Replace(Path, Exists, Path);
}

} // namespace quenteb
