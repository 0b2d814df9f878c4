#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

// WebAssembly starts no other program: there a test of a tool's own output is skipped from here.
#if defined(__EMSCRIPTEN__)
#define SKIP_WITHOUT_PROCESSES() GTEST_SKIP() << "WebAssembly starts no other program"
#else
#define SKIP_WITHOUT_PROCESSES() static_cast<void>(0)
#endif

// What a command-line tool printed on stdout and stderr, and its exit status.
struct ToolOutput {
    std::string out, err;
    int status = -1;
};

// A file name of this process's own: ctest runs the cases in parallel, each in its own process.
inline std::string own_file(const std::string& name) {
    return testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

// Runs `command` through the shell in the C locale, its stderr into a file of this process's.
inline ToolOutput run_tool(const std::string& command) {
    const std::string err = own_file("tool_stderr.txt");
    const std::string line = "LC_ALL=C " + command + " 2> " + err;
    ToolOutput result;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        result.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(err);
    result.err.assign(std::istreambuf_iterator<char>(e), {});
    return result;
}
