#pragma once
// Pictures as file contents: PNG (through libpng), SVG (text) and what kind
// of picture a file already holds, so that saving never replaces anything else.
#include <cstdint>
#include <string>
#include <vector>

#include "sharing/CubeDrawing.h"
#include "sharing/Raster.h"

namespace sharing {

std::vector<std::uint8_t> EncodePng(const Image& image);
std::string ToSvg(const Drawing& drawing);

enum class PictureKind { kNone, kPng, kSvg, kGif };

// The kind a file name asks for by its extension (.png, .svg, .gif, any letter case).
PictureKind KindOfName(const std::string& path);
// The kind the first bytes of a file show; kNone for anything else.
PictureKind KindOfContents(const std::vector<std::uint8_t>& head);

enum class SaveResult { kSaved, kNotAPicture, kNotRegular, kFailed };

// Writes a picture file as a whole (a new file renamed into place). An
// existing file is replaced only when it already holds a PNG, SVG or GIF
// picture; anything else is left alone and kNotAPicture returned.
SaveResult SavePicture(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A few English words for a message.
const char* SaveProblem(SaveResult result);

}  // namespace sharing
