#pragma once
// File names are bytes on this system and need not be valid UTF-8. A name
// taken from the command line keeps every byte: valid UTF-8 is decoded as
// usual, any other byte b becomes the lone surrogate U+DC00 + b, which
// PathBytes turns back into that byte.
#include <QString>
#include <QStringList>
#include <string>

namespace shell {

QString PathFromBytes(const std::string& bytes);
std::string PathBytes(const QString& path);

// The absolute, cleaned form of a path from PathFromBytes. (QFileInfo would
// pass it through the locale's encoding and lose the escaped bytes.)
QString AbsolutePathOf(const QString& path);

// The program's arguments (argv after QApplication took its own), decoded as above.
QStringList CommandLineArguments(int argc, const char* const* argv);

}  // namespace shell
