#include "SafeSave.h"

#include "InOutError.h"
#include "TemporaryName.h"
#include "Utf16.h"
#include "WindowsFile.h"

namespace {

void WriteTo(const TFileHandle& File, const TContentWriter& Write, const std::string& Path)
{
    TBlockWriter Writer(File, Path);
    Write(Writer);
    Writer.Flush();
}

std::string FolderPart(const std::string& Path)
{
    const std::size_t Slash = Path.find_last_of("\\/:");
    return Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
}

// The names Windows keeps for devices, in any folder and with any
// extension: "dir\\nul.txt" is NUL, which no file can replace.
bool IsDeviceName(const std::string& Path)
{
    std::string Name = Path.substr(FolderPart(Path).size());
    Name = Name.substr(0, Name.find('.'));
    Name.erase(Name.find_last_not_of(' ') + 1);
    for (char& c : Name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (Name == "CON" || Name == "NUL" || Name == "PRN" || Name == "AUX" || Name == "CONIN$" || Name == "CONOUT$")
        return true;
    return Name.size() == 4 && (Name.starts_with("COM") || Name.starts_with("LPT")) && Name[3] >= '1' && Name[3] <= '9';
}

// The temporary file beside the target, removed unless it replaced it.
class TTemporaryFile {
public:
    TTemporaryFile(const std::string& Target, const std::string& ErrorName)
    {
        const std::string Folder = FolderPart(Target);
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
                throw EInOutError(TInOutCode::FolderNotFound, ERROR_PATH_NOT_FOUND, Folder.substr(0, Folder.size() - 1));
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

void SaveSafely(const std::string& Path, const TContentWriter& Write)
{
    // A device named in full (\\.\NAME) is what the user means: it is
    // written to. A file cannot be saved under a device's short name.
    if (Path.starts_with("\\\\.\\")) {
        const TFileHandle Device = CreateFileUtf8(Path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, 0);
        WriteTo(Device, Write, Path);
        return;
    }
    if (IsDeviceName(Path)) throw EInOutError(TInOutCode::DeviceName, 0, Path);
    const DWORD Attributes = ::GetFileAttributesW(Utf16(Path).c_str());
    const bool Exists = Attributes != INVALID_FILE_ATTRIBUTES;
    if (Exists && (Attributes & FILE_ATTRIBUTE_DIRECTORY)) throw EInOutError(TInOutCode::IsAFolder, ERROR_DIRECTORY, Path);
    // A read-only file is not replaced just because its folder is writable.
    if (Exists && (Attributes & FILE_ATTRIBUTE_READONLY)) throw EInOutError::FromSystem(ERROR_ACCESS_DENIED, Path);
    TTemporaryFile Temporary(Path, Path);
    WriteTo(Temporary.File(), Write, Path);
    Temporary.Close(Path);
    Temporary.Replace(Path, Exists, Path);
}
