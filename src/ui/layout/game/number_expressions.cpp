// SAppLayout: expressions as numbers. An expression is a term and then, after a blank, another
// expression, which most terms are added to. A "-" before the term negates the whole.
#include "core/text/text.h"
#include "core/values/data_collection.h"
#include "ui/layout/game/app_layout.h"
#include "ui/layout/game/session_view.h"
#include "ui/layout/game/terms.h"
#include "ui/layout/layout_group.h"
#include "ui/layout/painting.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using enum SVariable;

// Evaluation recurses through the terms. Any beyond these count as 0.
constexpr int kMaxTerms = 256;

// Both forms are worked out in doubles, which hold every sum of integers exactly.
enum class Form { Integer, Real };

// A word of an expression, and what it is, which depends on the word alone.
struct STerm {
    bool negated;
    SVariable variable;
    int32_t integer; // the word read as a number in each form
    double real;
};

using STerms = std::vector<STerm>;

// The words of an expression, up to the first that evaluation can never reach.
STerms SplitTerms(std::string_view expression)
{
    STerms terms;
    for (std::string_view word = TakeWord(expression); !word.empty() && std::ssize(terms) <= kMaxTerms;
         word = TakeWord(expression)) {
        const bool negated = word.front() == '-';
        if (negated)
            word.remove_prefix(1);
        terms.push_back({negated, FindVariable(word), ParseInt(word), ParseDouble(word)});
    }
    return terms;
}

// Layouts evaluate the same few hundred texts every frame, from where their items keep them, so each is split
// once and found again by where it lies; what lies there is compared, since the memory may since hold another
// text. The table is let go when it grows past this many texts, as it would for texts made anew each frame, and
// only between evaluations.
constexpr size_t kMostKeptExpressions = 4096;

class SExpressionTable {
public:
    const STerms& Find(std::string_view expression)
    {
        const Place place{expression.data(), expression.size()};
        if (const auto found = m_Split.find(place); found != m_Split.end()) {
            // Another text in the same place is none that an evaluation under way uses, as that one's text is
            // still there.
            if (found->second.text != expression)
                found->second = {std::string(expression), SplitTerms(expression)};
            return found->second.terms;
        }
        if (m_iDepth == 0 && m_Split.size() >= kMostKeptExpressions)
            m_Split.clear();
        return m_Split.emplace(place, Split{std::string(expression), SplitTerms(expression)}).first->second.terms;
    }

    // While one is evaluated, the terms that it uses stay; an evaluation may start another.
    class Use {
    public:
        explicit Use(SExpressionTable& table) : m_rTable(table) { ++m_rTable.m_iDepth; }
        ~Use() { --m_rTable.m_iDepth; }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        SExpressionTable& m_rTable;
    };

private:
    struct Place {
        const char* data;
        size_t size;
        bool operator==(const Place&) const = default;
    };
    struct PlaceHash {
        size_t operator()(const Place& place) const { return std::hash<const char*>()(place.data) ^ place.size; }
    };
    struct Split {
        std::string text;
        STerms terms;
    };

    std::unordered_map<Place, Split, PlaceHash> m_Split;
    int m_iDepth = 0;
};

// Layouts are drawn on one thread, as their shared state is kept.
SExpressionTable& Expressions()
{
    static SExpressionTable table;
    return table;
}

class SNumberEvaluator {
public:
    SNumberEvaluator(SAppLayout& layout, SDC& target, const SLayoutGroup* block)
        : m_rLayout(layout), m_rTarget(target), m_pBlock(block)
    {
    }

    double Evaluate(std::string_view expression, Form form)
    {
        SExpressionTable& table = Expressions();
        const STerms& terms = table.Find(expression);
        const SExpressionTable::Use use(table);
        return Evaluate(terms.data(), terms.data() + terms.size(), form);
    }

private:
    // The terms from `term` to `end`.
    double Evaluate(const STerm* term, const STerm* end, Form form)
    {
        if (term == end || ++m_iTerms > kMaxTerms)
            return 0.0;
        const double value = EvaluateTerm(*term, term + 1, end, form);
        return term->negated ? -value : value;
    }

    double EvaluateTerm(const STerm& term, const STerm* rest, const STerm* end, Form form);
    double EvaluateElement(SVariable collection, const STerm* rest, const STerm* end, Form form);

    SRect GetReference() const { return m_pBlock ? m_pBlock->GetGroupRect(m_rTarget) : GetTargetBounds(m_rTarget); }

    SAppLayout& m_rLayout;
    SDC& m_rTarget;
    const SLayoutGroup* m_pBlock;
    int m_iTerms = 0;
};

double SNumberEvaluator::EvaluateTerm(const STerm& term, const STerm* rest, const STerm* end, Form form)
{
    const auto inForm = [form](float value) { return form == Form::Integer ? double(FloatToInt(value)) : value; };
    const auto plusRest = [&](float value) { return inForm(value) + Evaluate(rest, end, form); };
    // Whatever has to do with pixels is an integer in both forms.
    const auto pixelsPlusRest = [&](int pixels) { return pixels + Evaluate(rest, end, Form::Integer); };
    const auto restOf = [&](int pixels) {
        return FloatToInt(static_cast<float>(Evaluate(rest, end, Form::Real) * pixels));
    };

    const SRect& view = SAppLayout::Shared().view;
    const SVector& angles = m_rLayout.GetCameraAngles();
    const SVector& position = m_rLayout.GetCameraPosition();
    switch (term.variable) {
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
    case Client: return EvaluateElement(term.variable, rest, end, form);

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

    default: return (form == Form::Integer ? double(term.integer) : term.real) + Evaluate(rest, end, form);
    }
}

// The next word alone is the index, and the rest is added.
double SNumberEvaluator::EvaluateElement(SVariable collection, const STerm* rest, const STerm* end, Form form)
{
    const STerm* index = rest;
    rest = rest == end ? end : rest + 1;
    const int number = FloatToInt(Evaluate(index, rest, Form::Integer));
    double value = 0.0;
    if (const SDataCollection* values = FindCollection(collection))
        value = form == Form::Integer ? double(values->GetInt(number)) : values->GetFloat(number);
    return value + Evaluate(rest, end, form);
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
