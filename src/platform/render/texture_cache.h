// Pictures' copies on the graphics card: premultiplied, mipmapped, with the top row at v = 0.
#pragma once

#include "platform/assets/texture.h"
#include "platform/render/gl.h"
#include "platform/render/shared_cache.h"

namespace kestrava {

class TextureCache {
public:
    // Binds it to the active texture unit and gives its name.
    GLuint bind(const Sprite& texture);
    // The renderer calls this on every frame.
    void forgetUnused() { copies.forgetUnused(); }

private:
    struct Copy {
        explicit Copy(const Texture& texture);

        gl::TextureObject object;
    };

    SharedCache<Texture, Copy> copies;
};

} // namespace kestrava
