/*
 * Registers the window for the object's lifetime; the destructor unregisters it first, while the
 * pointer is still held, then queues its deletion.
 */
#include "app/graphics/active_layout.h"

#include "app/graphics/surface_registry.h"
#include "ui/layout/game/app_layout.h"

SActiveLayout::SActiveLayout(SSurfaceRegistry& registry, int id)
    : m_rRegistry(registry), m_iId(id), m_pWindow(std::make_unique<SAppLayout>())
{
    m_rRegistry.layouts.Add(m_pWindow.get());
}

SActiveLayout::~SActiveLayout()
{
    m_rRegistry.layouts.Remove(m_pWindow.get());
    SLayout::DeleteLater(std::move(m_pWindow));
}
