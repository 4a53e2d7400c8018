/*
 * Compiles and links GLSL text, then settles once per program which texture units and uniform
 * buffers it reads, so that a draw need not set them. ProgramFor is the cached way in: it has both
 * texts written from the key, hands them to BuildProgram and ties the uniform blocks by name to
 * their binding points. A failure at any step comes back as 0.
 */
#include "platform/gpu/gl/programs.h"

#include "platform/gpu/gl/compiler_ahead.h"
#include "platform/gpu/gl/shader_source.h"
#include "platform/gpu/gl/uniforms.h"

#include <cstdio>
#include <map>

namespace platform {
namespace {

constexpr GLsizei kLogSize = 2048;

void AttachShader(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[kLogSize] = {};
        glGetShaderInfoLog(shader, kLogSize, nullptr, log);
        std::fprintf(stderr, "A shader does not compile: %s\n%s\n", log, text);
    }
    // A shader that did not compile is attached too; the link then fails, which is how
    // BuildProgram learns of it.
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while attached and goes with the
    // program.
    glDeleteShader(shader);
}

bool Link(GLuint program)
{
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLogSize] = {};
        glGetProgramInfoLog(program, kLogSize, nullptr, log);
        std::fprintf(stderr, "A shader does not link: %s\n", log);
    }
    return linked;
}

void BindUniformBlocks(GLuint program)
{
    for (const UniformBlock& block : {TransformUniforms::kBlock, LightingUniforms::kBlock, PixelUniforms::kBlock}) {
        const GLuint index = glGetUniformBlockIndex(program, block.name);
        // A block that the linker dropped as unused has no index to bind.
        if (index != GL_INVALID_INDEX)
            glUniformBlockBinding(program, index, block.binding);
    }
}

} // namespace

GLuint BuildProgram(GlContext& context, const std::string& vertexSource, const std::string& fragmentSource)
{
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    if (!Link(program)) {
        glDeleteProgram(program);
        return 0;
    }
    ++Counters().shadersBuilt;
    EndShaderCompilerAhead();

    // glUniform1i writes to the program in use. A sampler that the text lacks has location -1,
    // which OpenGL ignores.
    context.UseProgram(program);
    for (int stage = 0; stage < kTextureStageCount; ++stage) {
        glUniform1i(glGetUniformLocation(program, ("texture" + std::to_string(stage)).c_str()), stage);
        glUniform1i(glGetUniformLocation(program, ("coverage" + std::to_string(stage)).c_str()),
                    GlContext::kCoverageUnit + stage);
    }
    return program;
}

GLuint ProgramFor(GlContext& context, const ShaderKey& key)
{
    static std::map<ShaderKey, GLuint> programs;
    // A new entry starts at 0 and stays there on failure, so refused text is not compiled again at
    // each draw.
    const auto [entry, isNew] = programs.try_emplace(key);
    GLuint& program = entry->second;
    if (isNew) {
        program = BuildProgram(context, VertexShaderSource(key), FragmentShaderSource(key));
        if (program)
            BindUniformBlocks(program);
    }
    return program;
}

} // namespace platform
