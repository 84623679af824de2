#pragma once
// The benchmarks' and probes' one way of starting a program of theirs as a
// child process: its arguments, where its standard output and error go (thrown
// away, a file made anew, or the write end of a pipe) and its environment.
// Spawned, not forked: a fork would make the starting process's pages
// copy-on-write while it measures.
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Where a child's standard output or error goes.
struct ChildStream {
    std::string file; // "" and no descriptor: /dev/null; else this file, made anew (owner only)
    int fd = -1;      // when >= 0: this descriptor (a pipe's write end)

    static ChildStream discarded() { return {}; }
    static ChildStream toFile(std::string path) { return {std::move(path), -1}; }
    static ChildStream toDescriptor(int fd) { return {{}, fd}; }
};

// Starts `exe` with `args` (its own name first, as argv[0]), its standard
// output and error where `out` and `err` say, in `env` (the environment of
// this process unless given): the child's id, or -1 when it could not start.
inline pid_t spawnChild(const std::string& exe, const std::vector<std::string>& args, const ChildStream& out,
                        const ChildStream& err, char** env = environ)
{
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    const auto route = [&fa](const ChildStream& s, int to) {
        if (s.fd >= 0)
            posix_spawn_file_actions_adddup2(&fa, s.fd, to);
        else if (!s.file.empty())
            posix_spawn_file_actions_addopen(&fa, to, s.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        else
            posix_spawn_file_actions_addopen(&fa, to, "/dev/null", O_WRONLY, 0);
    };
    route(out, 1);
    route(err, 2);
    pid_t pid = -1;
    if (::posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), env) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// Starts `exe` with its standard output on a pipe and its error thrown away:
// the child's id (or -1) and in `readFd` the pipe's read end, for the caller
// to read and close (-1 when the pipe could not be made; nothing started then).
inline pid_t spawnChildPiped(const std::string& exe, const std::vector<std::string>& args, int& readFd,
                             char** env = environ)
{
    readFd = -1;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    const pid_t pid = spawnChild(exe, args, ChildStream::toDescriptor(fds[1]), ChildStream::discarded(), env);
    ::close(fds[1]);
    readFd = fds[0];
    return pid;
}

} // namespace bench
