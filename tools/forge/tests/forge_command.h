// Runs the built tts-forge program for the command-line tests and hands back its exit status and output.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace forge::testing {

struct CommandResult {
    int status = 0;
    std::string output; // standard output and standard error together
};

inline CommandResult RunForge(const std::string& arguments) {
    // One output file per process and call: ctest runs the tests of this program side by side.
    static int calls = 0;
    const std::string output = ::testing::TempDir() + "forge-command-output-" + std::to_string(::getpid()) +
                               "-" + std::to_string(++calls) + ".txt";
    const int status = std::system(
        (std::string(FORGE_BIN_DIR) + "/tts-forge " + arguments + " > " + output + " 2>&1").c_str());
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::remove(output.c_str());
    return {WEXITSTATUS(status), text.str()};
}

} // namespace forge::testing
