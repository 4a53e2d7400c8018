// Shapes from which to put models together. They are in the renderer's space (x right, y up, z forward)
// and face outwards. ModelBuilder gives them textures and movement.
#pragma once

#include "core/math/matrix.h"
#include "models/model/model_data.h"

#include <map>

namespace authoring {

// The joint that moves a vertex. Near a bend, a second joint can take a share.
struct Binding {
    int joint = 0;
    int secondJoint = 0;
    float secondShare = 0.0f;
};

// Vertices that coincide are merged when a model stream is loaded, and then shade smoothly.
struct Mesh {
    struct Vertex {
        SVector position;
        Binding binding;
    };

    struct Triangle {
        std::array<int, 3> vertices{};
        std::array<QFMTexCoord, 3> texCoords{};
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    Mesh& operator+=(const Mesh& other);

    // Still faces outwards after a mirroring.
    [[nodiscard]] Mesh Transformed(const SMatrix& matrix) const;
    [[nodiscard]] Mesh Moved(const SVector& offset) const { return Transformed(SMatrix::Translation(offset)); }
    // From right to left. `otherJoints` names the joint on the far side for each that has one.
    [[nodiscard]] Mesh Mirrored(const std::map<int, int>& otherJoints = {}) const;
    [[nodiscard]] Mesh BoundTo(int joint) const;
    // Uses that rectangle of the texture in place of the whole. Beyond 0 to 1, the texture repeats.
    [[nodiscard]] Mesh MappedTo(QFMTexCoord topLeft, QFMTexCoord bottomRight) const;
    // With every edge hard.
    [[nodiscard]] Mesh Faceted() const;
    // With a back to every face.
    [[nodiscard]] Mesh TwoSided() const;
};

inline Mesh operator+(Mesh first, const Mesh& second)
{
    return first += second;
}

// An elliptical cross-section, square to the path through the rings' centres.
struct Ring {
    SVector centre;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    Binding binding;
};

// A closed skin over two or more rings: a body, a limb, an antler, a trunk, a barrel. A ring of no size
// is a point. The height is along y, or along z when the path sets out more upright than level. On
// the texture, v runs along the path and u around it, with 0.5 on the top (or the front).
Mesh Loft(const std::vector<Ring>& rings, int sides);
// A cylinder or a cone.
Mesh Tube(const SVector& from, const SVector& to, float fromRadius, float toRadius, int sides);
// Lofted along z.
Mesh Ellipsoid(const SVector& centre, const SVector& radii, int sides);
// Shows the whole texture to a viewer for whom the two edges run to the right and up.
Mesh Card(const SVector& bottomLeft, const SVector& right, const SVector& up);
// A card on each side, with hard edges.
Mesh Box(const SVector& minimum, const SVector& maximum);

} // namespace authoring
