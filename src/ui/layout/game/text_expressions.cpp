// SAppLayout: expressions as texts. One that is neither quoted nor a variable stands for itself.
#include "actors/scene/actor.h"
#include "actors/session/client_info.h"
#include "core/text/text.h"
#include "ui/host.h"
#include "ui/layout/game/app_layout.h"
#include "ui/layout/game/session_view.h"
#include "ui/layout/game/terms.h"
#include "ui/layout/layout_item.h"

#include <array>
#include <cstdio>

namespace {

using enum SVariable;

constexpr double kFeetPerUnit = 3.27;
// A degree has 108000 units, so 54000 units are half a degree, or 30 minutes.
constexpr double kDegreesPerUnit = 1.0 / 108000.0;
constexpr double kSixtieths = 60.0;
// The program's fonts have it in place of the last character.
constexpr char kDegreeMark = 0x7F;

constexpr std::string_view kCompassPoints[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                               "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};

std::string_view Unquote(std::string_view text)
{
    // The caller has already seen the opening quote, so there is a character to remove. It goes
    // first so that a lone quote yields an empty text and is not taken for the closing one as
    // well.
    text.remove_prefix(1);
    if (text.ends_with('"'))
        text.remove_suffix(1);
    return text;
}

// The sectors are 22 degrees wide, and north takes up what is left over.
std::string_view CompassPointOf(int yaw)
{
    constexpr int kCount = std::size(kCompassPoints);
    constexpr int kSector = 360 / kCount;
    // A yaw of 35 is 1 sector with 13 left over, more than half of 22, and so rounds to 2, "NE". A
    // yaw of 350 rounds to 16, which wraps round to "N".
    const int nearest = yaw / kSector + (yaw % kSector > kSector / 2 ? 1 : 0);
    // The remainder of a negative number is negative in C++, so the count is added: a yaw of -30
    // gives -1, then 15, "NNW".
    return kCompassPoints[(nearest % kCount + kCount) % kCount];
}

// Into a string that keeps its room from one frame to the next.
template <class... Values>
std::string_view Print(std::string& text, const char* format, Values... values)
{
    char buffer[192]; // three vectors' worth of the largest floats
    // A longer text is cut to 191 characters and still ends in a null.
    std::snprintf(buffer, sizeof buffer, format, values...);
    return text = buffer;
}

std::string_view PrintAngle(std::string& text, float units, float baseDegrees)
{
    // With a base of 10, 162000 units make 11.5 degrees, whose fraction becomes 30 minutes.
    const double degrees = FloatToInt(units) * kDegreesPerUnit + baseDegrees;
    const double minutes = (degrees - std::trunc(degrees)) * kSixtieths;
    const double seconds = (minutes - std::trunc(minutes)) * kSixtieths;
    return Print(text, "%03d%c%02d'%02.01f''", FloatToInt(degrees), kDegreeMark, FloatToInt(minutes), seconds);
}

std::string_view PrintActorValue(std::string& text, SVariable variable)
{
    const SActor* hunter = GetClientActor();
    if (!hunter)
        return {};
    // As SVector::Format, whose answer is a new string each time.
    const auto printVector = [&text](const SVector& vector) {
        return Print(text, "[%10.05f, %10.05f, %10.05f]", vector.x, vector.y, vector.z);
    };
    switch (variable) {
    case Position: return printVector(hunter->m_vPosition);
    case Velocity: return printVector(hunter->m_vVelocity);
    case Orientation: return printVector(hunter->m_vOrientation);
    // The caller passes just four variables, so what remains here is SlowDown.
    default: return Print(text, "%f", hunter->m_fSlowDown);
    }
}

} // namespace

std::string_view SAppLayout::EvalString(std::string_view expression, SDC&)
{
    ++m_Counters.texts.calls;
    const SScopeTime time(m_Counters.texts.time);
    // Quoted texts are dealt with before any word is taken, so their blanks stay and no variable
    // is looked up in them.
    if (expression.starts_with('"'))
        return Unquote(expression);
    // TakeWord shortens what it is given. The copy leaves the expression whole for the cases that
    // return it, and then holds the index for the collections.
    std::string_view rest = expression;
    const std::string_view term = TakeWord(rest);
    if (term.empty())
        return {};

    // Printed answers are views into this one string, so the next evaluation that prints
    // overwrites them.
    std::string& text = m_sEvaluated;
    switch (const SVariable variable = FindVariable(term)) {
    case Strings:
    case Settings:
    case Paths:
    case Client: {
        const SDataCollection* values = FindCollection(variable);
        // The index is read as a plain number here, whereas the number form evaluates it as a
        // term.
        return values ? std::string_view(values->GetValue(ParseInt(rest))) : std::string_view();
    }
    case Position:
    case Velocity:
    case Orientation:
    case SlowDown: return PrintActorValue(text, variable);
    case Ping: return GetClient() ? Print(text, "%d", GetClient()->GetSampleAverage()) : std::string_view();
    case Altitude: {
        if (!UiHost().GetSessionRenderer())
            return expression;
        std::array<char, kMapTagLength> base;
        const int32_t baseUnits = ParseInt(ReadMapTag("BaseAlt", base).value_or(""));
        // A base of 120 and a camera height of 80 make 200 units, shown as "654 ft".
        return Print(text, "%0.0f ft", (baseUnits + double(m_vCameraPosition.y)) * kFeetPerUnit);
    }
    case Range: {
        const float range = GetTargetRange();
        return range > SSharedLayoutState::kNoRange ? Print(text, "%.2f m", range) : "Undefined";
    }
    case ThirdPerson: return IsThirdPerson() ? "1" : "0";
    case Latitude: return PrintAngle(text, m_vCameraPosition.z, Shared().baseLatitude);
    case Longitude: return PrintAngle(text, -m_vCameraPosition.x, Shared().baseLongitude);
    case Heading: return CompassPointOf(FloatToInt(m_vCameraAngles.y));
    // Variables that only have a meaning as numbers end up here too, so "xr 4" comes back
    // unchanged.
    default: return expression;
    }
}
