#pragma once

#include <string>
#include <sys/stat.h>

// Gives a new file what it can of the file it replaces: the extended
// attributes (a POSIX ACL among them), the owner and group where the saver
// may set them, and the mode. Set-user-ID and set-group-ID bits are kept
// only with the owner and group they were set for. Throws EInOutError
// naming ErrorName when the mode cannot be set.
void CopyMetadata(const std::string& OldPath, const struct stat& Old, int NewFd, const std::string& ErrorName);
