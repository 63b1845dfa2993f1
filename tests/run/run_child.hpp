/*
 * Spawn forks a child and hands back its pid, which the caller passes to Wait once to reap it; Run
 * does both in one blocking call.
 */
#pragma once
// Runs the game binary as a player's shell would, with its output kept in files.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace runchild {

inline pid_t Spawn(const std::vector<std::string>& args, const std::string& outFile) {
    std::vector<char*> argv;
    static std::string bin = DEMOLISH_BINARY;
    argv.push_back(bin.data());
    // execv wants writable char pointers, so the arguments are copied; the copy must outlive argv,
    // which points into it.
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Flushed before the fork, or text still buffered would exist in both processes.
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the parent's exit handlers copied by fork.
        _exit(127);
    }
    return pid;
}

// The exit code, or 128 + the signal that ended the process.
inline int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by SIGTERM (15) gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline int Run(const std::vector<std::string>& args, const std::string& outFile) {
    return Wait(Spawn(args, outFile));
}

// A file that cannot be opened gives an empty string.
inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline bool WaitForFile(const std::filesystem::path& p, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        // With an error code, a failed lookup counts as not there yet instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace runchild
