/*
 * Handles a model's ownership: it takes in records, checks them, and lets go of instances, records
 * and imported file together.
 */
#include "models/model/model.h"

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

bool QFMObject::FailLoad(std::string reason)
{
    m_sLoadError = std::move(reason);
    return false;
}

void QFMObject::Clear()
{
    // Instances leave first, while the records still exist.
    DetachHandles();
    m_oData = {};
    m_pImportedFile.reset();
}

void QFMObject::DetachHandles()
{
    // The member list is already empty when the first LeaveModel runs, so the loop walks a list
    // that nothing else can change.
    for (QFMModelUser* handle : std::exchange(m_aHandles, {}))
        handle->LeaveModel();
}

void QFMObject::SetResourceTexture(int resource, int texture)
{
    if (QFMResource* found = ElementAt(m_oData.resources, resource))
        found->texture = static_cast<int16_t>(texture);
}
