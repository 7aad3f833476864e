#pragma once

#include <string>
#include <sys/stat.h>

namespace quenteb {

// Gives a new file the owner and group of the file it replaces; false when
// the saver may not (only root gives a file to another user, and an owner
// only the groups they belong to).
bool KeepOwner(const struct stat& Old, int NewFd);

// Gives a new file that kept the old one's owner and group the rest of what
// it can: the extended attributes (a POSIX ACL among them) and the mode,
// set-ID bits included. Throws ESystemError naming ErrorName when the mode
// cannot be set.
void CopyMetadata(const std::string& OldPath, const struct stat& Old, int NewFd, const std::string& ErrorName);

} // namespace quenteb
