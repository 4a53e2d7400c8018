// What an operation writes to the program's log, standard error, line by line.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

template <class Operation>
std::vector<std::string> LogLinesOf(Operation&& operation)
{
    testing::internal::CaptureStderr();
    operation();
    std::istringstream text(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}
