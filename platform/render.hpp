// Drawing the stage outside a window (runner screenshots, reviews).
#pragma once

#include <string>

#include "platform/platform.hpp"

namespace tr {

// Renders the stage at width x height (letterboxed 960x540) into a PNG file with the same
// renderer code the window uses. Returns "" on success, else what went wrong.
std::string renderStageToPng(Platform& platform, const std::string& file, int width = 960,
                             int height = 540);

}  // namespace tr
