#pragma once

#include "RunProgram.h"

#include <windows.h>

#include <cwchar>
#include <string_view>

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
        Quoted.append(c == L'"' ? 2 * Backslashes + 1 : Backslashes, L'\\');
        Backslashes = 0;
        Quoted += c;
    }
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

// This process's environment with the locale's settings as asked, as
// CreateProcessW takes it: NAME=VALUE strings, each ended by a NUL, and a
// NUL after them (wine takes a program's language from them).
inline std::wstring ChildEnvironment(const TLocaleSettings& Locale)
{
    const auto Settings = Locale.Variables();
    const auto Asked = [&Settings](std::wstring_view Entry) {
        for (const auto& Setting : Settings) {
            const std::wstring Name = WideOf(Setting.first) + L"=";
            if (Entry.size() >= Name.size() && _wcsnicmp(Entry.data(), Name.c_str(), Name.size()) == 0) return true;
        }
        return false;
    };
    std::wstring Block;
    wchar_t* const Strings = ::GetEnvironmentStringsW();
    for (const wchar_t* Entry = Strings; *Entry; Entry += std::wcslen(Entry) + 1)
        if (!Asked(Entry)) Block.append(Entry).push_back(L'\0');
    ::FreeEnvironmentStringsW(Strings);
    for (const auto& [Name, Value] : Settings)
        if (!Value.empty()) Block.append(WideOf(Name + "=" + Value)).push_back(L'\0');
    Block.push_back(L'\0');
    return Block;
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
    std::wstring Environment = ChildEnvironment(Setup.Locale);
    if (::CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                         Environment.data(), nullptr, &Startup, &Process)) {
        ::WaitForSingleObject(Process.hProcess, INFINITE);
        DWORD Code = 0;
        ::GetExitCodeProcess(Process.hProcess, &Code);
        Result.ExitCode = static_cast<int>(Code);
        ::CloseHandle(Process.hThread);
        ::CloseHandle(Process.hProcess);
    }
    for (const HANDLE Handle : {Input, Output, Error})
        if (Handle != INVALID_HANDLE_VALUE) ::CloseHandle(Handle);
    if (!Setup.OutputFile) Result.Out = Dir.Read("out");
    Result.Err = Dir.Read("err");
    return Result;
}
