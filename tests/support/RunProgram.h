#pragma once

#include "TempDir.h"

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

struct TRunResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs a program with arguments, its standard output and error caught whole.
inline TRunResult RunProgram(const std::string& Program, const std::vector<std::string>& Args)
{
    TTempDir Dir;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 1, Dir.Path("out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&Actions, 2, Dir.Path("err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char*> Argv{const_cast<char*>(Program.c_str())};
    for (const std::string& Arg : Args) Argv.push_back(const_cast<char*>(Arg.c_str()));
    Argv.push_back(nullptr);

    TRunResult Result;
    pid_t Pid = 0;
    if (posix_spawn(&Pid, Program.c_str(), &Actions, nullptr, Argv.data(), environ) == 0) {
        int Status = 0;
        ::waitpid(Pid, &Status, 0);
        Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
    }
    posix_spawn_file_actions_destroy(&Actions);
    Result.Out = Dir.Read("out");
    Result.Err = Dir.Read("err");
    return Result;
}
