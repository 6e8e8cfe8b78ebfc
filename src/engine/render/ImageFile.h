#pragma once
// Pictures read from files (PNG and the other formats SDL_image reads) as sprites.
#include <filesystem>

#include "engine/core/Sprite.h"

namespace eng {

/// The picture in `file` as an RGBA sprite named after the file's stem; nullptr (with one log line)
/// when it cannot be read.
SpriteRef loadImageFile(const std::filesystem::path& file);

}  // namespace eng
