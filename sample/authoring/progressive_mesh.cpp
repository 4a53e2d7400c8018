// The mesh is taken apart by edge collapses, cheapest first: a vertex moves onto a neighbour and the faces
// between them vanish. Read backwards, the collapses are the vertex splits.
#include "sample/authoring/progressive_mesh.h"

#include <algorithm>
#include <map>
#include <set>

namespace authoring {
namespace {

// A collapse costs the length of its edge times the sum of these.
constexpr float kBaseCost = 0.05f; // among flat places, short edges go first
constexpr float kSeamCost = 1.0f;  // for a face whose texture cannot follow
constexpr float kFoldCost = 10.0f; // for a face that would turn over

// Moving a vertex of an open border tears a hole, so those go last, below the coarsest level.
constexpr float kBorderCost = 1e9f;

// What a mesh has lost so far, in the order of loss.
struct Losses {
    // These four lists use the numbers of the mesh as it came in. The vertices and splits run in
    // step: each collapse adds one of both.
    std::vector<uint32_t> vertices;
    std::vector<uint32_t> faces;
    std::vector<uint32_t> textureVertices;
    std::vector<SFMFVertexSplit> splits;
    std::size_t fewestIntact = 0; // vertices, before the first border was touched
};

int CornerOf(const IMESH::Face& face, uint32_t vertex)
{
    const auto found = std::ranges::find(face, vertex);
    return found == face.end() ? -1 : static_cast<int>(found - face.begin());
}

class Collapser {
public:
    // Works on a copy of the mesh, which it takes apart. All faces must be registered before the
    // first vertex is considered, because a cost depends on the complete surroundings.
    explicit Collapser(const IMESH& mesh)
        : m_oMesh(mesh), m_aFacesAround(mesh.vertices.size()), m_aTextureUses(mesh.textureVertices.size()),
          m_aChoices(mesh.vertices.size())
    {
        for (uint32_t face = 0; face < mesh.faces.size(); ++face) {
            for (int corner = 0; corner < 3; ++corner) {
                m_aFacesAround[mesh.faces[face][corner]].insert(face);
                ++m_aTextureUses[mesh.faceRecords[face].textureVertices[corner]];
            }
        }
        for (uint32_t vertex = 0; vertex < mesh.vertices.size(); ++vertex)
            Reconsider(vertex);
    }

    // Takes every vertex out, the cheapest first and the lower number first on a tie. It uses up
    // the queue and hands over the losses, so it can run just once.
    Losses Run()
    {
        while (!m_oQueue.empty()) {
            const uint32_t vertex = m_oQueue.extract(m_oQueue.begin()).value().second;
            // The vertex has already left the queue, hence the 1. If 10 vertices remain when the
            // cheapest is on a border, this records 10, and later, smaller numbers do not replace
            // it.
            if (m_aChoices[vertex].cost >= kBorderCost)
                m_oLosses.fewestIntact = std::max(m_oLosses.fewestIntact, m_oQueue.size() + 1);
            // Taken before the collapse, which clears the vertex's faces. The faces that change
            // have all their other corners among these neighbours, so no other vertex's cost goes
            // out of date.
            const std::set<uint32_t> neighbours = NeighboursOf(vertex);
            Collapse(vertex, m_aChoices[vertex].target);
            for (const uint32_t neighbour : neighbours)
                Reconsider(neighbour);
        }
        return std::move(m_oLosses);
    }

private:
    struct Choice {
        float cost = 0.0f;
        uint32_t target = 0;
    };

    std::set<uint32_t> NeighboursOf(uint32_t vertex) const
    {
        std::set<uint32_t> neighbours;
        for (const uint32_t face : m_aFacesAround[vertex])
            neighbours.insert(m_oMesh.faces[face].begin(), m_oMesh.faces[face].end());
        neighbours.erase(vertex);
        return neighbours;
    }

    SVector NormalOf(const IMESH::Face& face) const
    {
        const std::vector<SVector>& at = m_oMesh.vertices;
        return (at[face[1]] - at[face[0]]).Cross(at[face[2]] - at[face[1]]).Normalized();
    }

    uint32_t TextureVertexAt(uint32_t face, uint32_t vertex) const
    {
        return m_oMesh.faceRecords[face].textureVertices[CornerOf(m_oMesh.faces[face], vertex)];
    }

    // The faces on the edge tell which texture vertex at its far end goes with which at its near end.
    std::map<uint32_t, uint32_t> TextureTargets(uint32_t vertex, uint32_t target) const
    {
        // On a seam the vertex has a texture vertex for each side, and each side's face gives its
        // own pair, say 5 to 8 and 6 to 9. A texture vertex that is on none of these faces gets no
        // entry.
        std::map<uint32_t, uint32_t> targets;
        for (const uint32_t face : m_aFacesAround[vertex]) {
            if (m_aFacesAround[target].contains(face))
                targets[TextureVertexAt(face, vertex)] = TextureVertexAt(face, target);
        }
        return targets;
    }

    // How much the worst of the remaining faces suffers.
    float DamageOf(uint32_t vertex, uint32_t target) const
    {
        const std::map<uint32_t, uint32_t> textureTargets = TextureTargets(vertex, target);
        float worst = 0.0f;
        for (const uint32_t face : m_aFacesAround[vertex]) {
            // A face on the edge vanishes, so its shape no longer matters.
            if (m_aFacesAround[target].contains(face))
                continue;
            IMESH::Face moved = m_oMesh.faces[face];
            std::ranges::replace(moved, vertex, target);
            const float agreement = NormalOf(m_oMesh.faces[face]).Dot(NormalOf(moved));
            // A face that stays in its plane adds 0, one that turns by 60 degrees adds 0.5, and
            // one that turns by 90 or more counts as folded. For an edge of length 2, a flat
            // collapse costs 2 * 0.05 = 0.1, one that breaks a seam 2.1 and one that folds a face
            // 20.1.
            const float turning = agreement > 0.0f ? 1.0f - agreement : kFoldCost;
            worst = std::max(worst, turning + (textureTargets.contains(TextureVertexAt(face, vertex)) ? 0 : kSeamCost));
        }
        return worst;
    }

    // A vertex without faces costs nothing to lose.
    void Reconsider(uint32_t vertex)
    {
        Choice& choice = m_aChoices[vertex];
        // The queue is sorted by cost, so the old entry can be found only while the old cost is
        // known. On the first call there is none to erase.
        m_oQueue.erase({choice.cost, vertex});
        // Having itself as target means that no neighbour has been chosen yet, so the first one is
        // taken whatever it costs.
        choice = {0.0f, vertex};

        const std::set<uint32_t> neighbours = NeighboursOf(vertex);
        // Six faces that close around a vertex have six neighbours, but three in an open fan have
        // four. Corners of cards and of faceted meshes count as borders for this reason.
        const bool isOnBorder = neighbours.size() != m_aFacesAround[vertex].size();
        for (const uint32_t target : neighbours) {
            const float length = m_oMesh.vertices[vertex].Distance(m_oMesh.vertices[target]);
            // On a border all targets cost the same, so the neighbour with the lowest number stays
            // chosen.
            const float cost = isOnBorder ? kBorderCost : length * (kBaseCost + DamageOf(vertex, target));
            if (choice.target == vertex || cost < choice.cost)
                choice = {cost, target};
        }
        m_oQueue.insert({choice.cost, vertex});
    }

    void Collapse(uint32_t vertex, uint32_t target)
    {
        // Must come before any corner moves: a moved face belongs to the target too, and would
        // then pass for one on the edge.
        const std::map<uint32_t, uint32_t> textureTargets = TextureTargets(vertex, target);
        std::vector<uint32_t> vanishing;
        // The methods called below add their changes and counts to this last split. A vertex
        // without faces gets an empty one, to keep the splits in step with the vertices.
        m_oLosses.splits.emplace_back();
        for (const uint32_t face : m_aFacesAround[vertex]) {
            if (m_aFacesAround[target].contains(face))
                vanishing.push_back(face);
            else
                MoveCorner(face, vertex, target, textureTargets);
        }
        // Last, so that no texture vertex is lost just before a moved corner takes it up.
        for (const uint32_t face : vanishing)
            RemoveFace(face);
        // The faces that moved on are still listed here.
        m_aFacesAround[vertex].clear();
        m_oLosses.vertices.push_back(vertex);
    }

    void MoveCorner(uint32_t face, uint32_t vertex, uint32_t target, const std::map<uint32_t, uint32_t>& textureTargets)
    {
        std::vector<SFMFChange>& changes = m_oLosses.splits.back().changes;
        const auto corner = static_cast<uint32_t>(CornerOf(m_oMesh.faces[face], vertex));
        // The target is what the face has after the collapse, and the vertex is what the split
        // gives back.
        changes.push_back({face, SFMFChange::kVertex + corner, target, vertex});
        m_oMesh.faces[face][corner] = target;
        m_aFacesAround[target].insert(face);

        uint32_t& textureVertex = m_oMesh.faceRecords[face].textureVertices[corner];
        // Without a counterpart across the edge, the corner keeps its texture vertex and the
        // texture is stretched.
        if (const auto found = textureTargets.find(textureVertex); found != textureTargets.end()) {
            changes.push_back({face, SFMFChange::kTextureVertex + corner, found->second, textureVertex});
            // Counted up before the old one is released, so that the count cannot touch 0 when
            // both are the same.
            ++m_aTextureUses[found->second];
            ReleaseTextureVertex(textureVertex);
            textureVertex = found->second;
        }
    }

    void RemoveFace(uint32_t face)
    {
        for (int corner = 0; corner < 3; ++corner) {
            // The face must leave the sets of all three corners, or the third one would go on
            // counting it in its costs and its border test.
            m_aFacesAround[m_oMesh.faces[face][corner]].erase(face);
            ReleaseTextureVertex(m_oMesh.faceRecords[face].textureVertices[corner]);
        }
        m_oLosses.faces.push_back(face);
        ++m_oLosses.splits.back().faceDelta;
    }

    void ReleaseTextureVertex(uint32_t textureVertex)
    {
        // Lost once the last corner lets go of it. Both the moved corners and the vanished faces
        // lead here.
        if (--m_aTextureUses[textureVertex] == 0) {
            m_oLosses.textureVertices.push_back(textureVertex);
            ++m_oLosses.splits.back().textureVertexDelta;
        }
    }

    IMESH m_oMesh;
    std::vector<std::set<uint32_t>> m_aFacesAround;
    std::vector<int> m_aTextureUses;
    std::vector<Choice> m_aChoices;
    std::set<std::pair<float, uint32_t>> m_oQueue; // cost and vertex
    Losses m_oLosses;
};

// Puts what was lost last first. Returns the new index of each element.
template <class Element>
std::vector<uint32_t> Reorder(std::vector<Element>& elements, const std::vector<uint32_t>& lost)
{
    // With lost vertices 2, 0, 1 the new order is 1, 0, 2, and the new indices of 0, 1, 2 are 1,
    // 0, 2. What was lost last comes first, so a coarser level is simply the start of the list. An
    // element that was not lost is dropped, such as a texture vertex that no face used.
    std::vector<uint32_t> newIndices(elements.size());
    std::vector<Element> reordered;
    for (auto former = lost.rbegin(); former != lost.rend(); ++former) {
        newIndices[*former] = static_cast<uint32_t>(reordered.size());
        reordered.push_back(elements[*former]);
    }
    elements = std::move(reordered);
    return newIndices;
}

} // namespace

// Runs the collapses on a copy, then sorts the mesh itself by them and translates every stored
// index to the new order.
std::vector<uint32_t> MakeProgressive(SFMFMeshEntry& entry)
{
    IMESH& mesh = entry.mesh;
    Losses losses = Collapser(mesh).Run();

    const std::vector<uint32_t> newVertex = Reorder(mesh.vertices, losses.vertices);
    const std::vector<uint32_t> newTextureVertex = Reorder(mesh.textureVertices, losses.textureVertices);
    const std::vector<uint32_t> newFace = Reorder(mesh.faces, losses.faces);
    // The records run parallel to the faces and need the same order.
    Reorder(mesh.faceRecords, losses.faces);
    // These faces still have the corners of full detail, as the collapses changed just the copy.
    // Sorting moved the faces but left the former numbers in them.
    for (std::size_t face = 0; face < mesh.faces.size(); ++face) {
        for (uint32_t& vertex : mesh.faces[face])
            vertex = newVertex[vertex];
        for (uint32_t& textureVertex : mesh.faceRecords[face].textureVertices)
            textureVertex = newTextureVertex[textureVertex];
    }
    for (SFMFVertexSplit& split : losses.splits) {
        for (SFMFChange& change : split.changes) {
            // Selectors below kTextureVertex stand for a vertex corner, the others for a texture
            // corner, and each kind has its own numbering.
            const auto& renumber = change.selector < SFMFChange::kTextureVertex ? newVertex : newTextureVertex;
            change = {newFace[change.face], change.selector, renumber[change.coarseValue], renumber[change.fineValue]};
        }
    }

    mesh.vertexCount = static_cast<uint32_t>(mesh.vertices.size());
    mesh.faceCount = static_cast<uint32_t>(mesh.faces.size());
    mesh.textureVertexCount = static_cast<uint32_t>(mesh.textureVertices.size());
    // Rounded up so that the lowest level keeps at least the intact vertices: 37 of 150 are 24.7
    // percent, which gives 25. Without borders it is 0 and changes nothing. The high percentage
    // remains the upper limit.
    const auto intactPercent = static_cast<float>(std::ceil(100.0 * losses.fewestIntact / mesh.vertexCount));
    entry.lowPercent = std::min(std::max(entry.lowPercent, intactPercent), entry.highPercent);
    // Reversed like the vertices, so split i brings back the vertex that now has index i.
    entry.progressive.splits.assign(losses.splits.rbegin(), losses.splits.rend());
    return {losses.vertices.rbegin(), losses.vertices.rend()};
}

} // namespace authoring
