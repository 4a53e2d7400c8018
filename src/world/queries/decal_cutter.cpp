/*
 * Cuts a decal's triangles along segments, as seen from above. For each triangle that a segment
 * may cross, CutDecalMesh finds the places where the cut starts and stops, adding vertices where
 * there is no corner, and Split looks the pair up in kSplits and rewrites the indices.
 * HasRoomForCut must hold before each triangle, because the later steps write without checking.
 */
#include "world/queries/decal_cutter.h"

#include <string_view>

namespace {

// The triangles that replace (a, b, c) after a cut between two places, in either order: o is any corner,
// x, y and z lie on the edges from a, b and c, and v inside. Other cuts leave the triangle whole.
constexpr struct {
    std::string_view ends;
    std::string_view triangles;
} kSplits[] = {
    {"ox", "axc xbc"},         {"oy", "aby ayc"},         {"oz", "abz zbc"},     {"ov", "abv vbc vca"},
    {"xy", "axc cxy xby"},     {"xz", "axz xbz zbc"},     {"yz", "abz zby zyc"}, {"xv", "axv vxb vbc cav"},
    {"yv", "abv vby vyc vca"}, {"zv", "abv vbc vcz vza"},
};

struct EdgeCrossing {
    float alongCut;
    float alongEdge;
};

int NextCorner(int corner)
{
    return (corner + 1) % 3;
}

// The boxes must overlap in x and z, and the cut must span the triangle's whole height: one from y
// = 0 to 10 passes for a triangle from 2 to 3, but not for one from 2 to 11.
bool MayCut(const STriangle& triangle, const SVector& p, const SVector& q)
{
    for (const auto axis : {&SVector::x, &SVector::z}) {
        if (std::max(p.*axis, q.*axis) < GetLowest(triangle, axis) ||
            std::min(p.*axis, q.*axis) > GetHighest(triangle, axis))
            return false;
    }
    return std::max(p.y, q.y) >= GetHighest(triangle, &SVector::y) &&
           std::min(p.y, q.y) <= GetLowest(triangle, &SVector::y);
}

// Seen from above, and clear of all four ends.
std::optional<EdgeCrossing> CrossEdge(const SVector& p, const SVector& q, const SVector& start, const SVector& end)
{
    const SVector cut = q - p, edge = end - start, offset = p - start;
    const float determinant = cut.x * edge.z - cut.z * edge.x;
    // Near zero for parallel lines, and for very short ones too, as it grows with both lengths.
    if (std::abs(determinant) <= kEdgeTolerance)
        return std::nullopt;

    // In x and z, a cut from (0, 1) to (4, 1) meets an edge from (1, 0) to (1, 4) with a
    // determinant of 16, at 4 / 16 = 0.25 of the way along both.
    const EdgeCrossing crossing{(offset.z * edge.x - offset.x * edge.z) / determinant,
                                (cut.x * offset.z - cut.z * offset.x) / determinant};
    const auto isClear = [](float fraction) { return fraction > kEdgeTolerance && fraction < 1.0 - kEdgeTolerance; };
    return isClear(crossing.alongCut) && isClear(crossing.alongEdge) ? std::optional(crossing) : std::nullopt;
}

} // namespace

SDecalCutter::SDecalCutter(const std::array<SD3D6LitVertex, 4>& quad)
{
    std::ranges::copy(quad, m_aVertices.begin());
}

void SDecalCutter::CutDecalMesh(const SVector& p, const SVector& q)
{
    // The end is fixed beforehand, so the triangles that Split appends wait for the next cut. Once
    // room runs out, the rest stay whole.
    for (int first = 0, end = m_iIndexCount; first < end && HasRoomForCut(); first += 3) {
        const Corners corners(&m_aIndices[first], 3);
        if (!MayCut(GetPositions(corners), p, q))
            continue;

        CutEnd entry = Classify(corners, p);
        CutEnd exit = Classify(corners, q);
        if (entry.place == Place::Outside || exit.place == Place::Outside) {
            const auto [firstMet, lastMet] = FindEntryAndExit(corners, p, q);
            if (entry.place == Place::Outside)
                entry = firstMet;
            if (exit.place == Place::Outside)
                exit = lastMet;
        }
        Split(corners, entry, exit);
    }
}

bool SDecalCutter::HasRoomForCut() const
{
    // The largest split makes four triangles: three indices reuse the old place and nine are
    // appended, within the twelve places that the test below leaves.
    constexpr int kSpareIndices = 11;
    constexpr int kMostNewVertices = 4; // one end of the cut, and a crossing on each edge
    return m_iIndexCount + kSpareIndices < kMaxIndices && m_iVertexCount + kMostNewVertices <= kMaxVertices;
}

STriangle SDecalCutter::GetPositions(Corners corners) const
{
    return {m_aVertices[corners[0]].position, m_aVertices[corners[1]].position, m_aVertices[corners[2]].position};
}

SDecalCutter::CutEnd SDecalCutter::Classify(Corners corners, const SVector& point)
{
    const STriangle triangle = GetPositions(corners);
    // Corners are tried first, as they have a vertex already and also lie on two edges.
    if (std::ranges::any_of(triangle, [&](const SVector& at) { return at.x == point.x && at.z == point.z; }))
        return {Place::Corner};
    for (int edge = 0; edge < 3; ++edge) {
        if (const auto fraction = FindFractionOnEdge(point, triangle[edge], triangle[NextCorner(edge)]))
            return AddEdgeVertex(corners, edge, *fraction, point);
    }
    return IsInsideTriangle(point, triangle) ? AddInnerVertex(corners, point) : CutEnd{};
}

// The first and the last place where the cut meets the triangle's outline.
std::pair<SDecalCutter::CutEnd, SDecalCutter::CutEnd> SDecalCutter::FindEntryAndExit(Corners corners, const SVector& p,
                                                                                     const SVector& q)
{
    CutEnd entry, exit;
    // These limits let the first candidate become both entry and exit, so a single meeting answers
    // the same place twice.
    float least = 1.0f, greatest = 0.0f;
    const auto consider = [&](CutEnd candidate, float alongCut) {
        if (alongCut <= least)
            entry = candidate;
        if (alongCut >= greatest)
            exit = candidate;
        least = std::min(least, alongCut);
        greatest = std::max(greatest, alongCut);
    };

    const STriangle triangle = GetPositions(corners);
    std::array<bool, 3> onCut{};
    for (int corner = 0; corner < 3; ++corner) {
        const std::optional<float> alongCut = FindFractionOnLine(triangle[corner], p, q);
        // An empty optional compares less than any value, so a corner off the cut's line fails the
        // first test.
        onCut[corner] = alongCut >= 0.0f && alongCut <= 1.0f;
        if (onCut[corner])
            consider({Place::Corner}, *alongCut);
    }
    for (int edge = 0; edge < 3; ++edge) {
        const int next = NextCorner(edge);
        const auto crossing = CrossEdge(p, q, triangle[edge], triangle[next]);
        // A corner on the cut has been considered already; crossing its edges too would count it
        // twice.
        if (!crossing || onCut[edge] || onCut[next])
            continue;
        SVector position = Lerp(triangle[edge], triangle[next], crossing->alongEdge);
        // The height comes from the cut, not from the triangle's edge.
        position.y = Lerp(p, q, crossing->alongCut).y;
        consider(AddEdgeVertex(corners, edge, crossing->alongEdge, position), crossing->alongCut);
    }
    return {entry, exit};
}

SDecalCutter::CutEnd SDecalCutter::AddEdgeVertex(Corners corners, int edge, float fraction, const SVector& position)
{
    SD3D6LitVertex& vertex = m_aVertices[m_iVertexCount];
    vertex.position = position;
    InterpolateVertexOnEdge(m_aVertices[corners[edge]], m_aVertices[corners[NextCorner(edge)]], fraction, vertex);
    return {GetEdgePlace(edge), m_iVertexCount++};
}

SDecalCutter::CutEnd SDecalCutter::AddInnerVertex(Corners corners, const SVector& position)
{
    SD3D6LitVertex& vertex = m_aVertices[m_iVertexCount];
    vertex.position = position;
    // Gets the place to interpolate at from the vertex's own position, which must therefore be set
    // first.
    InterpolateVertexAt(m_aVertices[corners[0]], m_aVertices[corners[1]], m_aVertices[corners[2]], vertex);
    return {Place::Inside, m_iVertexCount++};
}

// The first new triangle takes the old one's place.
void SDecalCutter::Split(Corners corners, CutEnd entry, CutEnd exit)
{
    // The values of the places are the letters of kSplits, so the two must change together.
    const char ends[] = {static_cast<char>(entry.place), static_cast<char>(exit.place)};
    const auto split =
        std::ranges::find_if(kSplits, [&](const auto& row) { return std::ranges::is_permutation(row.ends, ends); });
    if (split == std::end(kSplits))
        return;

    // Copied because corners points into m_aIndices, and the first triangle overwrites it. With 4,
    // 5, 6 and x as vertex 9, "axc xbc" leaves 4, 9, 6 here and appends 9, 5, 6.
    const std::array old{corners[0], corners[1], corners[2]};
    std::size_t written = 0;
    for (const char letter : split->triangles) {
        if (letter == ' ')
            continue;
        const int16_t vertex = letter <= 'c' ? old[letter - 'a'] : letter == ends[0] ? entry.vertex : exit.vertex;
        (written < corners.size() ? corners[written++] : m_aIndices[m_iIndexCount++]) = vertex;
    }
}
