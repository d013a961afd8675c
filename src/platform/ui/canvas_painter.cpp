/*
 * Turns the visible interface into quads and draws them with one shader and one vertex buffer.
 * gather() lets the graphics paint into the quad list, which may also add glyphs to its atlas;
 * draw() then uploads the changed glyph rows and the vertices, and draws batch by batch in the
 * order painted. Colours are premultiplied by alpha throughout.
 */
#include "platform/ui/canvas_painter.h"

#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace kestrava {
namespace {

using Vertex = QuadList::Vertex;

// Positions arrive in pixels and leave in clip space: x = 600 on a screen 800 wide gives 600 / 800
// * 2 - 1 = 0.5.
constexpr std::string_view vertexShader = R"(
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 addedIn;
out vec2 uv;
flat out vec4 color;
flat out vec4 added;
void main() {
    uv = uvIn;
    color = colorIn;
    added = addedIn;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The bias keeps pictures sharp in a window smaller than the canvas.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
flat in vec4 added;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv, -0.5);
    result = texel * color + added * texel.a;
})";

} // namespace

// The attributes are listed in the order of the shader's locations 0 to 3, so the two must change
// together. The byte colours are normalized, 255 reading as 1.
CanvasPainter::CanvasPainter(TextureCache& textures)
    : textures(textures),
      program(vertexShader, fragmentShader),
      array(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                             {2, GL_FLOAT, offsetof(Vertex, uv)},
                             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true},
                             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, added), true}}) {
    gl::bindSmooth(glyphs);
    // One byte of coverage per texel; the swizzle below copies red to the other channels.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::side, GlyphAtlas::side);
    // Coverage reads as premultiplied white.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

void CanvasPainter::draw() {
    gather();
    // Glyphs may have found no room. Clearing the atlas makes the places held by the quads wrong,
    // so everything is gathered again, once: the second pass holds just what this frame needs.
    if (quads.atlas.isFull()) {
        quads.atlas.clear();
        gather();
    }
    glActiveTexture(GL_TEXTURE0);
    // Comes after the last gather, so that the texture holds the glyphs the quads point to.
    uploadGlyphs();

    vertices.clear();
    // All batches share one buffer, end to end. Batches of 12 and 6 vertices start at 0 and 12,
    // which `first` follows in the loop below.
    for (const QuadList::Batch& batch : quads.batches())
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    array.setVertices(vertices, GL_STREAM_DRAW);

    program.use();
    program.set("screen", screenSize());
    glEnable(GL_BLEND);
    // The source factor is one because the colours already carry their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t first = 0;
    for (const QuadList::Batch& batch : quads.batches()) {
        // A batch without a texture takes its picture from the glyph atlas.
        if (batch.texture) {
            textures.bind(batch.texture);
        } else {
            glBindTexture(GL_TEXTURE_2D, glyphs.id());
        }
        array.drawVertices(first, batch.vertices.size());
        first += batch.vertices.size();
    }
    glDisable(GL_BLEND);
}

void CanvasPainter::gather() {
    quads.clear();
    forEachElement([this](const Element& element) {
        // Skips what is fully transparent or clipped away, so its glyphs take no room in the atlas
        // either.
        if (element.alpha <= 0 || element.screenArea().intersection(element.clip).empty()) return;
        // The state for the quads that follow, so it must be set before the graphics of this
        // element paint.
        quads.placement = element.frame.placement;
        quads.clip = element.clip;
        quads.alpha = element.alpha;
        quads.wash = element.wash;
        for (const auto& component : element.object->components())
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->enabled())
                graphic->paint(quads, element.frame.area);
    });
}

void CanvasPainter::uploadGlyphs() {
    // The rows run from `first` up to but not including `end`: 10 and 14 upload four rows,
    // starting 10 * side bytes into the coverage.
    const auto [first, end] = quads.atlas.takeChangedRows();
    if (first >= end) return;
    glBindTexture(GL_TEXTURE_2D, glyphs.id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::side, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &quads.atlas.coverage()[static_cast<std::size_t>(first) * GlyphAtlas::side]);
}

} // namespace kestrava
