// Catches the system message boxes shown while it lives.
#pragma once

#include "platform/system/message_box.h"

#include <string>
#include <vector>

class MessageBoxRecorder {
public:
    MessageBoxRecorder()
    {
        // The presenter keeps a pointer to this object and reads answer at each box, so a test may
        // change it in between.
        m_former = platform::SetMessageBoxPresenter([this](std::string_view text, auto, auto) {
            texts.emplace_back(text);
            return answer;
        });
    }
    // Puts back whatever presenter was there before, so nested recorders have to end in reverse
    // order.
    ~MessageBoxRecorder() { platform::SetMessageBoxPresenter(std::move(m_former)); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    std::vector<std::string> texts;
    platform::MessageAnswer answer = platform::MessageAnswer::Ok;

private:
    platform::MessageBoxPresenter m_former;
};
