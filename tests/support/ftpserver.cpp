#include "support/ftpserver.h"

#include "support/wait.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

extern char** environ;

namespace hlxtest {

std::string pythonWith(const std::string& module)
{
    // asked once per module and process
    static std::mutex lock;
    static std::map<std::string, std::string> found;
    std::lock_guard guard(lock);
    if (auto it = found.find(module); it != found.end())
        return it->second;
    std::string python;
    if (module.empty()) // any interpreter: no need to start one to ask
        return found[module] = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    // The distribution's interpreter first: its packages (pyftpdlib) are
    // where the dependency installer puts them.
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
        std::string cmd = std::string(candidate) + " -c \"import sys" +
                          (module.empty() ? std::string() : ", " + module) + "\" >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) {
            python = candidate;
            break;
        }
    }
    found[module] = python;
    return python;
}

LoopbackServer::LoopbackServer(const std::string& script, const std::vector<std::string>& args,
                               const std::string& module)
{
    namespace fs = std::filesystem;
    std::string python = pythonWith(module);
    if (python.empty()) {
        error_ = "no python3 with the module " + module + " (run scripts/install-deps)";
        return;
    }
    static int serial = 0;
    portFile_ = (fs::temp_directory_path() /
                 ("hlx-port-" + std::to_string(::getpid()) + "-" + std::to_string(++serial))).string();
    fs::remove(portFile_);

    std::vector<std::string> argv = {python, std::string(HLX_SOURCE_DIR) + "/tests/support/" + script};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back(portFile_);
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        error_ = "pipe failed";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t pid = -1;
    int rc = python.find('/') == std::string::npos
                 ? posix_spawnp(&pid, python.c_str(), &actions, nullptr, cargv.data(), environ)
                 : posix_spawn(&pid, python.c_str(), &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    if (rc != 0) {
        ::close(pipeFds[1]);
        error_ = "could not start " + python;
        return;
    }
    pid_ = pid;
    stdinFd_ = pipeFds[1];

    // The server writes the port file (whole, by a rename) once it listens.
    bool ended = false;
    const bool listening = waitFor(
        [&] {
            std::ifstream in(portFile_);
            int port = 0;
            if (in >> port && port > 0) {
                port_ = port;
                return true;
            }
            int status = 0;
            ended = ::waitpid(pid_, &status, WNOHANG) == pid_;
            return ended;
        },
        std::chrono::seconds(20), Pump::None);
    if (ended) {
        pid_ = -1;
        error_ = script + " ended before it listened";
    } else if (!listening) {
        error_ = script + " did not listen within 20 s";
    }
}

LoopbackServer::~LoopbackServer()
{
    if (stdinFd_ >= 0)
        ::close(stdinFd_);
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (!portFile_.empty()) {
        std::error_code ec;
        std::filesystem::remove(portFile_, ec);
    }
}

namespace {
std::vector<std::string> ftpArgs(const std::string& root, const std::string& user, const std::string& password,
                                 const FtpServerOptions& o)
{
    std::vector<std::string> a = {root, "--user", user, "--password", password, "--greeting-lines",
                                  std::to_string(o.greetingLines)};
    if (o.announceSize)
        a.push_back("--announce-size");
    if (o.cutAfter >= 0) {
        a.push_back("--cut-after");
        a.push_back(std::to_string(o.cutAfter));
    }
    if (o.shortAfter >= 0) {
        a.push_back("--short-after");
        a.push_back(std::to_string(o.shortAfter));
    }
    if (o.refusePasv)
        a.push_back("--refuse-pasv");
    if (!o.commandLog.empty()) {
        a.push_back("--command-log");
        a.push_back(o.commandLog);
    }
    return a;
}
} // namespace

FtpTestServer::FtpTestServer(const std::string& root, const std::string& user, const std::string& password,
                             const FtpServerOptions& options)
    : LoopbackServer("ftpserver_pyftpd.py", ftpArgs(root, user, password, options), "pyftpdlib")
{
}

} // namespace hlxtest
