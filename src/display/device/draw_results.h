// The result codes of the display's wrappers, and their names.
#pragma once

#include "display/device/device_wrapper.h"

#include <string>

constexpr SResultCode DrawResult(unsigned number)
{
    return 0x88760000 | number;
}

inline constexpr SResultCode kDrawInvalidMode = DrawResult(120);
inline constexpr SResultCode kDrawInvalidPixelFormat = DrawResult(145);
inline constexpr SResultCode kDrawInvalidRect = DrawResult(150);
inline constexpr SResultCode kDrawNoExclusiveMode = DrawResult(225);
inline constexpr SResultCode kDrawNotFound = DrawResult(255);
inline constexpr SResultCode kDrawOutOfVideoMemory = DrawResult(380);
inline constexpr SResultCode kDrawSurfaceBusy = DrawResult(430);
inline constexpr SResultCode kDrawSurfaceLost = DrawResult(450);
inline constexpr SResultCode kDrawClipperIsUsingWindow = DrawResult(567);
inline constexpr SResultCode kDrawExclusiveModeAlreadySet = DrawResult(581);
inline constexpr SResultCode kDrawNotFlippable = DrawResult(582);
inline constexpr SResultCode kDrawNoDC = DrawResult(586);
inline constexpr SResultCode kDrawWrongMode = DrawResult(587);
inline constexpr SResultCode kDrawDCAlreadyCreated = DrawResult(620);

// The name ends in a line feed. Success has none of its own: it is "UNIDENTIFIED", like an unknown code.
std::string GetDDErrorName(SResultCode code);
void AppendDDErrorName(SResultCode code, std::string& text);
