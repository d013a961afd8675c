// The interface of one frame as clipped triangles, gathered into as few batches as their order allows.
#pragma once

#include "platform/ui/glyph_atlas.h"
#include "platform/ui/placement.h"
#include "platform/ui/wash.h"

#include <glm/gtc/type_precision.hpp>

#include <memory>
#include <span>

namespace kestrava {

struct Texture;
struct TextLine;

class QuadList {
public:
    struct Vertex {
        glm::vec2 position; // on the screen
        glm::vec2 uv;
        glm::u8vec4 color; // premultiplied
        glm::u8vec4 added;
    };
    struct Batch {
        std::shared_ptr<const Texture> texture; // null for the glyph atlas
        std::vector<Vertex> vertices;
        Area covered;
    };

    // These apply to all that is added next.
    Placement placement;
    Area clip;
    float alpha = 1;
    Wash wash;

    // `region` gives the texture coordinates of the bottom left and the top right corner.
    void addPicture(const std::shared_ptr<const Texture>& texture, const Area& area, const Area& region,
                    glm::vec4 color);
    void addColor(const Area& area, glm::vec4 color);
    // `start` is the left end of the baseline.
    void addText(const TextLine& line, float size, glm::vec2 start, glm::vec4 color);

    void clear() { gathered.clear(); }
    std::span<const Batch> batches() const { return gathered; }

    GlyphAtlas atlas;

private:
    void addQuad(const std::shared_ptr<const Texture>& texture, const Placement& where, const Area& area,
                 const Area& region, glm::vec4 color);
    Batch& batchFor(const std::shared_ptr<const Texture>& texture, const Area& covered);

    std::vector<Batch> gathered;
};

} // namespace kestrava
