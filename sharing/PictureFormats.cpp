/*
 * Turns pictures into file contents and guards saving. EncodePng streams an Image through libpng
 * into a byte vector, and ToSvg writes each Drawing polygon as an SVG polygon over a background
 * rectangle. KindOfName tells a picture kind by its extension, and KindOfContents tells it by its
 * leading bytes. SavePicture gives KindOfContents to the file layer as the test for replacing an
 * existing file, and SaveProblem words the result.
 */
#include "sharing/PictureFormats.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "fileio/RegularFile.h"

namespace sharing {

namespace {

// The libpng write callback; the io pointer is the output vector set in EncodePng.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Nothing to flush, because the bytes stay in memory.
void NoFlush(png_structp) {}

std::string ColourText(Rgb c) {
  // Seven characters for #rrggbb, plus the terminator.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::string Number(double value) {
  char text[32];
  // Coordinates are rounded to a hundredth of a pixel, which keeps the text short.
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string LowerExtension(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory, so dir.v1/picture has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
  std::vector<std::uint8_t> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return bytes;
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, and the result is then an empty vector.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return {};
  }
  png_set_write_fn(png, &bytes, AppendBytes, NoFlush);
  // 8 bits per channel, RGB without alpha, matching Image's 3 bytes per pixel.
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    // Row y starts y × width × 3 bytes into the buffer.
    png_write_row(png, image.rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 3);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::string ToSvg(const Drawing& drawing) {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(drawing.width) + "\" height=\"" +
         std::to_string(drawing.height) + "\" viewBox=\"0 0 " + std::to_string(drawing.width) + " " +
         std::to_string(drawing.height) + "\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + ColourText(drawing.background) + "\"/>\n";
  for (const Polygon& polygon : drawing.polygons) {
    svg += "<polygon points=\"";
    for (std::size_t i = 0; i < polygon.points.size(); ++i) {
      svg += (i ? " " : "") + Number(polygon.points[i].x) + "," + Number(polygon.points[i].y);
    }
    svg += "\" fill=\"" + ColourText(polygon.colour) + "\"/>\n";
  }
  svg += "</svg>\n";
  return svg;
}

PictureKind KindOfName(const std::string& path) {
  const std::string extension = LowerExtension(path);
  if (extension == ".png") return PictureKind::kPng;
  if (extension == ".svg") return PictureKind::kSvg;
  if (extension == ".gif") return PictureKind::kGif;
  return PictureKind::kNone;
}

PictureKind KindOfContents(const std::vector<std::uint8_t>& head) {
  static const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (head.size() >= 8 && std::memcmp(head.data(), kPngSignature, 8) == 0) return PictureKind::kPng;
  if (head.size() >= 6 && (std::memcmp(head.data(), "GIF87a", 6) == 0 || std::memcmp(head.data(), "GIF89a", 6) == 0)) {
    return PictureKind::kGif;
  }
  // An SVG file: XML whose first element is <svg, perhaps after a declaration and comments.
  std::string text(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(head.size(), 4096)));
  // Leading whitespace and the bytes of a UTF-8 byte order mark are skipped before the first '<'
  // is looked for.
  const auto start = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (start == std::string::npos || text[start] != '<') return PictureKind::kNone;
  // Only the first 4096 bytes are searched, so an <svg tag after a longer prologue is not found.
  const auto svg = text.find("<svg");
  if (svg == std::string::npos) return PictureKind::kNone;
  const auto firstElement = text.find_first_of("<", start);
  // The text must open with a declaration, a comment, a doctype or the <svg element itself; an
  // HTML page with an embedded <svg fails here.
  if (text.compare(firstElement, 5, "<?xml") != 0 && text.compare(firstElement, 4, "<!--") != 0 &&
      text.compare(firstElement, 9, "<!DOCTYPE") != 0 && firstElement != svg) {
    return PictureKind::kNone;
  }
  return PictureKind::kSvg;
}

SaveResult SavePicture(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  fileio::WriteOptions options;
  // The file layer's test for an existing target: true lets it be replaced.
  options.mayReplace = [](const std::string& target) {
    // The first few kilobytes tell a picture.
    std::ifstream in(target, std::ios::binary);
    std::vector<std::uint8_t> head(4096);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // gcount gives the bytes actually read, so a short or unreadable file leaves a short or empty
    // head, and an empty head reads as kNone.
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    return KindOfContents(head) != PictureKind::kNone;
  };
  switch (fileio::ReplaceFile(path, bytes, options)) {
    case fileio::WriteStatus::kWritten: return SaveResult::kSaved;
    case fileio::WriteStatus::kRefused: return SaveResult::kNotAPicture;
    case fileio::WriteStatus::kNotRegular: return SaveResult::kNotRegular;
    // Any other status counts as a failed write.
    default: return SaveResult::kFailed;
  }
}

const char* SaveProblem(SaveResult result) {
  switch (result) {
    case SaveResult::kSaved: return "saved";
    case SaveResult::kNotAPicture: return "the file there is not a picture and is left alone";
    case SaveResult::kNotRegular: return "not a regular file";
    default: return "the file could not be written";
  }
}

}  // namespace sharing
