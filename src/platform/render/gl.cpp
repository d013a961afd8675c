/*
 * Wraps shaders, vertex data and render targets in owners that delete their OpenGL names. Programs
 * are compiled and linked in one go and look up their uniforms by name on first use. A vertex
 * array records its attribute layout once, and its buffers can be refilled later without repeating
 * that. Most calls here leave what they bind bound; attaching to a framebuffer puts the previous
 * draw framebuffer back.
 */
#include "platform/render/gl.h"

#include <fmt/format.h>

#include <stdexcept>

namespace kestrava::gl {
namespace {

// The version has to be the very first line of a shader. Fragment shaders have no default
// precision for floats, nor has either stage for shadow samplers. These three lines shift the line
// numbers in the driver's messages by three.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

// Returns the compiler's complaints, if any.
std::string attachShader(GLuint program, GLenum stage, std::string_view source) {
    // The joined copy also ends in a zero, which a string_view need not do and which OpenGL relies
    // on when it is given no lengths.
    const std::string text = fmt::format("{}{}", preamble, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    // The compile status is not asked for: a shader that failed makes the linking fail, and its
    // log is reported then. The array starts out empty, and longer logs are cut off.
    char complaints[2048] = "";
    glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    glAttachShader(program, shader);
    // The shader stays alive while it is attached, and goes when the program does.
    glDeleteShader(shader);
    return complaints;
}

} // namespace

void bindSmooth(const TextureObject& texture, GLenum minifying) {
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minifying));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram()) {
    std::string complaints = attachShader(program, GL_VERTEX_SHADER, vertexSource);
    complaints += attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;

    char linkerComplaints[2048] = "";
    glGetProgramInfoLog(program, sizeof linkerComplaints, nullptr, linkerComplaints);
    // The destructor does not run for an object whose constructor throws, so the program is
    // deleted here, after its log has been read.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("The graphics driver rejected a shader: {}{}", complaints, linkerComplaints));
}

Program::~Program() {
    glDeleteProgram(program);
}

GLint Program::locate(std::string_view name) {
    // Locations are fixed once a program is linked, so they can be kept. A missing uniform is kept
    // too, as -1, which OpenGL ignores when setting. Only the first lookup of a name builds a
    // string.
    if (const auto known = locations.find(name); known != locations.end()) return known->second;
    const std::string key(name);
    return locations[key] = glGetUniformLocation(program, key.c_str());
}

void Program::set(std::string_view name, int value) {
    glUniform1i(locate(name), value);
}

void Program::set(std::string_view name, float value) {
    glUniform1f(locate(name), value);
}

void Program::set(std::string_view name, glm::vec2 value) {
    glUniform2fv(locate(name), 1, &value.x);
}

void Program::set(std::string_view name, glm::vec3 value) {
    glUniform3fv(locate(name), 1, &value.x);
}

void Program::set(std::string_view name, glm::vec4 value) {
    glUniform4fv(locate(name), 1, &value.x);
}

void Program::set(std::string_view name, const glm::mat4& value) {
    glUniformMatrix4fv(locate(name), 1, GL_FALSE, &value[0].x);
}

void Program::set(std::string_view name, std::span<const glm::vec4> values) {
    // An empty span has no front to point to; the uniform then keeps its earlier values.
    if (!values.empty()) glUniform4fv(locate(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

VertexArray::VertexArray(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    // The array must be bound before the attributes are described, and the vertex buffer before
    // each pointer, as the pointer remembers the buffer bound at that moment. With no attributes,
    // a shader can still draw from gl_VertexID alone.
    glBindVertexArray(array.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalized,
                              static_cast<GLsizei>(vertexSize), bufferOffset(attribute.offset));
    }
}

void VertexArray::setIndices(std::span<const GLuint> list, GLenum usage) {
    fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::as_bytes(list), usage);
}

void VertexArray::fill(GLenum target, const Buffer& buffer, std::span<const std::byte> bytes, GLenum usage) {
    // The binding of an index buffer belongs to the bound vertex array, so without this line the
    // indices would be attached to whichever array was bound last.
    glBindVertexArray(array.id());
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void VertexArray::drawVertices(std::size_t first, std::size_t count) const {
    glBindVertexArray(array.id());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void VertexArray::drawIndices(std::size_t first, std::size_t count) const {
    glBindVertexArray(array.id());
    // The first index is counted in indices, the offset in bytes: 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, bufferOffset(first * sizeof(GLuint)));
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): an offset, never dereferenced
}

GLuint boundFramebuffer() {
    GLint name = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &name);
    return static_cast<GLuint>(name);
}

void Framebuffer::addStorage(GLenum attachment, GLenum format, int samples) {
    // The framebuffer owns this renderbuffer, unlike a texture passed to addTexture. To be
    // complete, a framebuffer needs the same number of samples in all its attachments.
    const GLuint added = storage.emplace_back().id();
    glBindRenderbuffer(GL_RENDERBUFFER, added);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, pixels.x, pixels.y);
    const GLuint before = boundFramebuffer();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, id());
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, added);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, before);
}

void Framebuffer::addTexture(GLenum attachment, GLuint texture) {
    const GLuint before = boundFramebuffer();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, id());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, before);
}

void Framebuffer::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id());
    glViewport(0, 0, pixels.x, pixels.y);
}

} // namespace kestrava::gl
