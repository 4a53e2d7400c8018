// Building shader programs, and keeping those of the 3D device for as long as the context lasts.
#pragma once

#include "platform/gpu/gl/context.h"
#include "platform/gpu/gl/shader_key.h"

#include <string>

namespace platform {

// The samplers texture0 to texture3 read the units of their numbers. 0 when the driver refuses the
// text; its reason goes to standard error.
GLuint BuildProgram(GlContext& context, const std::string& vertexSource, const std::string& fragmentSource);

// Built when the key is first asked for.
GLuint ProgramFor(GlContext& context, const ShaderKey& key);

} // namespace platform
