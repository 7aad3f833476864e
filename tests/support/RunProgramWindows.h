/*
 * Runs a program to its end and hands back its exit code and what it wrote. RunProgram quotes the
 * program and its arguments into one command line, gives the child file handles as standard
 * streams, waits, and then reads the files back. As output goes to files and not to pipes, the
 * child can't stall on a full pipe while the parent waits for it.
 */
#pragma once

#include "RunProgram.h"

#include <windows.h>

namespace quenteb {

// A command-line word quoted as CommandLineToArgvW reads it back.
inline std::wstring QuotedArgument(const std::wstring& Word)
{
    std::wstring Quoted = L"\"";
    std::size_t Backslashes = 0;
    for (const wchar_t c : Word) {
        if (c == L'\\') {
            ++Backslashes;
            continue;
        }
        // Backslashes are special only before a quote: there they double and one more escapes the
        // quote, so one becomes three (2 * 1 + 1).
        Quoted.append(c == L'"' ? 2 * Backslashes + 1 : Backslashes, L'\\');
        Backslashes = 0;
        Quoted += c;
    }
    // The closing quote follows, so trailing backslashes double, or the last would escape it.
    Quoted.append(2 * Backslashes, L'\\');
    return Quoted + L"\"";
}

inline std::wstring WideOf(const std::string& Utf8) { return FromUtf8(Utf8).wstring(); }

// An inheritable handle for a child's standard stream.
inline HANDLE ChildHandle(const std::string& Path, DWORD Access, DWORD Disposition)
{
    SECURITY_ATTRIBUTES Inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return ::CreateFileW(WideOf(Path).c_str(), Access, FILE_SHARE_READ | FILE_SHARE_WRITE, &Inherit, Disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

inline TRunResult RunProgram(const std::string& Program, const std::vector<std::string>& Args, const TRunSetup& Setup = {})
{
    TTempDir Dir;
    const std::string OutPath = Setup.OutputFile.value_or(Dir.Path("out"));
    std::wstring CommandLine = QuotedArgument(WideOf(Program));
    for (const std::string& Arg : Args) CommandLine += L" " + QuotedArgument(WideOf(Arg));

    const HANDLE Input = Setup.CloseInput ? INVALID_HANDLE_VALUE : ChildHandle(Setup.Input, GENERIC_READ, OPEN_EXISTING);
    // A closed standard output has no Windows form: a handle that refuses
    // writes fails them the same way.
    const HANDLE Output = Setup.CloseOutput ? ChildHandle(NullDevice, GENERIC_READ, OPEN_EXISTING)
                          : Setup.AppendOutput ? ChildHandle(OutPath, FILE_APPEND_DATA, OPEN_ALWAYS)
                                               : ChildHandle(OutPath, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE Error = ChildHandle(Dir.Path("err"), GENERIC_WRITE, CREATE_ALWAYS);

    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = Input;
    Startup.hStdOutput = Output;
    Startup.hStdError = Error;
    PROCESS_INFORMATION Process{};
    TRunResult Result;
    // CreateProcessW may write into the command line, hence the mutable data(). With no
    // application name given, the program is the first quoted word.
    if (::CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &Startup, &Process)) {
        ::WaitForSingleObject(Process.hProcess, INFINITE);
        DWORD Code = 0;
        ::GetExitCodeProcess(Process.hProcess, &Code);
        Result.ExitCode = static_cast<int>(Code);
        ::CloseHandle(Process.hThread);
        ::CloseHandle(Process.hProcess);
    }
    // Closed before Dir goes: the handles don't share deletion, so open files would outlive the
    // folder's removal.
    for (const HANDLE Handle : {Input, Output, Error})
        if (Handle != INVALID_HANDLE_VALUE) ::CloseHandle(Handle);
    if (!Setup.OutputFile) Result.Out = Dir.Read("out");
    Result.Err = Dir.Read("err");
    return Result;
}

} // namespace quenteb
