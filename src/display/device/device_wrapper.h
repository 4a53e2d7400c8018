// What every wrapper of a host device (display, input, sound) keeps for diagnosis: its last result,
// the operation in progress and the text of its last failure. None of it is shown to the player.
//
//     bool SDXThing::Start()
//     {
//         if (!m_pDevice)
//             return false; // no result and no text
//         const Operation operation(*this, "Start");
//         return Report(m_pDevice->Start());
//     }
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// 0 is success. Each kind of device has its own table of names for the rest.
using SResultCode = uint32_t;
inline constexpr SResultCode kResultOk = 0;

// The failures that all kinds of device share.
inline constexpr SResultCode kResultUnsupported = 0x80004001;
inline constexpr SResultCode kResultNoInterface = 0x80004002;
inline constexpr SResultCode kResultGeneric = 0x80004005;
inline constexpr SResultCode kResultNotInitialized = 0x800401F0;
inline constexpr SResultCode kResultOutOfMemory = 0x8007000E;
inline constexpr SResultCode kResultInvalidParams = 0x80070057;

struct SResultName {
    SResultCode code;
    const char* name;
};

constexpr const char* FindResultName(std::span<const SResultName> table, SResultCode code, const char* unknown)
{
    for (const SResultName& entry : table) {
        if (entry.code == code)
            return entry.name;
    }
    return unknown;
}

class SDeviceWrapper {
public:
    static constexpr size_t kMaxErrorLength = 127;

    SResultCode GetLastResult() const { return m_uLastResult; }
    const std::string& GetLastErrorText() const { return m_sErrorText; }
    // Empty between operations.
    std::string_view GetOperation() const { return m_sOperation; }

    // Builds the error text from the current operation and the last result, keeps it and returns it.
    const std::string& FormatError()
    {
        m_sErrorText = DescribeError().substr(0, kMaxErrorLength);
        return m_sErrorText;
    }

protected:
    // Names the operation while it lives; afterwards the outer one's name is back. The name is a literal.
    class Operation {
    public:
        Operation(SDeviceWrapper& wrapper, std::string_view name) : m_Wrapper(wrapper), m_sOuter(wrapper.m_sOperation)
        {
            wrapper.m_sOperation = name;
        }
        ~Operation() { m_Wrapper.m_sOperation = m_sOuter; }
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        SDeviceWrapper& m_Wrapper;
        std::string_view m_sOuter;
    };

    ~SDeviceWrapper() = default;

    // Keeps the result of a call to the device, and for a failure its text. True for success.
    bool Report(SResultCode result)
    {
        m_uLastResult = result;
        if (result != kResultOk)
            FormatError();
        return result == kResultOk;
    }

    void ResetStatus()
    {
        m_uLastResult = kResultOk;
        m_sErrorText.clear();
    }

    virtual std::string DescribeError() const = 0;

    // The usual form of that text: "[Class::Operation] : NAME".
    std::string DescribeAs(std::string_view className, std::string_view resultName) const
    {
        std::string text = "[";
        return text.append(className).append("::").append(m_sOperation).append("] : ").append(resultName);
    }

private:
    SResultCode m_uLastResult = kResultOk;
    std::string m_sErrorText;
    std::string_view m_sOperation;
};
