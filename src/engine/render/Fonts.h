#pragma once
// The interface font: DejaVu Sans (regular and bold), found with fontconfig or at the standard path.
#include <string>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own declaration

namespace eng {

class Fonts {
public:
    /// The font file for the style, or "" when none was found (see error()).
    static const std::string& file(bool bold);
    /// An open font at a pixel size (kept open for the process); nullptr when no font is available.
    static TTF_Font* font(int pixelSize, bool bold);
    /// Why no font could be opened; empty while fonts work.
    static const std::string& error();
};

}  // namespace eng
