#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace quenteb {

// What went wrong with a file. The first codes are the runtime's own
// numbers; Other carries its meaning in the system's code beside it.
enum class TInOutCode {
    FileNotFound = 2,
    BadFileName = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    DiskFull = 101,
    IsAFolder,
    NotARegularFile,
    FolderNotWritable,  // the path is the folder
    LinkLoop,
    UntrustedLink,      // the path is the link
    DeviceName,         // a name Windows keeps for a device (CON, NUL, ...)
    NewContentKept,     // the path is the file that holds what was to be saved
    FolderNotFound,     // the path is the folder
    NotAFolder,         // a folder was asked for
    NotOpen,            // a standard stream that was closed
    BrokenPipe,         // the pipe's reader has gone
    Other,
};

// A failed file operation as the platform reports it: the code, the
// system's own code (errno on POSIX, GetLastError() on Windows; 0 when
// none) and the path involved. It carries no words for a person: the core
// turns it into an ESystemError, which does.
class ESystemError : public std::runtime_error {
public:
    ESystemError(TInOutCode Code, int SystemCode, std::string Path);

    // From a failed system call's code; how codes map is the platform's.
    static ESystemError FromSystem(int SystemCode, std::string Path);
    // A file written over in place that may now be incomplete: the error
    // names the file that holds the whole new content, and keeps why.
    static ESystemError NewContentKeptIn(std::string KeptPath, const ESystemError& Cause);

    TInOutCode Code() const { return ErrorCode; }
    int SystemCode() const { return RawCode; }
    const std::string& Path() const { return FilePath; }
    // For NewContentKept: what stopped the copy (its system code is ours).
    std::optional<TInOutCode> CauseCode() const { return Cause; }

protected:
    ESystemError(const ESystemError& Error, const std::string& Message);

private:
    TInOutCode ErrorCode;
    int RawCode;
    std::string FilePath;
    std::optional<TInOutCode> Cause;
};

} // namespace quenteb
