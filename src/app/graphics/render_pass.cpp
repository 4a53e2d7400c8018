/*
 * Opens the renderer's frame before telling the game library of the pass, and undoes the two in
 * reverse order when the scope ends.
 */
#include "app/graphics/render_pass.h"

#include "app/library/game_dll.h"
#include "world/renderer/parser.h"

namespace {

constexpr int kBegins = 1;
constexpr int kEnds = 0;

} // namespace

SRenderPass::SRenderPass(SParser& renderer, SGameDLL& library) : m_rRenderer(renderer), m_rLibrary(library)
{
    m_rRenderer.BeginFrame();
    m_bAccepted = m_rLibrary.TrySessionCommand(SSessionCommand::RenderPass, kBegins);
}

SRenderPass::~SRenderPass()
{
    // A begin that was refused gets no matching end.
    if (m_bAccepted)
        m_rLibrary.TrySessionCommand(SSessionCommand::RenderPass, kEnds);
    m_rRenderer.EndFrame();
}
