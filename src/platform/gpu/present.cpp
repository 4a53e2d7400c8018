#include "platform/gpu/present.h"

#include "platform/gpu/back_surface.h"
#include "platform/gpu/gl/programs.h"
#include "platform/gpu/gl/samplers.h"
#include "platform/window/window.h"

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr int kRampSize = 256;
constexpr int kRampStep = 257; // from one byte value to the next, in a ramp's units
// A picture that has not changed is not sent again, but the window's is renewed now and then all the same,
// for a host that lost it, say under another window.
constexpr int kMostPassesUnsent = 15;

// One triangle over the whole viewport. The window's rows run upwards, the picture's downwards.
constexpr const char* kVertexShader = R"(#version 330 core
out vec2 at;
void main()
{
    at = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(at.x * 2.0 - 1.0, 1.0 - at.y * 2.0, 0.0, 1.0);
})";

// With texture() in place of textureLod(), Mesa 22's software rasteriser takes a short cut into the window
// that mixes up the colour channels.
constexpr const char* kPlainShader = R"(#version 330 core
uniform sampler2D texture0;
in vec2 at;
out vec4 pixel;
void main()
{
    pixel = vec4(textureLod(texture0, at, 0.0).rgb, 1.0);
})";

constexpr const char* kGammaShader = R"(#version 330 core
uniform sampler2D texture0, texture1;
in vec2 at;
out vec4 pixel;
void main()
{
    ivec3 entry = ivec3(texture(texture0, at).rgb * 255.0 + 0.5);
    pixel = vec4(texelFetch(texture1, ivec2(entry.r, 0), 0).r, texelFetch(texture1, ivec2(entry.g, 0), 0).g,
                 texelFetch(texture1, ivec2(entry.b, 0), 0).b, 1.0);
})";

constexpr GammaRamp IdentityRamp()
{
    GammaRamp ramp{};
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<uint16_t>(i % kRampSize * kRampStep);
    return ramp;
}

constexpr GammaRamp kIdentityRamp = IdentityRamp();
GammaRamp gammaRamp = kIdentityRamp;

// The largest rectangle of the picture's shape in the middle of the room. A room that is within a
// pixel of that shape is filled.
Rect Fit(Size picture, const Rect& room)
{
    const Size size{std::min<int>(room.Width(), int64_t{room.Height()} * picture.width / picture.height),
                    std::min<int>(room.Height(), int64_t{room.Width()} * picture.height / picture.width)};
    return room.Inflated((size.width - room.Width()) / 2, (size.height - room.Height()) / 2);
}

// Keeps its own copy of the picture on the device, so that the caller is free to draw over it.
class Presenter {
public:
    explicit Presenter(GlContext& context) : m_context(context) { glGenVertexArrays(1, &m_nVertexArray); }

    // True when the picture in memory, the window and the ramp are as at the last present.
    bool IsShowing(const Surface& picture, const Window& window);
    // For a pass that presents the kept picture again: whether the window needs it sent.
    bool IsRenewalDue(const Window& window);
    // Sends the copy what it lacks of the picture.
    void Take(const Surface& picture);
    // For a picture that the copy holds already, as Take leaves it.
    static void MarkShown(const Surface& picture);
    bool Show(Window& window);
    const Surface& Picture();

private:
    bool HoldsPictureOfSize(Size size) const { return m_pictureSize == size && m_nPictureTexture; }
    // The copy in memory, made only when a picture must be converted or is asked for.
    Surface& PictureInMemory();
    // All of the picture, unless the copy holds what this same back surface showed last: then only what
    // changed on it since.
    Rect LackingArea(const Surface& picture) const;
    void KeepShownBytes(const Surface& picture, Rect area);
    GLuint PrepareProgram();
    void BindRamp();
    bool CanCopyToWindow();
    void CopyToWindow(const Rect& place, int windowHeight, GLint filter);

    GlContext& m_context;
    GLuint m_nVertexArray = 0; // empty: the shader makes its own vertices
    GLuint m_nPlainProgram = 0;
    GLuint m_nGammaProgram = 0;
    GLuint m_nPictureTexture = 0;
    GLuint m_nRampTexture = 0;
    GLuint m_nPictureFramebuffer = 0; // reads the picture's texture, for the copy
    std::optional<bool> m_oWindowTakesCopies;
    GammaRamp m_aSentRamp = kIdentityRamp;
    Size m_pictureSize;
    std::unique_ptr<Surface> m_pPicture;
    bool m_bPictureInMemory = false;
    const Surface* m_pTaken = nullptr; // only compared
    bool m_bTextureCurrent = false;    // whether the texture holds all of that picture
    // Of the last picture that came from memory, with where it went; empty after one from the device.
    std::vector<uint8_t> m_aShownBytes;
    GammaRamp m_shownRamp = kIdentityRamp;
    Size m_shownDrawable;
    Rect m_rShownPlace;
    int m_iPassesUnsent = 0;
};

bool Presenter::IsShowing(const Surface& picture, const Window& window)
{
    const auto* back = dynamic_cast<const BackSurface*>(&picture);
    if (AreDrawsDiscarded() || !HoldsPictureOfSize(picture.GetSize()) || picture.Format() != kDisplayFormat ||
        (back && back->BindFramebufferIfNewer(m_context)) || m_shownRamp != gammaRamp ||
        window.DrawableSize() != m_shownDrawable || window.PictureRect() != m_rShownPlace ||
        ++m_iPassesUnsent > kMostPassesUnsent) {
        m_iPassesUnsent = 0;
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(picture.Pitch());
    if (m_aShownBytes.size() != rowBytes * picture.Height())
        return false;
    const Rect compared = LackingArea(picture);
    if (compared.IsEmpty())
        return true;
    const ConstPixelView pixels = picture.Read(compared);
    const size_t offset = static_cast<size_t>(compared.left) * BytesPerPixel(picture.Format());
    const size_t bytes = static_cast<size_t>(pixels.size.width) * BytesPerPixel(picture.Format());
    for (int y = 0; y < pixels.size.height; ++y)
        if (std::memcmp(pixels.Row(y), m_aShownBytes.data() + (compared.top + y) * rowBytes + offset, bytes) != 0)
            return false;
    return true;
}

Rect Presenter::LackingArea(const Surface& picture) const
{
    const auto* back = dynamic_cast<const BackSurface*>(&picture);
    if (back && back == m_pTaken && m_bTextureCurrent && HoldsPictureOfSize(picture.GetSize()))
        return back->ChangedSincePresent().Intersection(picture.Bounds());
    return picture.Bounds();
}

void Presenter::MarkShown(const Surface& picture)
{
    if (const auto* back = dynamic_cast<const BackSurface*>(&picture))
        back->MarkPresented();
}

bool Presenter::IsRenewalDue(const Window& window)
{
    if (!m_nPictureTexture || m_shownRamp != gammaRamp || window.DrawableSize() != m_shownDrawable ||
        window.PictureRect() != m_rShownPlace || ++m_iPassesUnsent > kMostPassesUnsent) {
        m_iPassesUnsent = 0;
        return m_nPictureTexture != 0;
    }
    return false;
}

void Presenter::Take(const Surface& picture)
{
    Rect area = LackingArea(picture);
    if (!HoldsPictureOfSize(picture.GetSize())) {
        m_pictureSize = picture.GetSize();
        m_pPicture.reset();
        m_context.DeleteTexture(m_nPictureTexture);
        m_nPictureTexture = m_context.CreateTexture(picture.GetSize());
        area = picture.Bounds();
    }

    m_pTaken = &picture;
    m_bTextureCurrent = false;
    m_bPictureInMemory = false;
    if (AreDrawsDiscarded()) {
        m_aShownBytes.clear();
        return;
    }
    MarkShown(picture);
    const auto* back = dynamic_cast<const BackSurface*>(&picture);
    if (back && back->BindFramebufferIfNewer(m_context)) {
        // A picture drawn by the device needs neither copy in memory, and a hunt presents only those: they
        // are made again when a picture from memory comes, or the last one is asked for.
        m_aShownBytes = {};
        m_pPicture.reset();
        if (!area.IsEmpty()) {
            m_context.EditTexture(m_nPictureTexture);
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, area.left, area.top, area.left, area.top, area.Width(),
                                area.Height());
        }
    } else if (picture.Format() == kDisplayFormat) {
        KeepShownBytes(picture, area);
        if (!area.IsEmpty())
            m_context.WriteTexture(m_nPictureTexture, 0, area.TopLeft(), picture.Read(area));
    } else {
        m_aShownBytes.clear();
        area = picture.Bounds();
        Surface& converted = PictureInMemory();
        converted.Blit(picture, Point{});
        m_context.WriteTexture(m_nPictureTexture, 0, {}, converted.Read());
    }
    m_bTextureCurrent = true;
    Counters().picturePixelsSent += static_cast<uint64_t>(area.Width()) * static_cast<uint64_t>(area.Height());
}

void Presenter::KeepShownBytes(const Surface& picture, Rect area)
{
    const size_t rowBytes = static_cast<size_t>(picture.Pitch());
    if (m_aShownBytes.size() != rowBytes * picture.Height()) {
        m_aShownBytes.resize(rowBytes * picture.Height());
        area = picture.Bounds();
    }
    if (area.IsEmpty())
        return;
    const ConstPixelView pixels = picture.Read(area);
    const size_t offset = static_cast<size_t>(area.left) * BytesPerPixel(picture.Format());
    const size_t bytes = static_cast<size_t>(pixels.size.width) * BytesPerPixel(picture.Format());
    for (int y = 0; y < pixels.size.height; ++y)
        std::memcpy(m_aShownBytes.data() + (area.top + y) * rowBytes + offset, pixels.Row(y), bytes);
}

void Presenter::BindRamp()
{
    if (!m_nRampTexture)
        m_nRampTexture = m_context.CreateTexture({kRampSize, 1});
    if (m_aSentRamp != gammaRamp) {
        m_aSentRamp = gammaRamp;
        Surface entries({kRampSize, 1});
        for (int i = 0; i < kRampSize; ++i) {
            uint32_t entry = 0;
            for (int channel = 0; channel < 3; ++channel)
                entry = entry << 8 | (gammaRamp[channel * kRampSize + i] + kRampStep / 2) / kRampStep;
            entries.Fill({i, 0, i + 1, 1}, entry);
        }
        m_context.WriteTexture(m_nRampTexture, 0, {}, entries.Read());
    }
    m_context.BindTexture(1, m_nRampTexture, SamplerFor({}));
}

GLuint Presenter::PrepareProgram()
{
    const bool gamma = gammaRamp != kIdentityRamp;
    GLuint& program = gamma ? m_nGammaProgram : m_nPlainProgram;
    if (!program)
        program = BuildProgram(m_context, kVertexShader, gamma ? kGammaShader : kPlainShader);
    if (gamma)
        BindRamp();
    return program;
}

// A copy costs a software rasteriser a fraction of what the shader does. It takes the picture's unused alpha
// bytes along and knows no gamma ramp, so it is only for a window without alpha and without a ramp.
bool Presenter::CanCopyToWindow()
{
    if (!m_oWindowTakesCopies) {
        GLint alphaBits = -1;
        GLint sampleBuffers = -1;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &alphaBits);
        glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
        // A window without a back buffer cannot answer, and keeps the shader.
        while (glGetError() != GL_NO_ERROR)
            continue;
        m_oWindowTakesCopies = alphaBits == 0 && sampleBuffers == 0;
        glGenFramebuffers(1, &m_nPictureFramebuffer);
    }
    return *m_oWindowTakesCopies && gammaRamp == kIdentityRamp;
}

// With the window's framebuffer bound.
void Presenter::CopyToWindow(const Rect& place, int windowHeight, GLint filter)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_nPictureFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_nPictureTexture, 0);
    glBlitFramebuffer(0, 0, m_pictureSize.width, m_pictureSize.height, place.left, windowHeight - place.top,
                      place.right, windowHeight - place.bottom, GL_COLOR_BUFFER_BIT, filter);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

bool Presenter::Show(Window& window)
{
    m_context.BindFramebuffer(0);
    // A window that takes copies needs no program: it is built only for the path that draws with it.
    const bool copies = !AreDrawsDiscarded() && CanCopyToWindow();
    const GLuint program = copies ? 0 : PrepareProgram();
    if (!copies && !program) {
        m_aShownBytes.clear();
        return false;
    }
    const Rect whole = Rect::At({}, window.DrawableSize());
    const Rect place = Fit(m_pictureSize, window.PictureRect());

    m_context.SetFixedState({});
    if (place != whole) {
        m_context.SetViewport(whole);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const GLint filter = place.GetSize() == m_pictureSize ? GL_NEAREST : GL_LINEAR;
    m_context.SetViewport(Rect::At({place.left, whole.bottom - place.bottom}, place.GetSize()));
    if (copies) {
        CopyToWindow(place, whole.bottom, filter);
    } else if (!AreDrawsDiscarded()) {
        m_context.UseProgram(program);
        m_context.BindTexture(0, m_nPictureTexture, SamplerFor({.magnifying = filter, .minifying = filter}));
        m_context.BindVertexArray(m_nVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    window.Swap();
    m_shownRamp = gammaRamp;
    m_shownDrawable = whole.GetSize();
    m_rShownPlace = window.PictureRect();
    return true;
}

Surface& Presenter::PictureInMemory()
{
    if (!m_pPicture)
        m_pPicture = std::make_unique<Surface>(m_pictureSize);
    return *m_pPicture;
}

const Surface& Presenter::Picture()
{
    Surface& picture = PictureInMemory();
    if (!m_bPictureInMemory) {
        m_bPictureInMemory = true;
        m_context.EditTexture(m_nPictureTexture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, picture.Lock(Access::Overwrite).bits);
    }
    return picture;
}

// Made by the first present. Its OpenGL objects go with the context.
std::optional<Presenter> presenter;

} // namespace

bool Present(const Surface& picture)
{
    GlContext* context = GlContext::Get();
    if (!context || picture.Bounds().IsEmpty())
        return false;
    if (!presenter)
        presenter.emplace(*context);
    const WallTimer timer(Counters().presentMicroseconds);
    ++Counters().presents;
    if (Window& window = *Window::Main(); presenter->IsShowing(picture, window)) {
        Presenter::MarkShown(picture);
        window.WaitForNextPicture();
        return true;
    }
    presenter->Take(picture);
    ++Counters().picturesSent;
    return presenter->Show(*Window::Main());
}

void PresentAgain()
{
    Window* window = Window::Main();
    if (!window)
        return;
    if (GlContext::Get() && presenter && presenter->IsRenewalDue(*window)) {
        const WallTimer timer(Counters().presentMicroseconds);
        ++Counters().presents;
        presenter->Show(*window);
        return;
    }
    window->WaitForNextPicture();
}

const Surface* LastPresentedPicture()
{
    return presenter ? &presenter->Picture() : nullptr;
}

void SetGammaRamp(const GammaRamp& ramp)
{
    gammaRamp = ramp;
}

const GammaRamp& GetGammaRamp()
{
    return gammaRamp;
}

} // namespace platform
