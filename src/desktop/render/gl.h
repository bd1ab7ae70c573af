#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "desktop/picture.h"
#include "host/math/math.h"

namespace desktop::render {

using host::Mat4;
using host::Vec2;
using host::Vec3;
using host::Vec4;
using Size = glm::ivec2;
using Bytes = glm::vec<4, std::uint8_t>;

inline Vec4 ToVector(const host::Color& color) { return {color.r, color.g, color.b, color.a}; }

/// Owns one of the driver's objects.
template <auto Generate, auto Delete>
class Owned {
 public:
  Owned() { Generate(1, &name_); }
  Owned(Owned&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Owned& operator=(Owned&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Owned() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Owned<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Owned<glGenTextures, glDeleteTextures>;
using VertexArray = Owned<glGenVertexArrays, glDeleteVertexArrays>;

/// Each kind of texture has a unit of its own, and in the shaders a sampler of the same name.
enum class Unit : std::uint8_t { Picture, Shadows, Shores };

void Bind(Unit unit, GLuint texture);

/// Filtered and clamped. It is left bound to its unit.
Texture MakeTexture(Unit unit, GLenum format, Size size, int levels = 1);

/// Replaces the buffer's content, and leaves it bound.
template <class List>
void Fill(GLenum target, const Buffer& buffer, const List& list, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(std::span(list).size_bytes()), list.data(), usage);
}

/// Lays out records of the bound buffer as a shader's inputs, member after member.
class Inputs {
 public:
  enum Rate : std::uint8_t { kPerVertex, kPerInstance };

  Inputs(GLuint firstLocation, Rate rate, std::size_t stride, std::size_t firstRecord = 0)
      : location_(firstLocation), rate_(rate), stride_(stride), offset_(firstRecord * stride) {}

  Inputs& Floats(int count) { return Add(count, GL_FLOAT, sizeof(float)); }
  Inputs& Color() { return Add(4, GL_UNSIGNED_BYTE, 1); }

 private:
  Inputs& Add(int count, GLenum type, std::size_t size);

  GLuint location_;
  Rate rate_;
  std::size_t stride_;
  std::size_t offset_;
};

/// Declares a constant for a shader, with a decimal point whatever the player's culture.
std::string Constant(std::string_view name, float value);
std::string Constant(std::string_view name, const Vec3& value);

/// Two shaders. Both see the `Frame` block; a varying is declared once, as `between`.
class Program {
 public:
  /// Each shader is the given pieces in a row. Throws when the driver refuses them.
  Program(std::string_view varyings, std::initializer_list<std::string_view> vertex,
          std::initializer_list<std::string_view> fragment);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void Use() const { glUseProgram(name_); }

 private:
  GLuint name_ = glCreateProgram();
};

enum class Depth : std::uint8_t { Ignore, Test, Write };

enum class Blend : std::uint8_t {
  None,
  Keep,     ///< No colour is written.
  Over,     ///< Premultiplied, over what is there. The alpha that is there stays.
  Under,    ///< What is there shows by its own alpha.
  Darkest,  ///< The lesser, channel by channel.
};

enum class Faces : std::uint8_t { Both, Front, Back };

void SetState(Depth depth, Blend blend, Faces faces = Faces::Both);

/// Draws into that framebuffer from now on; 0 is the window's.
void Aim(GLuint framebuffer, Size size);
void Clear(const Vec4& color);

/// Gives the buffer new storage, as a part of the framebuffer that is aimed at.
void Attach(GLenum attachment, const Renderbuffer& buffer, GLenum format, Size size,
            int samples = 0);

// Every draw call goes through these, which count it.
void DrawTriangles(std::size_t firstVertex, std::size_t vertexCount);
void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t copies);
void DrawSquares(std::size_t copies);  ///< Strips of four vertices.

/// The counts since they were last taken.
DrawCounts TakeCounts();

}  // namespace desktop::render
