#include "platform/posix/FileMetadata.h"

#include "platform/SystemError.h"

#include <cerrno>
#include <string_view>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace quenteb {

namespace {

// The value of one attribute, or nothing when it went meanwhile.
std::vector<char> AttributeValue(const std::string& Path, const char* Name)
{
    for (;;) {
        const ssize_t Size = ::getxattr(Path.c_str(), Name, nullptr, 0);
        if (Size < 0) return {};
        std::vector<char> Value(static_cast<std::size_t>(Size));
        const ssize_t Got = ::getxattr(Path.c_str(), Name, Value.data(), Value.size());
        if (Got >= 0) {
            Value.resize(static_cast<std::size_t>(Got));
            return Value;
        }
        if (errno != ERANGE) return {};
    }
}

// Attributes the saver may not set (another user's security labels, a
// file system without them) are left behind: the save itself matters more.
void CopyAttributes(const std::string& OldPath, int NewFd)
{
    std::vector<char> Names;
    for (;;) {
        const ssize_t Size = ::listxattr(OldPath.c_str(), nullptr, 0);
        if (Size <= 0) return;
        Names.resize(static_cast<std::size_t>(Size));
        const ssize_t Got = ::listxattr(OldPath.c_str(), Names.data(), Names.size());
        if (Got >= 0) {
            Names.resize(static_cast<std::size_t>(Got));
            break;
        }
        if (errno != ERANGE) return;
    }
    for (std::size_t At = 0; At < Names.size();) {
        const char* Name = Names.data() + At;
        At += std::string_view(Name).size() + 1;
        const std::vector<char> Value = AttributeValue(OldPath, Name);
        [[maybe_unused]] const int Set = ::fsetxattr(NewFd, Name, Value.data(), Value.size(), 0);
    }
}

} // namespace

bool KeepOwner(const struct stat& Old, int NewFd) { return ::fchown(NewFd, Old.st_uid, Old.st_gid) == 0; }

void CopyMetadata(const std::string& OldPath, const struct stat& Old, int NewFd, const std::string& ErrorName)
{
    CopyAttributes(OldPath, NewFd);
    // After fchown, which clears set-ID bits.
    if (::fchmod(NewFd, Old.st_mode & 07777) != 0) throw ESystemError::FromSystem(errno, ErrorName);
}

} // namespace quenteb
