// Readable names for table-driven test cases: the case's own name with anything but letters and
// digits turned into underscores.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}
