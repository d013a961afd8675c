// Owners of OpenGL objects. They need a current context for as long as they live. Not for game code.
#pragma once

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrava::gl {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { generate(1, &name); }
    ~Object() { release(1, &name); }
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }

    GLuint id() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;

// Binds the texture and makes it read smoothly, without repeating.
void bindSmooth(const TextureObject& texture, GLenum minifying = GL_LINEAR);

class Program {
public:
    // The sources are GLSL ES 3.00 without the version and precision lines.
    // Throws std::runtime_error with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(program); }

    // These set a uniform of the program in use; one that it lacks is passed over.
    void set(std::string_view name, int value);
    void set(std::string_view name, float value);
    void set(std::string_view name, glm::vec2 value);
    void set(std::string_view name, glm::vec3 value);
    void set(std::string_view name, glm::vec4 value);
    void set(std::string_view name, const glm::mat4& value);
    void set(std::string_view name, std::span<const glm::vec4> values);

private:
    GLint locate(std::string_view name);

    GLuint program;
    std::map<std::string, GLint, std::less<>> locations;
};

// One member of a vertex; its place in the list is its location in the shader.
struct Attribute {
    GLint components;
    GLenum type;
    std::size_t offset;
    bool normalized = false;
};

// Vertices, and the indices of their triangles if they have any.
class VertexArray {
public:
    VertexArray(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void setVertices(const std::vector<Vertex>& list, GLenum usage = GL_STATIC_DRAW) {
        fill(GL_ARRAY_BUFFER, vertices, std::as_bytes(std::span(list)), usage);
    }
    void setIndices(std::span<const GLuint> list, GLenum usage = GL_STATIC_DRAW);

    void drawVertices(std::size_t first, std::size_t count) const;
    void drawIndices(std::size_t first, std::size_t count) const;

    GLuint vertexBuffer() const { return vertices.id(); }
    GLuint indexBuffer() const { return indices.id(); }

private:
    void fill(GLenum target, const Buffer& buffer, std::span<const std::byte> bytes, GLenum usage);

    Object<glGenVertexArrays, glDeleteVertexArrays> array;
    Buffer vertices;
    Buffer indices;
};

// OpenGL takes an offset into the bound buffer in the place of a pointer.
const void* bufferOffset(std::size_t bytes);

GLuint boundFramebuffer();

// Something to draw into.
class Framebuffer {
public:
    explicit Framebuffer(glm::ivec2 size) : pixels(size) {}

    void addStorage(GLenum attachment, GLenum format, int samples = 0);
    void addTexture(GLenum attachment, GLuint texture);

    // Also sets the viewport to the whole of it.
    void bind() const;
    GLuint id() const { return framebuffer.id(); }
    glm::ivec2 size() const { return pixels; }

private:
    glm::ivec2 pixels;
    Object<glGenFramebuffers, glDeleteFramebuffers> framebuffer;
    std::vector<Object<glGenRenderbuffers, glDeleteRenderbuffers>> storage;
};

} // namespace kestrava::gl
