#include "Save.h"

#include "InOutError.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

std::string ListingContent(const TLibList& LibList)
{
    std::string Content;
    Content.reserve(LibList.size() * 90);
    for (const TLibRecord* Record : LibList) {
        Content += Record->Line.View();
        Content += "\r\n";
    }
    return Content;
}

namespace {

// The file a path finally names, so that saving through a symbolic link
// replaces the linked file and keeps the link.
std::string FollowLinks(std::string Path)
{
    for (int Depth = 0; Depth < 40; ++Depth) {
        struct stat Info;
        if (::lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) return Path;
        char Target[PATH_MAX];
        const ssize_t Length = ::readlink(Path.c_str(), Target, sizeof Target - 1);
        if (Length < 0) return Path;
        const std::string_view Link(Target, static_cast<std::size_t>(Length));
        const std::size_t Slash = Path.rfind('/');
        Path = (Link.front() == '/' || Slash == std::string::npos) ? std::string(Link)
                                                                   : Path.substr(0, Slash + 1) + std::string(Link);
    }
    return Path;
}

// Writes all of Content to Fd; false with errno set on failure.
bool WriteAll(int Fd, std::string_view Content)
{
    while (!Content.empty()) {
        const ssize_t Done = ::write(Fd, Content.data(), Content.size());
        if (Done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Content.remove_prefix(static_cast<std::size_t>(Done));
    }
    return true;
}

void WriteDirectly(const std::string& Path, std::string_view Content)
{
    const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (Fd < 0) throw EInOutError::FromErrno(errno, Path);
    const bool Written = WriteAll(Fd, Content);
    const int Err = errno;
    if (::close(Fd) != 0 && Written) throw EInOutError::FromErrno(errno, Path);
    if (!Written) throw EInOutError::FromErrno(Err, Path);
}

mode_t NewFileMode()
{
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    return 0666 & ~Mask;
}

// Only a privileged user can give the file back to its owner; for anyone
// else the new file stays theirs, which is no reason to fail the save.
void GiveBackToOwner(int Fd, const struct stat& Existing)
{
    [[maybe_unused]] const bool Given = ::fchown(Fd, Existing.st_uid, Existing.st_gid) == 0;
}

void ReplaceFile(const std::string& UserPath, const std::string& Target, const struct stat* Existing,
                 std::string_view Content)
{
    const std::size_t Slash = Target.rfind('/');
    const std::string Folder = Slash == std::string::npos ? std::string() : Target.substr(0, Slash + 1);
    const std::string Name = Slash == std::string::npos ? Target : Target.substr(Slash + 1);
    std::string Temporary = Folder + "." + Name + ".XXXXXX";

    const int Fd = ::mkostemp(Temporary.data(), O_CLOEXEC);
    if (Fd < 0) throw EInOutError::FromErrno(errno, UserPath);

    bool Ok = WriteAll(Fd, Content) && ::fchmod(Fd, Existing ? Existing->st_mode & 07777 : NewFileMode()) == 0;
    if (Ok && Existing) GiveBackToOwner(Fd, *Existing);
    Ok = Ok && ::fsync(Fd) == 0;
    int Err = errno;
    if (::close(Fd) != 0 && Ok) {
        Ok = false;
        Err = errno;
    }
    if (Ok && ::rename(Temporary.c_str(), Target.c_str()) != 0) {
        Ok = false;
        Err = errno;
    }
    if (!Ok) {
        ::unlink(Temporary.c_str());
        throw EInOutError::FromErrno(Err, UserPath);
    }
}

} // namespace

void Save(const TLibList& LibList, const std::string& Path)
{
    const std::string Content = ListingContent(LibList);
    const std::string Target = FollowLinks(Path);
    struct stat Info;
    const bool Exists = ::stat(Target.c_str(), &Info) == 0;
    if (Exists && !S_ISREG(Info.st_mode)) {
        // A device or a pipe cannot be replaced by renaming; write to it.
        WriteDirectly(Path, Content);
        return;
    }
    ReplaceFile(Path, Target, Exists ? &Info : nullptr, Content);
}
