#pragma once

#include "FileHandle.h"

#include <string>
#include <windows.h>

inline HANDLE HandleOf(const TFileHandle& File) { return reinterpret_cast<HANDLE>(File.Native()); }

// CreateFileW with a UTF-8 path; throws EInOutError naming Path.
TFileHandle CreateFileUtf8(const std::string& Path, DWORD Access, DWORD Share, DWORD Disposition, DWORD Flags);

// The last error of the calling thread as an EInOutError naming Name.
[[noreturn]] void ThrowLastError(const std::string& Name);
