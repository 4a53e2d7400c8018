/*
 * Moves models and their frames through the archive, and finds frames by name in the list that
 * loading or AddFrame has filled.
 */
#include "models/resources/frame_model.h"

#include "core/archive/archive.h"
#include "core/resources/resource_visitor.h"

DEFINE_CLASS_RECORD(SModelFrame, SObject, 1);
DEFINE_CLASS_RECORD(SModel, SResource, 1);

void SModelFrame::Serialize(SArchive& archive)
{
    archive.Transfer(m_sHandlerKey, m_sName, m_fValue, m_uLastWord, m_aWords);
}

void SModel::Serialize(SArchive& archive)
{
    SResource::Serialize(archive);
    archive.Transfer(m_sName, m_aBytes, m_aValues, m_aFrames);
    // Null entries go at once, because FindFrame uses each pointer unchecked.
    std::erase(m_aFrames, nullptr);
}

int SModel::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitModel(*this);
}

void SModel::AddFrame(std::string_view handlerKey, std::string_view name)
{
    m_aFrames.push_back(std::make_unique<SModelFrame>(handlerKey, name));
}

const SModelFrame* SModel::FindFrame(std::string_view name) const
{
    // When several frames share a name, the first one is found.
    for (const auto& frame : m_aFrames) {
        if (frame->GetName() == name)
            return frame.get();
    }
    return nullptr;
}
