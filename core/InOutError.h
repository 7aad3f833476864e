#pragma once

#include "platform/SystemError.h"

#include <string>
#include <utility>

namespace quenteb {

// A failed file operation in the words shown for it: the platform's error
// (its code, the system's own code and the path) with the message, in the
// language current when the error is made.
class EInOutError : public ESystemError {
public:
    EInOutError(TInOutCode Code, int SystemCode, std::string Path);
    // The platform's error, worded.
    explicit EInOutError(const ESystemError& Error);

    // From a failed system call's code; how codes map is the platform's.
    static EInOutError FromSystem(int SystemCode, std::string Path);
};

// The message shown for an error; Other shows the system's code.
std::string InOutMessage(TInOutCode Code, int SystemCode);

// Runs Call, which asks the platform, and words what the platform throws
// as an EInOutError: where the core calls the platform.
template <typename TCall>
decltype(auto) Worded(TCall&& Call)
{
    try {
        return std::forward<TCall>(Call)();
    } catch (const EInOutError&) {
        throw;
    } catch (const ESystemError& Error) {
        throw EInOutError(Error);
    }
}

} // namespace quenteb
