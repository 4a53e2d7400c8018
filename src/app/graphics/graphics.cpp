// SGraphics: its state, the cursor, the global font and the console's layouts. Starting the display,
// frames, the modal boxes and screenshots each have a file of their own.
#include "app/graphics/graphics.h"

#include "app/frame/main_frame.h"
#include "app/hub/game_objects.h"
#include "display/fonts/font.h"
#include "display/sprites/cursor.h"
#include "input/input_object.h"
#include "world/renderer/parser.h"

// The setters here mostly store values that other methods read later: screen mode, driver and size
// wait for the next InitDisplay. The cursor and the global font are owned here and can be replaced
// at any time. The font also goes through the registry's font list, so a restart finds it there,
// while the cursor is not registered and the start and release code handles it by itself.
DEFINE_CLASS_RECORD(SGraphics, SDXDraw, 1);

namespace {

// Tells RegisterWindow whether building can be skipped. A resource that is neither a font nor a
// sprite counts as having no surface.
bool HasSurface(const SResource& resource)
{
    if (const auto* font = dynamic_cast<const SFont*>(&resource))
        return font->GetGlyphSurface() != nullptr;
    const auto* sprite = dynamic_cast<const SSprite*>(&resource);
    return sprite && sprite->GetSurface();
}

} // namespace

SGraphics::SGraphics()
{
    // Members such as m_FrameDC are constructed before this line and destroyed after the
    // destructor clears the host, so their own construction and destruction cannot count on it.
    SSurfaceDC::SetHost(this);
}

SGraphics::~SGraphics()
{
    ClearConsoleLayouts();
    ReleaseDevice();
    SSurfaceDC::SetHost(nullptr);
}

void SGraphics::ResetState()
{
    // Comes first because ReleaseDevice still has to free the surfaces of the cursor and the
    // caches of the font that the next two lines drop.
    ReleaseDevice();
    SetCursor(nullptr);
    SetGlobalFont({});
    SetFullscreen(true, false);
    SelectDriver(nullptr);
    m_Size = kDefaultSize;
    m_rcWindow = {};
    m_rcViewport = SRect::At({}, kDefaultSize);
    m_bWorldPass = false;
    m_bCursorEnabled = true;
}

void SGraphics::SetFullscreen(bool keep, bool fullScreen)
{
    m_bKeep = keep;
    m_bFullScreen = fullScreen;
}

void SGraphics::SelectDriver(const platform::Guid* driver)
{
    // Keeps a copy, so the caller's GUID may be a local, as in StartDisplay.
    m_oDriver = driver ? std::optional(*driver) : std::nullopt;
}

bool SGraphics::SetViewport(int x, int y, int width, int height)
{
    // Stored even without a renderer, so a false result does not mean that GetViewport is
    // unchanged.
    m_rcViewport = SRect::At({x, y}, {width, height});
    SParser* renderer = Hub().GetRenderer();
    return renderer && renderer->SetViewport(m_rcViewport, m_rcViewport);
}

std::unique_ptr<SSurfaceDC> SGraphics::CreateBackDC()
{
    auto context = std::make_unique<SSurfaceDC>(GetBackSurface());
    context->SelectSFont(GetGlobalFont());
    return context;
}

std::unique_ptr<SSurfaceDC> SGraphics::CreatePrimaryDC()
{
    SDXSurface* primary = GetPrimarySurface();
    return primary ? std::make_unique<SSurfaceDC>(primary) : nullptr;
}

void SGraphics::RestoreResourceSurfaces()
{
    m_Registry.resources.ForEach([this](SResource& resource) { resource.RestoreSurface(this); });
}

void SGraphics::RegisterWindow(SResource* font)
{
    if (font && !HasSurface(*font))
        font->CreateSurface(this);
    m_Registry.fonts.Add(font);
}

std::unique_ptr<SCursor> SGraphics::SetCursor(std::unique_ptr<SCursor> cursor)
{
    return std::exchange(m_pCursor, std::move(cursor));
}

void SGraphics::LoadCursor(std::string_view name)
{
    auto cursor = std::make_unique<SCursor>(&Hub().GetInput(), this);
    if (SCatalog* catalog = Hub().GetCatalog()) {
        if (const auto sprite = catalog->Acquire<SSprite>(SResourceKind::Sprite, "Cursor", name, this))
            cursor->CopyFrom(*sprite);
    }
    SetCursor(std::move(cursor));
}

void SGraphics::DrawCursor(bool toPrimary)
{
    SDXSurface* target = toPrimary ? GetPrimarySurface() : GetBackSurface();
    if (!m_pCursor || !m_bCursorEnabled || !target)
        return;
    // Nobody redraws the primary surface, so there the cursor has to put back what it covered.
    const bool saved = m_pCursor->SetSaveBackground(toPrimary);
    // Update runs with the setting chosen for this target, and the former one is put back
    // afterwards.
    m_pCursor->Update(target);
    m_pCursor->SetSaveBackground(saved);
}

void SGraphics::SetGlobalFont(std::string_view name, int spacing)
{
    // The registry only borrows the pointer, so the font must leave it before the reference is
    // dropped. If the new name cannot be loaded, the old font is gone all the same.
    UnregisterWindow(m_pGlobalFont.get());
    m_pGlobalFont.reset();
    SCatalog* catalog = name.empty() ? nullptr : Hub().GetCatalog();
    if (catalog)
        m_pGlobalFont = catalog->Acquire<SFont>(SResourceKind::Font, "Font", name, this);
    if (m_pGlobalFont) {
        m_pGlobalFont->SetSpacing(spacing);
        RegisterWindow(m_pGlobalFont.get());
    }
}

void SGraphics::ShowLayout(bool show, int id, std::string_view script)
{
    if (!show)
        return m_ConsoleLayouts.Hide(id);
    // Without a main frame the layout gets an area of the display size at the origin, 640 by 480
    // by default.
    const CMainFrame* frame = Hub().GetMainFrame();
    m_ConsoleLayouts.Show(id, script, frame ? frame->GetClientRect() : SRect::At({}, m_Size));
}
