#include "models/model/model.h"

#include "core/text/text.h"
#include "models/fmf/fmf_file.h"
#include "models/instance/model_handle.h"
#include "models/model/indexing.h"

#include <utility>

DEFINE_CLASS_RECORD(QFMObject, SObject, 1);

QFMObject::QFMObject() = default;

QFMObject::QFMObject(QFMData data) : m_oData(std::move(data))
{
    CompleteModelData(m_oData);
}

QFMObject::~QFMObject()
{
    Clear();
}

bool QFMObject::Load(std::string_view path, int detailStep)
{
    m_sLoadError.clear();
    return EndsWithNoCase(path, ".FMF") ? LoadImported(path, detailStep) : LoadStream(path);
}

bool QFMObject::FailLoad(std::string reason)
{
    m_sLoadError = std::move(reason);
    return false;
}

void QFMObject::Clear()
{
    for (QFMHandle* handle : std::exchange(m_aHandles, {})) {
        handle->FreeState();
        handle->m_pModel = nullptr;
    }
    m_oData = {};
    m_pImportedFile.reset();
}

void QFMObject::SetResourceTexture(int resource, int texture)
{
    if (QFMResource* found = ElementAt(m_oData.resources, resource))
        found->texture = static_cast<int16_t>(texture);
}

std::unique_ptr<QFMHandle> QFMObject::CreateHandle()
{
    std::unique_ptr<QFMHandle> handle(new QFMHandle(*this));
    m_aHandles.push_back(handle.get());
    return handle;
}

std::unique_ptr<QFMHandle> QFMObject::CloneHandle(const QFMHandle& source)
{
    if (source.m_pModel != this)
        return nullptr;
    std::unique_ptr<QFMHandle> handle = CreateHandle();
    handle->m_aGroups = source.m_aGroups;
    handle->m_aAnimations = source.m_aAnimations;
    handle->m_iCurrentAnimation = source.m_iCurrentAnimation;
    handle->m_aResourceTextures = source.m_aResourceTextures;
    return handle;
}

void QFMObject::ReleaseHandle(QFMHandle& handle)
{
    if (std::erase(m_aHandles, &handle) == 0)
        return;
    handle.FreeState();
    handle.m_pModel = nullptr;
}
