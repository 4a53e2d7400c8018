// SRenderPass brackets a frame's 3D work for the length of a scope: the renderer's scene is open, and the
// game library knows of it.
//
//     if (const SRenderPass pass{renderer, library})
//         renderer.RenderFrame();
#pragma once

class SGameDLL;
class SParser;

class SRenderPass {
public:
    SRenderPass(SParser& renderer, SGameDLL& library);
    ~SRenderPass();
    SRenderPass(const SRenderPass&) = delete;
    SRenderPass& operator=(const SRenderPass&) = delete;

    // False when the library refused it. The scene is closed all the same.
    explicit operator bool() const { return m_bAccepted; }

private:
    SParser& m_rRenderer;
    SGameDLL& m_rLibrary;
    bool m_bAccepted;
};
