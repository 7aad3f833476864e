/*
 * Fills in the errors that file operations throw: a code, the system's number and a path, with a
 * what() text made from the number and path unless a caller supplies its own.
 */
#include "platform/SystemError.h"

#include <utility>

namespace quenteb {

// Path is still whole in the message, because the base class is initialised before FilePath moves
// it away.
ESystemError::ESystemError(TInOutCode Code, int SystemCode, std::string Path)
    : std::runtime_error("system error " + std::to_string(SystemCode) + ": " + Path), ErrorCode(Code),
      RawCode(SystemCode), FilePath(std::move(Path))
{
}

ESystemError::ESystemError(const ESystemError& Error, const std::string& Message)
    : std::runtime_error(Message), ErrorCode(Error.ErrorCode), RawCode(Error.RawCode), FilePath(Error.FilePath),
      Cause(Error.Cause)
{
}

ESystemError ESystemError::NewContentKeptIn(std::string KeptPath, const ESystemError& Cause)
{
    ESystemError Error(TInOutCode::NewContentKept, Cause.SystemCode(), std::move(KeptPath));
    Error.Cause = Cause.Code();
    return Error;
}

} // namespace quenteb
