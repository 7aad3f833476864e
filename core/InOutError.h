#pragma once

#include <stdexcept>
#include <string>

// What went wrong with a file. The first codes are the runtime's own
// numbers; Other carries its meaning in the errno beside it.
enum class TInOutCode {
    FileNotFound = 2,
    BadFileName = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    DiskFull = 101,
    IsAFolder,
    NotARegularFile,
    FolderNotWritable,  // the path is the folder
    Other,
};

// A failed file operation: the code, the system's errno (0 when none), the
// message and the path involved.
class EInOutError : public std::runtime_error {
public:
    EInOutError(TInOutCode Code, int Errno, std::string Path);

    // From a failed system call's errno.
    static EInOutError FromErrno(int Errno, std::string Path);

    TInOutCode Code() const { return ErrorCode; }
    int Errno() const { return SystemErrno; }
    const std::string& Path() const { return FilePath; }

private:
    TInOutCode ErrorCode;
    int SystemErrno;
    std::string FilePath;
};

// The message shown for an error; Other shows the errno.
std::string InOutMessage(TInOutCode Code, int Errno);
