// Small models, and files spelled out byte by byte so that a reader is not judged by its own writer.
#pragma once

#include "models/model/model.h"

#include <gtest/gtest.h>

class RawBytes {
public:
    template <class T>
    RawBytes& Put(std::initializer_list<T> values)
    {
        for (const T& value : values)
            m_sBytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    RawBytes& Shorts(std::initializer_list<int16_t> values) { return Put(values); }
    RawBytes& Words(std::initializer_list<uint32_t> values) { return Put(values); }
    RawBytes& Floats(std::initializer_list<float> values) { return Put(values); }
    // Padded with zeros to `size`.
    RawBytes& Text(std::string_view text, std::size_t size = 0)
    {
        m_sBytes.append(text).append(std::max(size, text.size()) - text.size(), '\0');
        return *this;
    }

    const std::string& Get() const { return m_sBytes; }

private:
    std::string m_sBytes;
};

// A group for each of the flags, and a frame for each list of positions.
inline QFMData MakeModelData(const std::vector<uint32_t>& groupFlags, std::vector<QFMFace> faces,
                             const std::vector<std::vector<SVector>>& frames)
{
    QFMData data{.faces = std::move(faces), .vertexCount = static_cast<int>(frames.front().size())};
    for (const uint32_t flags : groupFlags)
        data.groups.push_back({.flags = flags});
    for (const std::vector<SVector>& positions : frames)
        data.frames.push_back({.positions = positions, .visibility = std::vector<uint8_t>(groupFlags.size(), 1)});
    return data;
}

// One triangle in four frames, with something in every kind of record.
inline QFMData MakeDeerData()
{
    std::vector<std::vector<SVector>> frames;
    for (const float lift : {0.0f, 1.0f, 2.0f, 3.0f})
        frames.push_back({{0, 0, lift}, {1, 0, lift}, {0, 1, lift}});
    QFMData data = MakeModelData({kGroupShown, kGroupMarker | kGroupMarkerTriangle},
                                 {{{0, 1, 2}, {{{0, 0}, {1, 0}, {0, 1}}}, 0}, {{0, 1, 2}, {}, 1}}, frames);
    data.resources = {{"summer.stx", 7}, {"winter.stx", 8}};
    data.groups[0].name = "Body";
    data.groups[0].skins = {{"Winter", 1}, {"Summer", 0}};
    data.groups[0].tags = {{3, "Vital", "yes"}};
    data.groups[1].name = "Normal";
    data.animations = {{.name = "Walk", .frames = {3, 1, 2}, .durations = {0.25f, 0.25f, 0.5f}}, {.name = "Empty"}};
    data.tags = {{0, "DoShadows", ""}};
    return data;
}

inline void Prepare(QFMObject& model)
{
    model.RemapAxes(kRendererAxes, kRendererAxisScale);
    model.WeldAndComputeNormals();
    model.ComputeBounds();
}

inline testing::AssertionResult IsNear(const SVector& actual, const SVector& expected)
{
    if (actual.Distance(expected) < 1e-3f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.Format() << " is not " << expected.Format();
}
