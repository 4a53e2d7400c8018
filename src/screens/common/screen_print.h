// Prints what the player sees.
#pragma once

#include <string>
#include <string_view>

// The last picture that was presented, on one page. Returns the printed file's path; empty when there is
// no picture, or it cannot be printed.
std::string PrintScreenPicture(std::string_view documentName);
