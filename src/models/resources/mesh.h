// SMesh, the catalog's "Meshes": geometry from a "D2MS" file, with its range of heights and the
// rectangle that it stands on. The models that are drawn are QFMObjects, not these.
#pragma once

#include "core/math/vector.h"
#include "core/resources/resource.h"

#include <array>
#include <string>

class SMesh : public SResource {
    DECLARE_CLASS_RECORD;

    struct Range {
        float minimum = 0.0f;
        float maximum = 0.0f;
    };

    struct Corner {
        float x = 0.0f;
        float y = 0.0f;
    };

    // Carried, not interpreted.
    using Face = std::array<uint8_t, 32>;

    void Serialize(SArchive& archive) override;
    // Tries only the first path, and is true whenever there is one.
    bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context) override;
    // A failure keeps the former geometry.
    bool LoadFromDirectory(std::string_view directory, SLoadContext context) override;
    int Accept(SResourceVisitor& visitor) override;

    const std::string& GetDirectory() const { return m_sDirectory; }
    const std::string& GetFileName() const { return m_sFileName; }
    void SetFileName(std::string_view name) { m_sFileName = name; }

    const std::vector<SVector>& GetVertices() const { return m_aVertices; }
    const std::vector<Face>& GetFaces() const { return m_aFaces; }
    const Range& GetZRange() const { return m_oZRange; }
    // The smallest of four enclosing rectangles in x and y, turned in steps of 22 degrees.
    const std::array<Corner, 4>& GetFootprint() const { return m_aFootprint; }

private:
    bool ReadGeometry(std::string_view path);

    // The values, the second name and the bytes are only carried through the archive.
    int32_t m_iValueP = 0;
    std::string m_sDirectory;
    std::string m_sFileName;
    std::string m_sSecondName;
    std::array<uint8_t, 3> m_aBytes{};
    int32_t m_iValueA = 0;
    std::array<int32_t, 4> m_aValuesBToE{};
    Range m_oZRange;
    std::array<Corner, 4> m_aFootprint{};
    std::vector<SVector> m_aVertices;
    std::vector<Face> m_aFaces;
};
