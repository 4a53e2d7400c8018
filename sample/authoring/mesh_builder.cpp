/*
 * Builds triangle meshes from simple shapes, and copies, moves and joins them. Tubes and
 * ellipsoids are lofts: Loft works out axes for each ring along a path and passes the rings in
 * order to a Lofter, which appends their vertices and joins each ring to the one before. Boxes are
 * put together from cards. The order of a triangle's corners decides which side is its front, so
 * code that mirrors a mesh must also turn its triangles over.
 */
#include "sample/authoring/mesh_builder.h"

#include <algorithm>

namespace authoring {
namespace {

// Too little to see, and enough to keep two vertices from being merged.
constexpr float kHair = 1e-4f;

// Reverses each triangle by swapping its last two corners, along with their texture coordinates so
// that every corner keeps its own.
void TurnOver(Mesh& mesh)
{
    for (Mesh::Triangle& triangle : mesh.triangles) {
        std::swap(triangle.vertices[1], triangle.vertices[2]);
        std::swap(triangle.texCoords[1], triangle.texCoords[2]);
    }
}

// A ring's vertices in a lofted mesh.
struct Hoop {
    int firstVertex = 0;
    // A ring of no size is a single vertex instead of one per side, which spares the mesh
    // triangles without area.
    bool isPoint = false;
    float v = 0.0f;
};

class Lofter {
public:
    explicit Lofter(int sides) : m_iSides(sides) {}

    // Joins the ring to the one before it.
    void Add(const Ring& ring, const SVector& right, const SVector& up, float v)
    {
        // An empty mesh marks the first ring, since every ring adds at least one vertex.
        const bool isFirst = m_oMesh.vertices.empty();
        const Hoop hoop{static_cast<int>(m_oMesh.vertices.size()), IsPoint(ring), v};
        for (int side = 0; side < (hoop.isPoint ? 1 : m_iSides); ++side) {
            const auto [sine, cosine] = SinCos(kTwoPi * Around(side));
            // Side 0 lies opposite to up, and the sides go round by way of right: with four sides
            // they are down, right, up and left.
            const SVector offset = right * (sine * ring.halfWidth) - up * (cosine * ring.halfHeight);
            m_oMesh.vertices.push_back({ring.centre + offset, ring.binding});
        }
        if (!isFirst)
            Join(m_oLast, hoop);
        m_oLast = hoop;
    }

    void AddCap(const Ring& ring, float v)
    {
        // Closes an end with a point in the ring's centre, to which Add joins a fan. It must
        // therefore be called right before the first ring or right after the last. A ring that is
        // a point already needs no cap, and the axes can be empty because the sizes are zero.
        if (!IsPoint(ring))
            Add({ring.centre, 0.0f, 0.0f, ring.binding}, {}, {}, v);
    }

    // Moves the mesh out, so the lofter is spent afterwards.
    Mesh Finish() { return std::move(m_oMesh); }

private:
    static bool IsPoint(const Ring& ring) { return ring.halfWidth == 0.0f && ring.halfHeight == 0.0f; }
    float Around(int side) const { return static_cast<float>(side) / static_cast<float>(m_iSides); }
    // The side after the last wraps to the ring's first vertex, whereas Around does not wrap. With
    // four sides the last strip thus runs from 0.75 to 1 in the texture, not back to 0.
    int VertexOf(const Hoop& hoop, int side) const { return hoop.firstVertex + (hoop.isPoint ? 0 : side % m_iSides); }

    void Join(const Hoop& from, const Hoop& to)
    {
        for (int side = 0; side < m_iSides; ++side) {
            const int next = side + 1;
            const QFMTexCoord start{Around(side), from.v};
            const QFMTexCoord across{Around(next), to.v};
            // Each side is a quad of two triangles. Where one ring is a point, the triangle with
            // its edge on that ring would collapse and is left out; between two points nothing is
            // added.
            if (!from.isPoint) {
                m_oMesh.triangles.push_back({{VertexOf(from, side), VertexOf(from, next), VertexOf(to, next)},
                                             {start, {across.u, start.v}, across}});
            }
            if (!to.isPoint) {
                m_oMesh.triangles.push_back({{VertexOf(from, side), VertexOf(to, next), VertexOf(to, side)},
                                             {start, across, {start.u, across.v}}});
            }
        }
    }

    int m_iSides;
    Mesh m_oMesh;
    Hoop m_oLast;
};

// Averages the directions of the segments before and after the ring, normalised first so that a
// long segment does not outweigh a short one. At either end the clamped index makes one segment
// zero, which relies on a zero vector normalising to zero.
SVector PathDirection(const std::vector<Ring>& rings, std::size_t index)
{
    const SVector& centre = rings[index].centre;
    const SVector& before = rings[index == 0 ? 0 : index - 1].centre;
    const SVector& after = rings[std::min(index + 1, rings.size() - 1)].centre;
    return ((centre - before).Normalized() + (after - centre).Normalized()).Normalized();
}

} // namespace

Mesh& Mesh::operator+=(const Mesh& other)
{
    // Taken before the insertion changes the size. Appended to a mesh of four vertices, the
    // triangle {0, 1, 2} becomes {4, 5, 6}.
    const int offset = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Triangle triangle : other.triangles) {
        for (int& vertex : triangle.vertices)
            vertex += offset;
        triangles.push_back(triangle);
    }
    return *this;
}

Mesh Mesh::Transformed(const SMatrix& matrix) const
{
    Mesh result = *this;
    for (Vertex& vertex : result.vertices)
        vertex.position = matrix.TransformPoint(vertex.position);
    // The sign of the determinant of the first three rows. A negative one means that the matrix
    // mirrors, which would leave the fronts facing inwards.
    if (matrix.GetRow(0).Cross(matrix.GetRow(1)).Dot(matrix.GetRow(2)) < 0.0f)
        TurnOver(result);
    return result;
}

Mesh Mesh::Mirrored(const std::map<int, int>& otherJoints) const
{
    // Transformed notices the mirroring and turns the triangles over, so only the joints are left
    // to exchange. A joint that is not in the map stays as it is, and a pair needs an entry in
    // each direction to be swapped both ways.
    Mesh result = Transformed(SMatrix::Scaling({-1.0f, 1.0f, 1.0f}));
    for (Vertex& vertex : result.vertices) {
        for (int* joint : {&vertex.binding.joint, &vertex.binding.secondJoint}) {
            if (const auto other = otherJoints.find(*joint); other != otherJoints.end())
                *joint = other->second;
        }
    }
    return result;
}

Mesh Mesh::BoundTo(int joint) const
{
    Mesh result = *this;
    for (Vertex& vertex : result.vertices)
        vertex.binding = {joint};
    return result;
}

Mesh Mesh::MappedTo(QFMTexCoord topLeft, QFMTexCoord bottomRight) const
{
    Mesh result = *this;
    for (Triangle& triangle : result.triangles) {
        // Existing coordinates count as fractions of the rectangle: u = 0.25 between 0.5 and 1
        // becomes 0.625.
        for (QFMTexCoord& at : triangle.texCoords)
            at = {std::lerp(topLeft.u, bottomRight.u, at.u), std::lerp(topLeft.v, bottomRight.v, at.v)};
    }
    return result;
}

// Gives every triangle three vertices of its own. Each moves a hair away from its triangle's
// centre, so copies of a shared corner part in different directions and are not merged again.
Mesh Mesh::Faceted() const
{
    Mesh result;
    for (const Triangle& triangle : triangles) {
        const auto [a, b, c] = triangle.vertices;
        const SVector centre = (vertices[a].position + vertices[b].position + vertices[c].position) / 3.0f;
        Mesh facet{{vertices[a], vertices[b], vertices[c]}, {{{0, 1, 2}, triangle.texCoords}}};
        // Grown rather than shrunk, so that no crack opens.
        for (Vertex& vertex : facet.vertices)
            vertex.position += (vertex.position - centre).Normalized() * kHair;
        result += facet;
    }
    return result;
}

Mesh Mesh::TwoSided() const
{
    // The back is shifted by a hair, as its vertices would otherwise coincide with those of the
    // front.
    Mesh back = Moved({kHair, kHair, kHair});
    TurnOver(back);
    return *this + back;
}

Mesh Loft(const std::vector<Ring>& rings, int sides)
{
    QFMError::Require(rings.size() >= 2 && sides >= 3, "a loft needs two rings and three sides");
    std::vector<float> distances{0.0f};
    // Running length along the path, which spreads the texture by distance: centres at 0, 1 and 4
    // get v = 0, 0.25 and 1. The rings must not all share one centre, because the total is the
    // divisor.
    for (std::size_t i = 1; i < rings.size(); ++i)
        distances.push_back(distances.back() + rings[i].centre.Distance(rings[i - 1].centre));

    const SVector start = PathDirection(rings, 0);
    // A path that starts mostly along y would be nearly parallel to an up vector of y, and their
    // cross product would be close to zero, so z is used instead.
    const bool isUpright = std::abs(start.y) > std::hypot(start.x, start.z);
    SVector up = isUpright ? SVector{0.0f, 0.0f, 1.0f} : SVector{0.0f, 1.0f, 0.0f};

    Lofter lofter(sides);
    lofter.AddCap(rings.front(), 0.0f);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // Each ring's axes follow from the last one's, so the skin does not twist.
        const SVector direction = PathDirection(rings, i);
        // Right is taken from the previous ring's up, and only then is up replaced, now square to
        // both. For a path along z with up along y, right is x.
        const SVector right = up.Cross(direction).Normalized();
        up = direction.Cross(right);
        lofter.Add(rings[i], right, up, distances[i] / distances.back());
    }
    lofter.AddCap(rings.back(), 1.0f);
    return lofter.Finish();
}

Mesh Tube(const SVector& from, const SVector& to, float fromRadius, float toRadius, int sides)
{
    // A radius of zero turns that end into a point, which makes a cone.
    return Loft({{from, fromRadius, fromRadius, {}}, {to, toRadius, toRadius, {}}}, sides);
}

Mesh Ellipsoid(const SVector& centre, const SVector& radii, int sides)
{
    // Eight sides give five bands and so six rings, from -z to +z. The first and the last are
    // points, so Loft adds no caps.
    const int bands = sides / 2 + 1;
    std::vector<Ring> rings;
    for (int i = 0; i <= bands; ++i) {
        const auto [sine, cosine] = SinCos(kPi * static_cast<float>(i) / static_cast<float>(bands));
        // The float sine of pi is not exactly zero, and IsPoint compares exactly, so the last
        // ring's size is set by hand.
        const float size = i == bands ? 0.0f : sine;
        rings.push_back({centre - SVector{0.0f, 0.0f, radii.z * cosine}, radii.x * size, radii.y * size, {}});
    }
    return Loft(rings, sides);
}

Mesh Card(const SVector& bottomLeft, const SVector& right, const SVector& up)
{
    Mesh card;
    // Bottom left, top left, top right, bottom right. In the texture, v is 0 along the top edge
    // and 1 along the bottom.
    for (const SVector& offset : {SVector{}, up, up + right, right})
        card.vertices.push_back({bottomLeft + offset, {}});
    card.triangles.push_back({{0, 1, 2}, {{{0, 1}, {0, 0}, {1, 0}}}});
    card.triangles.push_back({{0, 2, 3}, {{{0, 1}, {1, 0}, {1, 1}}}});
    return card;
}

Mesh Box(const SVector& minimum, const SVector& maximum)
{
    const SVector x{maximum.x - minimum.x, 0.0f, 0.0f};
    const SVector y{0.0f, maximum.y - minimum.y, 0.0f};
    const SVector z{0.0f, 0.0f, maximum.z - minimum.z};
    // Each wall starts where the one before it ended, going round the box, so that all four face
    // outwards.
    const Mesh walls =
        Card(minimum, x, y) + Card(minimum + x, z, y) + Card(minimum + x + z, -x, y) + Card(minimum + z, -z, y);
    // The bottom runs from the far edge back along -z, which turns its front downwards. Faceted
    // then separates the 12 triangles into 36 vertices, so the box's edges stay sharp.
    return (walls + Card(minimum + y, x, z) + Card(minimum + z, x, -z)).Faceted();
}

} // namespace authoring
