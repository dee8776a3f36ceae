// The checker's look at the pictures themselves: every SVG a clip places must be one the
// renderer can read, or the view it belongs to would show a hole where the picture should be.
#pragma once

#include <string>
#include <vector>

#include "platform/library.hpp"

namespace tr {

// One problem per picture file that exists but cannot be read as an SVG, naming the file, a
// clip that places it and what the SVG reader said.
std::vector<std::string> unreadablePictures(const Library& lib);

}  // namespace tr
