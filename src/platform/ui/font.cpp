/*
 * Turns characters into glyph measurements and glyph pictures. Each font is loaded on first use
 * and kept, together with what was measured from it. FreeType supplies metrics and pictures, while
 * stb_truetype reads the kerning from the same bytes. Measurements are fractions of the text size,
 * so one cached Glyph serves all sizes, and the pixel size matters first in drawGlyph(). A Glyph
 * names the font that really holds it, and later calls must go by that font, as its index means
 * nothing in another.
 */
#include "platform/ui/font.h"

#include "platform/assets/assets.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

namespace kestrava {
namespace {

// The brush font sets Latin letters in cells of one width, and thinly; these make it read as a title.
constexpr float brushLetterGap = 0.07f;
constexpr float brushSpaceWidth = 0.3f;
constexpr float brushExtraWeight = 0.028f;
// FreeType takes lengths in 64ths, so 20.5 pixels are passed as 1312.
constexpr float subpixels = 64;

struct FontFile {
    static constexpr std::array extensions{".ttf"};
    static FontFile read(AssetFile&& file) { return {std::move(file.bytes)}; }

    std::string bytes;
};

class Typeface {
public:
    Typeface(Font font, const std::string& key) : font(font), file(Assets::get<FontFile>(key)) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(file->bytes.data());
        // A constructor that throws gets no destructor call, so the library is released here by
        // hand.
        if (FT_Init_FreeType(&library) ||
            FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file->bytes.size()), 0, &face) ||
            !stbtt_InitFont(&tables, bytes, 0)) {
            FT_Done_FreeType(library);
            throw AssetError(fmt::format("the asset {}/{}.ttf is broken: it is not a font", Assets::folder(), key));
        }
    }
    Typeface(const Typeface&) = delete;
    // Releases the face too, which belongs to the library.
    ~Typeface() { FT_Done_FreeType(library); }

    const std::optional<Glyph>& find(char32_t character) {
        // An absent character is stored as an empty optional, so it is looked up once. The
        // returned reference outlives later insertions, since an unordered_map does not move its
        // elements.
        const auto [entry, isNew] = glyphs.try_emplace(character);
        if (isNew) entry->second = measure(character);
        return entry->second;
    }

    // FreeType reads only the old kerning table, which these fonts lack.
    float kerning(std::uint32_t left, std::uint32_t right) {
        // TrueType glyph indices fit in 16 bits, so the pair makes a unique key: 5 and 9 give
        // 327689.
        const auto [entry, isNew] = kernings.try_emplace(left << 16 | right);
        if (isNew)
            entry->second = ems(stbtt_GetGlyphKernAdvance(&tables, static_cast<int>(left), static_cast<int>(right)));
        return entry->second;
    }

    GlyphPicture draw(std::uint32_t index, float pixelSize, float offset) {
        // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
        FT_Set_Char_Size(face, 0, std::lround(pixelSize * subpixels), 72, 72);
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return {};
        // The slot is reused by the next load, so the outline is changed, rendered and copied out
        // before this returns. Weight and offset must go in before rendering, while the glyph is
        // still an outline.
        const FT_GlyphSlot slot = face->glyph;
        if (font == Font::Brush)
            FT_Outline_Embolden(&slot->outline, std::lround(brushExtraWeight * pixelSize * subpixels));
        FT_Outline_Translate(&slot->outline, std::lround(offset * subpixels), 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

        GlyphPicture picture{{slot->bitmap.width, slot->bitmap.rows}, {slot->bitmap_left, slot->bitmap_top}};
        // Rows in the bitmap lie `pitch` bytes apart, which may exceed the width, so they are
        // copied one by one to pack them tightly.
        for (int row = 0; row < picture.size.y; ++row)
            std::copy_n(slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch, picture.size.x,
                        std::back_inserter(picture.coverage));
        return picture;
    }

private:
    float ems(long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }

    // Digits are the lining ones of one width, so that a running clock does not jitter.
    FT_UInt indexOf(char32_t character) const {
        // The digit 7 is sought as "seven.tf". A font without that name yields 0 and falls through
        // to its ordinary character map.
        constexpr std::array digits{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
        if (character >= '0' && character <= '9')
            if (const auto index = FT_Get_Name_Index(face, fmt::format("{}.tf", digits[character - '0']).c_str()))
                return index;
        return FT_Get_Char_Index(face, character);
    }

    std::optional<Glyph> measure(char32_t character) {
        const FT_UInt index = indexOf(character);
        // Index 0 is the font's missing glyph, and reporting it as absent lets findGlyph() try
        // another font. Unscaled metrics are in font units, as ems() expects.
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return std::nullopt;
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        if (font == Font::Brush) {
            if (character == ' ') return Glyph{font, index, brushSpaceWidth};
            // Apart from the space, a brush glyph without ink counts as absent.
            if (metrics.width == 0) return std::nullopt;
            // Spaced by ink rather than by cell. With 1000 units to the em, a width of 500 and a
            // bearing of 100 give an advance of 0.57 and a shift of -0.065, so the ink runs from
            // 0.035 to 0.535 with half the gap on both sides.
            if (character < 0x80)
                return Glyph{font, index, ems(metrics.width) + brushLetterGap,
                             brushLetterGap / 2 - ems(metrics.horiBearingX)};
        }
        return Glyph{font, index, ems(metrics.horiAdvance)};
    }

    Font font;
    // Must live as long as the face and the tables, which read from its bytes without copying
    // them.
    Asset<FontFile> file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    stbtt_fontinfo tables{};
    std::unordered_map<char32_t, std::optional<Glyph>> glyphs;
    std::unordered_map<std::uint32_t, float> kernings;
};

Typeface& typeface(Font font) {
    // In the order of the Font enumerators, which index this array.
    constexpr std::array keys{"fonts/body", "fonts/bold", "fonts/brush"};
    static std::array<std::unique_ptr<Typeface>, keys.size()> loaded;
    const auto index = static_cast<std::size_t>(font);
    if (!loaded[index]) loaded[index] = std::make_unique<Typeface>(font, keys[index]);
    return *loaded[index];
}

} // namespace

Glyph findGlyph(Font font, char32_t character) {
    // Body and Bold borrow from Brush, and Brush borrows from Bold. If both fail, the asked font's
    // question mark stands in, or else a glyph of index 0 and no width.
    for (const Font candidate : {font, font == Font::Brush ? Font::Bold : Font::Brush})
        if (const auto& glyph = typeface(candidate).find(character)) return *glyph;
    return typeface(font).find('?').value_or(Glyph{font});
}

float kerning(const Glyph& left, const Glyph& right) {
    return left.font == right.font ? typeface(left.font).kerning(left.index, right.index) : 0;
}

GlyphPicture drawGlyph(const Glyph& glyph, float pixelSize, float offset) {
    return typeface(glyph.font).draw(glyph.index, pixelSize, offset);
}

} // namespace kestrava
