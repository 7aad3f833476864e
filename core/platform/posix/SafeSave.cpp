#include "platform/SafeSave.h"

#include "platform/posix/FileMetadata.h"
#include "platform/Files.h"
#include "platform/PathParts.h"
#include "platform/SystemError.h"
#include "platform/posix/TemporaryFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <linux/magic.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace quenteb {

namespace {

// An open descriptor that a path names through /proc/PID/fd or /dev/fd.
struct TDescriptorPath {
    pid_t Owner = 0;
    int Fd = -1;
};

// The folder to ask the system about: "." for a bare name, "/" for the root.
std::string FolderOf(const std::string& Path)
{
    const std::string Part = FolderPartOf(Path);
    if (Part.empty()) return ".";
    return Part.size() == 1 ? Part : Part.substr(0, Part.size() - 1);
}

std::string NameOf(const std::string& Path) { return Path.substr(NameStartOf(Path)); }

bool AllDigits(std::string_view Text)
{
    return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos;
}

// /proc/PID/fd/N and /proc/PID/task/TID/fd/N, with /dev/fd, /proc/self and
// other links in the folder resolved first.
std::optional<TDescriptorPath> DescriptorNamedBy(const std::string& Path)
{
    const std::string Name = NameOf(Path);
    if (!AllDigits(Name) || Name.size() > 9) return std::nullopt;
    char Real[PATH_MAX];
    if (!::realpath(FolderOf(Path).c_str(), Real)) return std::nullopt;
    const std::string_view Folder(Real);
    if (!Folder.starts_with("/proc/") || !Folder.ends_with("/fd")) return std::nullopt;
    const std::string_view Middle = Folder.substr(6, Folder.size() - 6 - 3);
    const std::string_view Pid = Middle.substr(0, Middle.find('/'));
    const std::string_view Task = Middle.substr(Pid.size());
    if (!AllDigits(Pid) || (!Task.empty() && !(Task.starts_with("/task/") && AllDigits(Task.substr(6)))))
        return std::nullopt;
    return TDescriptorPath{static_cast<pid_t>(std::stol(std::string(Pid))), std::stoi(Name)};
}

struct TTarget {
    std::string Path;                         // the file the path finally names
    std::optional<TDescriptorPath> Descriptor;  // or the descriptor it names
};

// Refuses a link that the kernel would not follow either (the rule of
// fs.protected_symlinks, whatever it is set to): one in a sticky folder
// that anyone may write to, owned neither by the saver nor by the folder's
// owner. Such a link may have been planted to make the saver write where
// its planter may not.
void CheckLinkMayBeFollowed(const std::string& Link, const struct stat& LinkInfo)
{
    if (LinkInfo.st_uid == ::geteuid()) return;
    struct stat Folder;
    if (::stat(FolderOf(Link).c_str(), &Folder) != 0) throw ESystemError::FromSystem(errno, Link);
    if ((Folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH) || Folder.st_uid == LinkInfo.st_uid) return;
    throw ESystemError(TInOutCode::UntrustedLink, EACCES, Link);
}

// Follows the chain of symbolic links, so that saving through a link
// replaces the linked file and keeps the link.
TTarget Resolve(const std::string& UserPath)
{
    std::string Path = UserPath;
    for (int Depth = 0; Depth <= 40; ++Depth) {
        if (auto Descriptor = DescriptorNamedBy(Path)) return {Path, Descriptor};
        struct stat Info;
        if (::lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return {Path, std::nullopt};
        CheckLinkMayBeFollowed(Path, Info);
        char Target[PATH_MAX];
        const ssize_t Length = ::readlink(Path.c_str(), Target, sizeof Target - 1);
        if (Length <= 0) return {Path, std::nullopt};
        const std::string Link(Target, static_cast<std::size_t>(Length));
        Path = Link.front() == '/' || Path.find('/') == std::string::npos ? Link : FolderOf(Path) + "/" + Link;
    }
    throw ESystemError::FromSystem(ELOOP, UserPath);
}

// Opens the path for writing with Flags and writes the listing to it.
void WriteOpened(const std::string& Path, int Flags, const TFileWriter& Write)
{
    const int Fd = ::open(Path.c_str(), Flags | O_WRONLY | O_CLOEXEC, 0666);
    if (Fd < 0) throw ESystemError::FromSystem(errno, Path);
    TFileHandle File(Fd, true);
    Write(File, Path);
    File.Close(Path);
}

// Writes through a descriptor that stays open, so that its mode holds:
// output appended to a log stays appended.
void WriteToDescriptor(const TDescriptorPath& Descriptor, const std::string& UserPath, const TFileWriter& Write)
{
    if (Descriptor.Owner == ::getpid()) {
        if (::fcntl(Descriptor.Fd, F_GETFD) < 0) throw ESystemError::FromSystem(ENOENT, UserPath);
        Write(TFileHandle(Descriptor.Fd, false), UserPath);
        return;
    }
    // Another process's descriptor: open it again in the same mode.
    std::ifstream Info("/proc/" + std::to_string(Descriptor.Owner) + "/fdinfo/" + std::to_string(Descriptor.Fd));
    std::string Field;
    int Flags = 0;
    while (Info >> Field)
        if (Field == "flags:") Info >> std::oct >> Flags;
    WriteOpened(UserPath, (Flags & O_APPEND) ? O_APPEND : O_TRUNC, Write);
}

// The kernel's files (/proc, /sys) look regular but take no new file beside them.
bool KernelFile(const std::string& Path)
{
    struct statfs Info;
    return ::statfs(Path.c_str(), &Info) == 0 && (Info.f_type == PROC_SUPER_MAGIC || Info.f_type == SYSFS_MAGIC);
}

bool IsFolder(const std::string& Path)
{
    struct stat Info;
    return ::stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

mode_t NewFileMode()
{
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    return 0666 & ~Mask;
}

// Writes a temporary file and renames it over the target. A target with
// other hard links loses them to the new file: a save that never leaves a
// half-written listing is worth more than keeping the links. A target
// whose owner or group the saver cannot give the new file is written over
// in place instead: handed to the saver, it would lock its owner out.
void ReplaceFile(const std::string& UserPath, const std::string& Target, const struct stat* Existing,
                 const TFileWriter& Write)
{
    RemoveStaleTemporaries(Target);
    std::optional<TTemporaryFile> Temporary;
    try {
        Temporary.emplace(Target, UserPath);
    } catch (const ESystemError& Error) {
        // The file may be writable while its folder is not: say which.
        if (Existing && Error.Code() == TInOutCode::AccessDenied)
            throw ESystemError(TInOutCode::FolderNotWritable, Error.SystemCode(), FolderOf(Target));
        if (Error.Code() == TInOutCode::FileNotFound && !IsFolder(FolderOf(Target)))
            throw ESystemError(TInOutCode::FolderNotFound, Error.SystemCode(), FolderOf(Target));
        throw;
    }
    Write(Temporary->File(), UserPath);
    const int Fd = static_cast<int>(Temporary->File().Native());
    if (Existing && !KeepOwner(*Existing, Fd)) {
        Temporary->CopyOver(Target);
        return;
    }
    if (Existing) CopyMetadata(Target, *Existing, Fd, UserPath);
    else if (::fchmod(Fd, NewFileMode()) != 0) throw ESystemError::FromSystem(errno, UserPath);
    Temporary->Close();
    Temporary->RenameTo(Target);
}

} // namespace

void WriteFileSafely(const std::string& Path, const TFileWriter& Write)
{
    const TTarget Target = Resolve(Path);
    if (Target.Descriptor) {
        WriteToDescriptor(*Target.Descriptor, Path, Write);
        return;
    }
    struct stat Info;
    const bool Exists = ::stat(Target.Path.c_str(), &Info) == 0;
    if (!Exists && errno == ELOOP) throw ESystemError::FromSystem(ELOOP, Path);
    if (Exists && S_ISREG(Info.st_mode) && KernelFile(Target.Path))
        throw ESystemError(TInOutCode::NotARegularFile, 0, Path);
    if (Exists && !S_ISREG(Info.st_mode)) {
        if (S_ISDIR(Info.st_mode)) throw ESystemError(TInOutCode::IsAFolder, EISDIR, Path);
        // A pipe or a device cannot be replaced by renaming; write to it.
        WriteOpened(Path, O_TRUNC, Write);
        return;
    }
    // A file the user may not write is not replaced just because its folder
    // is writable, as cp would not; root keeps root's rights.
    if (Exists && ::faccessat(AT_FDCWD, Target.Path.c_str(), W_OK, AT_EACCESS) != 0)
        throw ESystemError::FromSystem(errno, Path);
    ReplaceFile(Path, Target.Path, Exists ? &Info : nullptr, Write);
}

} // namespace quenteb
