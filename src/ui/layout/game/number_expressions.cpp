// SAppLayout: expressions as numbers. An expression is a term and then, after a blank, another
// expression, which most terms are added to. A "-" before the term negates the whole.
#include "core/text/text.h"
#include "core/values/data_collection.h"
#include "ui/layout/game/app_layout.h"
#include "ui/layout/game/session_view.h"
#include "ui/layout/game/terms.h"
#include "ui/layout/layout_group.h"
#include "ui/layout/painting.h"

namespace {

using enum SVariable;

// Evaluation recurses through the terms. Any beyond these count as 0.
constexpr int kMaxTerms = 256;

// Both forms are worked out in doubles, which hold every sum of integers exactly.
enum class Form { Integer, Real };

class SNumberEvaluator {
public:
    SNumberEvaluator(SAppLayout& layout, SDC& target, const SLayoutGroup* block)
        : m_rLayout(layout), m_rTarget(target), m_pBlock(block)
    {
    }

    double Evaluate(std::string_view expression, Form form)
    {
        std::string_view term = TakeWord(expression);
        if (term.empty() || ++m_iTerms > kMaxTerms)
            return 0.0;
        const bool negated = term.front() == '-';
        if (negated)
            term.remove_prefix(1);
        const double value = EvaluateTerm(term, expression, form);
        return negated ? -value : value;
    }

private:
    double EvaluateTerm(std::string_view term, std::string_view rest, Form form);
    double EvaluateElement(SVariable collection, std::string_view rest, Form form);

    SRect GetReference() const { return m_pBlock ? m_pBlock->GetGroupRect(m_rTarget) : GetTargetBounds(m_rTarget); }

    SAppLayout& m_rLayout;
    SDC& m_rTarget;
    const SLayoutGroup* m_pBlock;
    int m_iTerms = 0;
};

double SNumberEvaluator::EvaluateTerm(std::string_view term, std::string_view rest, Form form)
{
    const auto inForm = [form](float value) { return form == Form::Integer ? double(FloatToInt(value)) : value; };
    const auto plusRest = [&](float value) { return inForm(value) + Evaluate(rest, form); };
    // Whatever has to do with pixels is an integer in both forms.
    const auto pixelsPlusRest = [&](int pixels) { return pixels + Evaluate(rest, Form::Integer); };
    const auto restOf = [&](int pixels) { return FloatToInt(static_cast<float>(Evaluate(rest, Form::Real) * pixels)); };

    const SRect& view = SAppLayout::Shared().view;
    const SVector& angles = m_rLayout.GetCameraAngles();
    const SVector& position = m_rLayout.GetCameraPosition();
    switch (const SVariable variable = FindVariable(term)) {
    case Width: return pixelsPlusRest(GetReference().Width());
    case HalfWidth: return pixelsPlusRest(GetReference().Width() / 2);
    case Height: return pixelsPlusRest(GetReference().Height());
    case HalfHeight: return pixelsPlusRest(GetReference().Height() / 2);
    case WidthShare: return restOf(GetReference().Width());
    case HeightShare: return restOf(GetReference().Height());

    case ViewLeft: return pixelsPlusRest(view.left);
    case ViewRight: return pixelsPlusRest(view.right);
    case ViewTop: return pixelsPlusRest(view.top);
    case ViewBottom: return pixelsPlusRest(view.bottom);
    case ViewCentreX: return pixelsPlusRest(view.Center().x);
    case ViewCentreY: return pixelsPlusRest(view.Center().y);
    case ViewWidthShare: return restOf(view.Width());
    case ViewHeightShare: return restOf(view.Height());

    case Strings:
    case Settings:
    case Paths:
    case Client: return EvaluateElement(variable, rest, form);

    case Yaw: return plusRest(angles.y);
    case Pitch: return plusRest(angles.x);
    case PositionX: return plusRest(position.x);
    case PositionY: return plusRest(position.y);
    case PositionZ: return plusRest(position.z);

    // These ignore the rest.
    case Range: return inForm(m_rLayout.GetTargetRange());
    case ThirdPerson: return m_rLayout.IsThirdPerson();
    case Heading: return GetClientActor() ? FloatToInt(angles.y) : 0;
    case Altitude:
    case Latitude:
    case Longitude: return 0.0;

    default: return (form == Form::Integer ? ParseInt(term) : ParseDouble(term)) + Evaluate(rest, form);
    }
}

// The next word is the index, and the rest is added.
double SNumberEvaluator::EvaluateElement(SVariable collection, std::string_view rest, Form form)
{
    const int index = FloatToInt(Evaluate(TakeWord(rest), Form::Integer));
    double value = 0.0;
    if (const SDataCollection* values = FindCollection(collection))
        value = form == Form::Integer ? double(values->GetInt(index)) : values->GetFloat(index);
    return value + Evaluate(rest, form);
}

} // namespace

int32_t SAppLayout::EvalInt(std::string_view expression, SDC& target, const SLayoutGroup* block)
{
    ++m_Counters.integers.calls;
    const SScopeTime time(m_Counters.integers.time);
    return FloatToInt(SNumberEvaluator(*this, target, block).Evaluate(expression, Form::Integer));
}

float SAppLayout::EvalFloat(std::string_view expression, SDC& target, const SLayoutGroup* block)
{
    ++m_Counters.floats.calls;
    const SScopeTime time(m_Counters.floats.time);
    return static_cast<float>(SNumberEvaluator(*this, target, block).Evaluate(expression, Form::Real));
}
