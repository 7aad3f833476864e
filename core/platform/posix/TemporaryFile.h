#pragma once

#include "platform/FileHandle.h"

#include <string>

namespace quenteb {

// A temporary file beside the file it will replace, never left behind: it
// is removed when the object goes without having been renamed, and when
// SIGINT, SIGTERM or SIGHUP end the program while it exists (the program
// then ends as the signal would have ended it). Only a SIGKILL or a crash
// can leave one; its name tells a later save of the same target that it
// may remove it (see RemoveStaleTemporaries and TemporaryName.h). One at a
// time per process.
class TTemporaryFile {
public:
    // Creates ".NAME.quenteb-XXXXXXXX" in Target's folder. Errors name ErrorName.
    TTemporaryFile(const std::string& Target, std::string ErrorName);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    const TFileHandle& File() const { return Handle; }
    const std::string& Path() const { return FilePath; }

    // Flushes to the disk and closes; throws ESystemError.
    void Close();
    // Renames the closed file over Target; from then on it is not removed.
    void RenameTo(const std::string& Target);
    // Writes the content over Target in place instead, so that Target keeps
    // its inode and with it its owner, group, mode, ACL and other links.
    // First the content is flushed to the disk and the file renamed to its
    // kept name; an ending signal waits until the copy is done. If the copy
    // fails, Target may be half written: the error names the kept file,
    // which holds the whole new content and is left for the user.
    void CopyOver(const std::string& Target);

private:
    std::string ErrorName;
    std::string FilePath;
    TFileHandle Handle;
};

// Removes what killed saves of Target left: files of this user named as
// its temporary files are, untouched for a minute or more.
void RemoveStaleTemporaries(const std::string& Target);

} // namespace quenteb
