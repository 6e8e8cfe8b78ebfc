/*
 * Draws a block of text as textured quads, one cached image per line. drawGraphic picks a pixel
 * size for the current scale, splits the text, stacks the lines from a top edge set by the
 * alignment, and maps each quad through the element's matrix. All layout is done in design units,
 * so the pixel size affects sharpness rather than the block's place.
 */
#include "engine/ui/Text.h"

#include <vector>

#include "engine/render/DrawContext.h"
#include "engine/render/TextCache.h"

namespace eng {

namespace {
// Starts with one empty line, so the result is never empty. "a\n" gives "a" and "", and that last
// empty line still adds to the block height.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else if (c != '\r')
            out.back() += c;
    }
    return out;
}
}  // namespace

void Text::drawGraphic(DrawContext& dc, const glm::mat3& m, glm::vec2 min, glm::vec2 max, float unitScale) {
    Color c = drawColor();
    if (text.empty() || c.a <= 0.0f || fontSize <= 0.0f || unitScale <= 0.0f) return;
    int px = TextCache::renderSize(fontSize * unitScale);
    if (px < 2) return;
    // Design units per rendered pixel: the glyph images are scaled to the exact wanted size.
    float unitsPerPx = fontSize / float(px);
    TextCache& cache = TextCache::shared();
    auto lines = splitLines(text);
    float lineH = float(cache.lineSkip(px, bold)) * unitsPerPx * lineSpacing;
    float blockH = lineH * float(lines.size());
    // Relies on the enum's order, three columns to a row: MiddleRight is 5, so col is 2 (right)
    // and row is 1 (middle).
    int a = int(alignment);
    int col = a % 3, row = a / 3;
    float top = row == 0 ? max.y : row == 1 ? (min.y + max.y) * 0.5f + blockH * 0.5f : min.y + blockH;
    auto P = [&](float x, float y) {
        glm::vec3 p = m * glm::vec3(x, y, 1.0f);
        return glm::vec2(p.x, p.y);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SpriteRef img = cache.line(lines[i], px, bold);
        // A line without an image is skipped but keeps its slot, because yTop is worked out from
        // i.
        if (!img) continue;
        float w = float(img->width) * unitsPerPx, h = float(img->height) * unitsPerPx;
        float x0 = col == 0 ? min.x : col == 1 ? (min.x + max.x - w) * 0.5f : max.x - w;
        // Centres the image in its line slot, whatever lineSpacing makes of the slot's height.
        float yTop = top - lineH * float(i) - (lineH - h) * 0.5f;
        auto emit = [&](glm::vec2 off, const Color& k) {
            glm::vec2 q[4] = {P(x0 + off.x, yTop + off.y), P(x0 + w + off.x, yTop + off.y),
                              P(x0 + w + off.x, yTop - h + off.y), P(x0 + off.x, yTop - h + off.y)};
            dc.quad(q, packColor(k), img);
        };
        // Goes before the text so that the text covers it; multiplying by c.a fades both together.
        if (shadowColor.a > 0) emit(shadowOffset, shadowColor.withAlpha(shadowColor.a * c.a));
        emit({0, 0}, c);
    }
}

void Text::inspect(Inspector& in) {
    Graphic::inspect(in);
    in("text", text);
    in("fontSize", fontSize);
    in("alignment", alignment);
    in("bold", bold);
    in("lineSpacing", lineSpacing);
    in("shadowColor", shadowColor);
    in("shadowOffset", shadowOffset);
}

}  // namespace eng
