/*
 * Sorts Windows error codes into the program's own TInOutCode and builds an ESystemError from the
 * sorted code, the raw one and the path.
 */
#include "platform/SystemError.h"

#include <utility>
#include <windows.h>

namespace quenteb {

namespace {

TInOutCode CodeOfWindowsError(int Code)
{
    switch (Code) {
    // A missing folder counts as FileNotFound here; code that can tell the two apart, such as
    // SafeSave.cpp, constructs its ESystemError with FolderNotFound directly.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return TInOutCode::FileNotFound;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE: return TInOutCode::BadFileName;
    case ERROR_TOO_MANY_OPEN_FILES: return TInOutCode::TooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return TInOutCode::AccessDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return TInOutCode::DiskFull;
    case ERROR_CANT_RESOLVE_FILENAME: return TInOutCode::LinkLoop;
    case ERROR_INVALID_HANDLE: return TInOutCode::NotOpen;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return TInOutCode::BrokenPipe;
    // The raw code still reaches ESystemError, so an unlisted error keeps its number.
    default: return TInOutCode::Other;
    }
}

} // namespace

ESystemError ESystemError::FromSystem(int Code, std::string Path)
{
    return ESystemError(CodeOfWindowsError(Code), Code, std::move(Path));
}

} // namespace quenteb
