// The driver's shader compiler builds its tables of built-in functions at the first compile in the process,
// which takes longer than the first program of the start itself, and keeps them while some context that has
// compiled lives. So once the 3D device is made, a helper thread compiles a small shader in a context of its
// own, without a window, while the program makes its screens; that context stays until the window's context
// has built a program of its own. It is started no sooner, as making a context holds up the window's
// presenting meanwhile. Where the window's context is not one of EGL's, or its display cannot make a context
// current without a surface, the first program builds the tables itself.
#pragma once

namespace platform {

// On the thread whose context is current; only the first call starts the helper.
void StartShaderCompilerAhead();
// Once the current context has built a program. Does not wait for the helper.
void EndShaderCompilerAhead();

} // namespace platform
