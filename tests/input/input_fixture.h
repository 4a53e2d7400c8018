// An input object on the host's devices, with a record of what it sends.
#pragma once

#include "input/input_object.h"
#include "tests/support/host_events.h"

#include <gmock/gmock.h>

class InputTest : public testing::Test {
protected:
    using Type = SInputObjCommand::Type;

    static constexpr int kKeyA = 0x1E;
    static constexpr int kKeyB = 0x30;

    void SetUp() override
    {
        host_events::Reset();
        Restart();
    }
    void TearDown() override { host_events::Reset(); }

    // The first poll takes the keyboard.
    void Restart()
    {
        ASSERT_TRUE(input.Create(settings));
        input.Update();
    }

    // The lines of one poll.
    std::vector<std::string> Poll()
    {
        input.Update();
        return std::exchange(sent, {});
    }

    std::vector<std::string> sent;
    int32_t turn = 0;
    int32_t look = 0;
    SInputObj input{[this](const char* line) { sent.emplace_back(line); },
                    [this](int32_t newTurn, int32_t newLook) { turn = newTurn, look = newLook; }};
    SInputObjSettings& settings = input.GetSettings();
};
