/*
 * Wraps the OpenGL ES calls for shaders, textures, render targets, vertex inputs, state and
 * drawing. Most of these functions act on whatever the context has bound, so order counts: bind a
 * texture, buffer, program or framebuffer first, then set it up or draw. The draw functions add to
 * one shared tally, which `TakeCounts` hands over and resets.
 */
#include "desktop/render/gl.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "desktop/render/frame.h"
#include "host/core/log.h"

namespace desktop::render {
namespace {

// GLSL ES accepts `#version` only at the very start of the source, so not even a newline may
// precede it. Shadow samplers have no default precision and need theirs declared.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;
)";

/// Like the context that it describes, there is one for the process.
DrawCounts counts;

void Count(std::size_t triangles) {
  ++counts.calls;
  counts.triangles = host::SaturatingAdd(counts.triangles, static_cast<long long>(triangles));
}

/// OpenGL takes offsets into buffers as pointers.
const void* AsPointer(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

// The scientific form writes 1 as `1e+00`, which GLSL reads as a float; a bare `1` would be an
// int, which ES does not convert. `to_chars` adds no terminator, so its end pointer bounds the
// string.
std::string Literal(float value) {
  std::array<char, 32> digits{};
  return {digits.data(),
          std::to_chars(digits.begin(), digits.end(), value, std::chars_format::scientific).ptr};
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// Adds the compiler's complaints to `log`.
void Compile(GLuint program, GLenum stage, std::string_view varyings,
             std::initializer_list<std::string_view> pieces, std::string& log) {
  std::string source(kPreamble);
  // One varyings text serves both stages, as `between` becomes `out` in the vertex shader and `in`
  // in the fragment shader.
  source += stage == GL_VERTEX_SHADER ? "#define between out\n"
                                      : "#define between in\nout vec4 result;\n";
  source.append(kFrameBlock).append(varyings);
  for (const std::string_view piece : pieces) source += piece;

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 512> complaints{};
  glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
  log += complaints.data();
  glAttachShader(program, shader);
  // This only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

}  // namespace

void Bind(Unit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

Texture MakeTexture(Unit unit, GLenum format, Size size, int levels) {
  Texture texture;
  Bind(unit, texture);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Bytes are normalised, so 255 arrives as 1.0. Location and offset both advance, so calls must
// follow the record's member order: after `Floats(3)` the next member is read 12 bytes on, one
// location up.
Inputs& Inputs::Add(int count, GLenum type, std::size_t size) {
  glEnableVertexAttribArray(location_);
  glVertexAttribPointer(location_, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                        static_cast<GLsizei>(stride_), AsPointer(offset_));
  glVertexAttribDivisor(location_++, rate_);
  offset_ += count * size;
  return *this;
}

std::string Constant(std::string_view name, float value) {
  return host::Format("const float {} = {};", name, Literal(value));
}

std::string Constant(std::string_view name, const Vec3& value) {
  return host::Format("const vec3 {} = vec3({}, {}, {});", name, Literal(value.x), Literal(value.y),
                      Literal(value.z));
}

Program::Program(std::string_view varyings, std::initializer_list<std::string_view> vertex,
                 std::initializer_list<std::string_view> fragment) {
  std::string log;
  Compile(name_, GL_VERTEX_SHADER, varyings, vertex, log);
  Compile(name_, GL_FRAGMENT_SHADER, varyings, fragment, log);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  // A shader that failed to compile cannot link either, so this one check covers both stages.
  if (linked == GL_FALSE) {
    std::ranges::replace(log, '\n', ' ');
    throw host::Failure("the graphics driver refuses a shader; --headless runs without: " + log);
  }
  // `glUniform1i` sets the program in use. The names must keep the order of `Unit`, since the
  // index is the texture unit; a sampler that the shaders lack gets location -1, which OpenGL
  // ignores.
  Use();
  GLint unit = 0;
  for (const char* sampler : {"picture", "shadows", "shores"}) {
    glUniform1i(glGetUniformLocation(name_, sampler), unit++);
  }
}

// Depth, colour mask, blending and culling are all set on each call, so a pass inherits none of
// them from the one before.
void SetState(Depth depth, Blend blend, Faces faces) {
  Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::Write ? GL_TRUE : GL_FALSE);

  const GLboolean colors = blend == Blend::Keep ? GL_FALSE : GL_TRUE;
  glColorMask(colors, colors, colors, colors);
  Switch(GL_BLEND, blend != Blend::None && blend != Blend::Keep);
  glBlendEquation(blend == Blend::Darkest ? GL_MIN : GL_FUNC_ADD);
  // With 0.75 as the alpha already there, three quarters of the old colour stay and a quarter of
  // the new is added. In the other branch the factors 0 and 1 leave the stored alpha alone;
  // `GL_MIN` ignores factors.
  if (blend == Blend::Under) {
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_DST_ALPHA);
  } else {
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }

  Switch(GL_CULL_FACE, faces != Faces::Both);
  glCullFace(faces == Faces::Back ? GL_FRONT : GL_BACK);
}

void Aim(GLuint framebuffer, Size size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, Size size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Clear(const Vec4& color) {
  // Clearing obeys the colour and depth masks, so both must be on first.
  SetState(Depth::Write, Blend::None);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawTriangles(std::size_t firstVertex, std::size_t vertexCount) {
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
  Count(vertexCount / 3);
}

void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t copies) {
  // The offset is in bytes: index 30 starts at byte 120.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          AsPointer(firstIndex * sizeof(GLuint)), static_cast<GLsizei>(copies));
  Count(indexCount / 3 * copies);
}

void DrawSquares(std::size_t copies) {
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(copies));
  Count(2 * copies);
}

DrawCounts TakeCounts() { return std::exchange(counts, {}); }

}  // namespace desktop::render
