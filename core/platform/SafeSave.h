#pragma once

#include "platform/FileHandle.h"

#include <functional>
#include <string>

namespace quenteb {

// Writes what a save holds to File, whole; its errors name Name.
using TFileWriter = std::function<void(const TFileHandle& File, const std::string& Name)>;

// Saves what Write writes to Path. A regular file (or a missing one) is
// replaced only once the new content is completely written and on the
// disk: on failure or interruption the old file stays as it was, and the
// new one keeps its mode, owner, extended attributes and ACL. A file whose
// owner or group the saver may not give the new one is written over in
// place from a complete copy beside it instead. Symbolic links are followed
// only where the kernel would follow them. A path that names an open
// descriptor (/dev/stdout, /dev/fd/N, /proc/PID/fd/N, or a link through
// them), a pipe or a device is written directly; on Windows a device's
// short name (NUL, dir\con.txt) is refused. Throws ESystemError, and
// lets what Write throws pass.
void WriteFileSafely(const std::string& Path, const TFileWriter& Write);

} // namespace quenteb
