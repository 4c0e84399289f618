// Runs the built tts-forge program for the command-line tests and hands back its exit status and output.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace forge::testing {

struct CommandResult {
    int status = 0;
    std::string output; // standard output and standard error together
};

inline CommandResult RunForge(const std::string& arguments) {
    const std::string output = ::testing::TempDir() + "forge-command-output.txt";
    const int status = std::system(
        (std::string(FORGE_BIN_DIR) + "/tts-forge " + arguments + " > " + output + " 2>&1").c_str());
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    return {WEXITSTATUS(status), text.str()};
}

} // namespace forge::testing
