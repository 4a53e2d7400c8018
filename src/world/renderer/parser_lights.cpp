/*
 * Forwards calls on keyed tracks, scene lights and fog scale to the stores in m_pParts. Tracks are
 * addressed by index and their keys by a second index, and a track is evaluated for a time in
 * seconds after midnight.
 */
#include "world/renderer/d3d6_parser.h"
#include "world/renderer/renderer_parts.h"

int SD3D6Parser::GetTrackCount() const
{
    return m_pParts->tracks.GetCount();
}

int SD3D6Parser::AddTrackKey(int track, const SParserTrackKey* key)
{
    return m_pParts->tracks.AddKey(track, key);
}

int SD3D6Parser::GetTrackKeyCount(int track) const
{
    return m_pParts->tracks.GetKeyCount(track);
}

SParserTrackKey* SD3D6Parser::GetTrackKey(int track, int key)
{
    return m_pParts->tracks.GetKey(track, key);
}

int SD3D6Parser::DeleteTrackKey(int track, int key)
{
    return m_pParts->tracks.DeleteKey(track, key);
}

int SD3D6Parser::DeleteTrack(int track)
{
    return m_pParts->tracks.Delete(track);
}

void SD3D6Parser::EvaluateTrack(int track, int secondsAfterMidnight, SParserTrackKey* result)
{
    m_pParts->tracks.Evaluate(track, secondsAfterMidnight, result);
}

void SD3D6Parser::SetLightCount(int count)
{
    m_pParts->lights.SetCount(count);
}

int SD3D6Parser::GetLightCount() const
{
    return m_pParts->lights.GetCount();
}

SLightDesc* SD3D6Parser::GetLight(int index)
{
    return m_pParts->lights.Find(index);
}

void SD3D6Parser::SetLight(int index, const SLightDesc& light)
{
    m_pParts->lights.Set(index, light);
}

// The lights take the vector opposite to the direction given: (0, -1, 0) is handed on as (0, 1,
// 0), the same vector that Hunt_Init starts a map with.
void SD3D6Parser::SetLightDirection(const SVector& direction)
{
    m_pParts->lights.SetLightVector(-direction);
}

void SD3D6Parser::SetFogScale(float scale)
{
    m_pParts->sky.fogScale = scale;
}
