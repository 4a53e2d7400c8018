/*
 * Compiles one tiny shader on a helper thread, in an EGL context made from the same config as the
 * caller's. The starting call reads the current display, context and config id and hands them to
 * an object whose constructor launches the thread. The finished context is parked in that object
 * until the ending call destroys it. A mutex and a flag settle which of the two comes first, so at
 * most one side destroys the context.
 */
#include "platform/gpu/gl/compiler_ahead.h"

#include "platform/window/window.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr const char* kSmallestShader = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";

class CompilerAhead {
public:
    CompilerAhead(EGLDisplay display, EGLint configId)
        : m_pDisplay(display), m_Helper([this, configId] { Keep(CompileInContextOfItsOwn(configId)); })
    {
    }
    // At the program's exit the helper is only waited for: it must not compile while the driver is torn down.
    ~CompilerAhead() { m_Helper.join(); }
    CompilerAhead(const CompilerAhead&) = delete;
    CompilerAhead& operator=(const CompilerAhead&) = delete;

    // The main thread does not wait: a helper that is still at work lets its context go itself.
    void End()
    {
        const std::scoped_lock lock(m_Guard);
        m_bEnded = true;
        // The exchange leaves no context behind, so a second call destroys nothing.
        Drop(std::exchange(m_pContext, EGL_NO_CONTEXT));
    }

private:
    // The context, not current on any thread, or none.
    EGLContext CompileInContextOfItsOwn(EGLint configId) const
    {
        const EGLint configAttributes[] = {EGL_CONFIG_ID, configId, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint configCount = 0;
        // A config id matches one config at most, so room for one is enough. The API is bound here
        // because EGL keeps that choice per thread, and a new thread starts with OpenGL ES.
        if (!eglChooseConfig(m_pDisplay, configAttributes, &config, 1, &configCount) || configCount != 1 ||
            !eglBindAPI(EGL_OPENGL_API))
            return EGL_NO_CONTEXT;
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                            Window::kGlMajorVersion,
                                            EGL_CONTEXT_MINOR_VERSION,
                                            Window::kGlMinorVersion,
                                            EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                            EGL_NONE};
        const EGLContext context = eglCreateContext(m_pDisplay, config, EGL_NO_CONTEXT, contextAttributes);
        if (context == EGL_NO_CONTEXT)
            return EGL_NO_CONTEXT;
        if (!eglMakeCurrent(m_pDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            eglDestroyContext(m_pDisplay, context);
            return EGL_NO_CONTEXT;
        }
        const GLuint shader = glCreateShader(GL_VERTEX_SHADER);
        glShaderSource(shader, 1, &kSmallestShader, nullptr);
        glCompileShader(shader);
        glDeleteShader(shader);
        // Let go before it is handed over: a context that is still current on one thread is not
        // really destroyed when another thread asks for it.
        eglMakeCurrent(m_pDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return context;
    }

    void Keep(EGLContext context)
    {
        // If End came first, nobody will collect the context any more, so it is dropped here.
        // Otherwise End finds it in m_pContext.
        const std::scoped_lock lock(m_Guard);
        if (m_bEnded)
            Drop(context);
        else
            m_pContext = context;
    }

    void Drop(EGLContext context) const
    {
        if (context != EGL_NO_CONTEXT)
            eglDestroyContext(m_pDisplay, context);
    }

    EGLDisplay m_pDisplay;
    std::mutex m_Guard;
    EGLContext m_pContext = EGL_NO_CONTEXT;
    bool m_bEnded = false;
    // Declared last, so that the display, the mutex and the flag are initialised before the thread
    // that uses them starts.
    std::thread m_Helper;
};

// Made when the helper starts, after the driver has been loaded, so that at exit it goes before the driver.
std::unique_ptr<CompilerAhead>& TheCompilerAhead()
{
    static std::unique_ptr<CompilerAhead> ahead;
    return ahead;
}

} // namespace

void StartShaderCompilerAhead()
{
    std::unique_ptr<CompilerAhead>& ahead = TheCompilerAhead();
    // The object outlives End, so a later call still finds it and starts no second helper.
    if (ahead || !epoxy_has_egl())
        return;
    const EGLContext current = eglGetCurrentContext();
    const EGLDisplay display = eglGetCurrentDisplay();
    EGLint configId = 0;
    if (current == EGL_NO_CONTEXT || !epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context") ||
        !eglQueryContext(display, current, EGL_CONFIG_ID, &configId))
        return;
    ahead = std::make_unique<CompilerAhead>(display, configId);
}

void EndShaderCompilerAhead()
{
    if (const std::unique_ptr<CompilerAhead>& ahead = TheCompilerAhead())
        ahead->End();
}

} // namespace platform
