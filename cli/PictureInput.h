#pragma once
// What the image and gif subcommands share: the cube (ORDER, --state, --moves),
// the colours (--colours), the size (--size) and the output path.
#include <string>
#include <vector>

#include "cli/CliCommand.h"
#include "sharing/FaceColours.h"

namespace cli {

struct PictureInput {
  int order = 3;
  std::string facelets;             // the start cube
  std::vector<std::string> tokens;  // --moves, split at white space
  sharing::FaceColours colours;
  int size = 0;
  std::string out;
};

// Takes the options and the two positional arguments ORDER and OUT; fails with
// a message. The tokens are only split here; the caller reads them.
bool TakePictureInput(Args& args, int defaultSize, int maxSize, PictureInput& input);

// Writes the file, refusing to replace anything that is not a picture.
int WritePictureFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace cli
