#pragma once

#include <stdexcept>
#include <string>

// A failed file operation: the error code, its message and the path involved.
class EInOutError : public std::runtime_error {
public:
    EInOutError(int Code, std::string Path);

    // From a failed system call's errno.
    static EInOutError FromErrno(int Errno, std::string Path);

    int ErrorCode() const { return Code; }
    const std::string& Path() const { return FilePath; }

private:
    EInOutError(int Code, std::string Path, std::string Message);

    int Code;
    std::string FilePath;
};

// The message shown for an I/O error code.
std::string InOutMessage(int Code);
