/*
 * Converts between file names as bytes and QString without losing a byte. PathFromBytes decodes
 * valid UTF-8 and turns each byte that starts no valid sequence into the lone surrogate U+DC00 +
 * byte; PathBytes encodes as UTF-8 and turns those surrogates back into the bytes. AbsolutePathOf
 * and CommandLineArguments build on these two functions.
 */
#include "shell/PathBytes.h"

#include <QDir>
#include <filesystem>
#include <system_error>

namespace shell {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at `at` (1..4), or 0 when the bytes
// there are not one (bad lead or continuation, overlong form, surrogate,
// beyond U+10FFFF, cut short).
int ValidSequence(const std::string& s, std::size_t at, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  // A continuation byte (0x80..0xBF) in lead position gets length 0 and is rejected.
  int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // A lead above 0xF4 could only encode values past U+10FFFF; a sequence running past the end is
  // cut short.
  if (length == 0 || lead > 0xF4 || at + length > s.size()) return 0;
  // Keeps the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
  code = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(at + k) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 needed for two bytes.
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

QString PathFromBytes(const std::string& bytes) {
  QString path;
  for (std::size_t at = 0; at < bytes.size();) {
    char32_t code = 0;
    const int length = ValidSequence(bytes, at, code);
    if (length == 0) {
      // Bytes below 0x80 always decode, so escapes lie only in U+DC80..U+DCFF; the next byte is
      // tried as a fresh lead.
      path += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
      ++at;
      continue;
    }
    const char32_t one[] = {code};
    // fromUcs4 writes a surrogate pair for code points above U+FFFF.
    path += QString::fromUcs4(one, 1);
    at += static_cast<std::size_t>(length);
  }
  return path;
}

std::string PathBytes(const QString& path) {
  std::string bytes;
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t unit = path.at(i).unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) {
      AppendUtf8(bytes, QChar::surrogateToUcs4(unit, path.at(i + 1).unicode()));
      ++i;
    } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      bytes += static_cast<char>(unit - kEscapeBase);  // an escaped byte
    } else if (QChar::isSurrogate(unit)) {
      // Any other lone surrogate is written as U+FFFD, bytes EF BF BD.
      AppendUtf8(bytes, 0xFFFD);
    } else {
      AppendUtf8(bytes, unit);
    }
  }
  return bytes;
}

QString AbsolutePathOf(const QString& path) {
  // A leading '/' counts as absolute; the path is only cleaned, so "/tmp/a/../b.rvs" gives
  // "/tmp/b.rvs".
  if (path.startsWith('/')) return QDir::cleanPath(path);
  std::error_code ec;
  // std::filesystem returns the working directory as raw bytes, which PathFromBytes escapes like
  // any name; on error QDir's own form is used.
  const std::string current = std::filesystem::current_path(ec).string();
  return QDir::cleanPath((ec ? QDir::currentPath() : PathFromBytes(current)) + '/' + path);
}

QStringList CommandLineArguments(int argc, const char* const* argv) {
  QStringList arguments;
  // argv[0] is included, so the file to open is at index 1.
  for (int i = 0; i < argc; ++i) arguments << PathFromBytes(argv[i]);
  return arguments;
}

}  // namespace shell
