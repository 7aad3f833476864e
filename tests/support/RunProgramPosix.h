/*
 * Forks a child, rearranges its descriptors, environment, signals and limits, then executes the
 * program in it while the parent collects the result. Output and errors normally go through files
 * in a temporary folder, read back after the child has ended, so no pipe can fill up and block it;
 * terminal output is instead read while the child runs. Setup failures in the child surface as
 * exit codes: 125 for the user change, 126 for a stream that cannot be opened, 127 for a failed
 * exec.
 */
#pragma once

#include "RunProgram.h"

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quenteb {

// Runs a program with arguments in a child set up as asked.
inline TRunResult RunProgram(const std::string& Program, const std::vector<std::string>& Args, const TRunSetup& Setup = {})
{
    TTempDir Dir;
    const std::string OutPath = Setup.OutputFile.value_or(Dir.Path("out"));
    int Pipe[2] = {-1, -1};
    if (Setup.OutputToClosedPipe && ::pipe(Pipe) != 0) return {};
    // A raw terminal passes the bytes as written (no CR before each LF).
    int Terminal = -1, TerminalSide = -1;
    if (Setup.OutputToTerminal) {
        termios Raw{};
        ::cfmakeraw(&Raw);
        if (::openpty(&Terminal, &TerminalSide, nullptr, &Raw, nullptr) != 0) return {};
    }

    // The pointers borrow from Program and Args, which outlive the call, and execv needs the
    // closing null.
    std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
    for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
    Argv.push_back(nullptr);

    const pid_t Child = ::fork();
    if (Child == 0) {
        const auto Reopen = [](int Fd, const std::string& Path, int Flags) {
            const int Opened = ::open(Path.c_str(), Flags, 0600);
            if (Opened < 0 || ::dup2(Opened, Fd) < 0) ::_exit(126);
            ::close(Opened);
        };
        if (Setup.CloseInput) ::close(0);
        else Reopen(0, Setup.Input, O_RDONLY);
        if (Setup.TemporaryFolder) ::setenv("TMPDIR", Setup.TemporaryFolder->c_str(), 1);
        for (const auto& [Name, Value] : Setup.Locale.Variables())
            Value.empty() ? ::unsetenv(Name.c_str()) : ::setenv(Name.c_str(), Value.c_str(), 1);
        Reopen(2, Dir.Path("err"), O_WRONLY | O_CREAT | O_TRUNC);
        if (Setup.CloseOutput) {
            ::close(1);
        } else if (Setup.OutputToTerminal) {
            ::dup2(TerminalSide, 1);
            ::close(Terminal);
            ::close(TerminalSide);
        } else if (Setup.OutputToClosedPipe) {
            ::dup2(Pipe[1], 1);
            ::close(Pipe[0]);
            ::close(Pipe[1]);
        } else {
            Reopen(1, OutPath, O_WRONLY | O_CREAT | (Setup.AppendOutput ? O_APPEND : O_TRUNC));
        }
        // An ignored signal stays ignored across execv, so a write to the closed pipe fails with
        // EPIPE instead of killing the program.
        if (Setup.IgnoreSigpipe) std::signal(SIGPIPE, SIG_IGN);
        if (Setup.FileSizeLimit) {
            // Without this, a write past the limit would end the program by signal; ignored, it
            // fails with EFBIG.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit Limit{*Setup.FileSizeLimit, *Setup.FileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &Limit);
        }
        // The group changes first, because setgid would be refused once setuid has given up root.
        // The streams are already open by now, so this user needs no access to their paths.
        if (Setup.User && (::setgid(*Setup.User) != 0 || ::setuid(*Setup.User) != 0)) ::_exit(125);
        ::execv(Program.c_str(), Argv.data());
        ::_exit(127);
    }
    if (Setup.OutputToClosedPipe) {
        ::close(Pipe[0]);  // the reader goes before the program writes
        ::close(Pipe[1]);
    }
    TRunResult Result;
    if (Setup.OutputToTerminal) {
        // Read while the program writes: a terminal holds only a few KiB.
        ::close(TerminalSide);
        char Buffer[4096];
        // On Linux the read fails with EIO once no process holds the terminal side, which ends the
        // loop just as 0 would; hence the parent closes its own copy first.
        for (ssize_t Got; (Got = ::read(Terminal, Buffer, sizeof Buffer)) > 0;) Result.Out.append(Buffer, static_cast<std::size_t>(Got));
        ::close(Terminal);
    }
    // If fork failed, ExitCode keeps its -1. A program killed by signal 9 gives 137.
    int Status = 0;
    if (Child > 0 && ::waitpid(Child, &Status, 0) == Child)
        Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    if (!Setup.OutputFile && !Setup.OutputToTerminal) Result.Out = Dir.Read("out");
    Result.Err = Dir.Read("err");
    return Result;
}

} // namespace quenteb
