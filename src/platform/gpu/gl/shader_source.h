// The GLSL text that does what a key's states say.
#pragma once

#include "platform/gpu/gl/shader_key.h"

#include <string>

namespace platform {

// The locations of the vertex shader's inputs. One that a format lacks reads (0, 0, 0, 1).
enum class Attribute : unsigned { Position, Normal, Diffuse, Specular, Coordinates0, Coordinates1 };

std::string VertexShaderSource(const ShaderKey& key);
std::string FragmentShaderSource(const ShaderKey& key);

} // namespace platform
