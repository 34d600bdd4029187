/*
 * Compiles the shader in variants on demand, keeps each by its variant, and loads a batch's state
 * into the one chosen. Both public ways of selecting end in one private method, which decides
 * whether the batch fades, fetches the program, makes it current and only then sets uniforms,
 * since OpenGL writes those to the current program.
 */
#include "engine/render/gl/gl_program.h"

#include "engine/render/gl/shader_source.h"
#include "engine/render/sprite.h"

#include <bit>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace brackwold {

namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    std::array<char, 1024> reason{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: while attached it lives on with the program.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("The graphics driver refused the shader: {}", reason.data()));
}

// A name that the program lacks has location -1, which OpenGL ignores without an error, so a
// variant may leave uniforms out.
void SetPair(GLuint program, const char* name, Vec2 first, Vec2 second) {
    glUniform4f(glGetUniformLocation(program, name), first.X, first.Y, second.X, second.Y);
}

void SetMask(GLuint program, const DrawMask& mask) {
    const auto modeOf = [&] { return !mask.Shape ? 0.0f : mask.Inverted ? -1.0f : 1.0f; };
    glUniform1f(glGetUniformLocation(program, "maskMode"), modeOf());
    if (!mask.Shape)
        return;

    const Sprite& shape = *mask.Shape;
    const Affine toLocal = mask.Transform.Inverse();
    SetPair(program, "maskAxes", toLocal.XAxis, toLocal.YAxis);
    SetPair(program, "maskPlace", toLocal.Origin - mask.Area.Min, mask.Area.Size());
    SetPair(program, "maskUv", shape.Uv.Min, shape.Uv.Size());

    const Vec2 low{shape.Border.Left, shape.Border.Bottom};
    const Vec2 high{shape.Border.Right, shape.Border.Top};
    const Vec2 perUnit{1 / shape.Size.X, 1 / shape.Size.Y};
    // Borders that together exceed the area shrink to fit it: two of 10 at scale 1 in a width of
    // 10 get min(1, 10 / 20) = 0.5, so 5 each. Without borders the division gives infinity, and
    // the given scale stands.
    const Vec2 scale{std::min(mask.BorderScale, mask.Area.Width() / (low.X + high.X)),
                     std::min(mask.BorderScale, mask.Area.Height() / (low.Y + high.Y))};
    SetPair(program, "maskBorder", low * scale, high * scale);
    SetPair(program, "maskBorderShare", low * perUnit, high * perUnit);
}

} // namespace

GlProgram::GlProgram(bool samplesOnePage) {
    ProgramFor(samplesOnePage ? Variant{.Pages = 1, .IsPlain = true} : Variant{.Pages = DrawBatch::MaxTextures});
}

GlProgram::~GlProgram() {
    for (const auto& [variant, program] : _programs)
        glDeleteProgram(program);
}

void GlProgram::Use(const DrawBatch& batch) {
    // Rounding up to a power of two keeps the variants few: 3 textures share the program of 4, and
    // a batch without textures takes that of 1.
    Use(batch, {.Pages = static_cast<int>(std::bit_ceil(static_cast<unsigned>(batch.TextureCount)))}, 0);
}

void GlProgram::UseOnly(const DrawBatch& batch, int slot, bool isPlain) {
    Use(batch, {.Pages = 1, .IsPlain = isPlain}, slot);
}

void GlProgram::Use(const DrawBatch& batch, const Variant& variant, int onlySlot) {
    const DrawState& state = batch.State;
    const bool fades = state.Mask.Shape || state.Softness != Vec2::Zero();
    const GLuint program = ProgramFor({variant.Pages, fades, variant.IsPlain});
    glUseProgram(program);
    // The variant of one texture samples whichever unit it is pointed at.
    if (variant.Pages == 1)
        glUniform1i(glGetUniformLocation(program, "pages"), onlySlot);
    SetPair(program, "view", state.View.Center(), state.View.Size() / 2);
    if (!fades)
        return;
    SetPair(program, "softArea", state.SoftArea.Min, state.SoftArea.Max);
    glUniform2f(glGetUniformLocation(program, "softness"), state.Softness.X, state.Softness.Y);
    // Needed without a mask too: the program still holds the mode of the last batch that used it,
    // which 0 replaces.
    SetMask(program, state.Mask);
}

unsigned GlProgram::ProgramFor(const Variant& variant) {
    // A new entry starts at 0, which OpenGL never gives a program, so 0 means not yet made.
    GLuint& program = _programs[variant];
    if (program != 0)
        return program;

    // `#version` has to open the source, so this goes in front of the shared text; `:d` prints the
    // flags as 0 or 1.
    const std::string header =
        fmt::format("#version 300 es\n#define PAGES {}\n#define FADES {:d}\n#define PLAIN {:d}\n", variant.Pages,
                    variant.Fades, variant.IsPlain);
    program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, header + VertexShaderSource);
    Attach(program, GL_FRAGMENT_SHADER, header + FragmentShaderSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The graphics driver could not link the shader");

    std::array<GLint, DrawBatch::MaxTextures> slots;
    std::iota(slots.begin(), slots.end(), 0);
    // Sampler units stay with the program, so several pages need them set only once: page 0 reads
    // unit 0, page 1 unit 1.
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "pages"), variant.Pages, slots.data());
    glUniform1i(glGetUniformLocation(program, "maskPage"), MaskSlot);
    return program;
}

} // namespace brackwold
