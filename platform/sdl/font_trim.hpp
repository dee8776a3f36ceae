// Keeps the fonts that text in pictures leaves cached from piling up (see rsvg_loader.hpp).
#pragma once

namespace tr {

// Drops the calling thread's cached fonts every so many rasterisations, or at once if it
// rasterised anything since, so that the fonts of pictures drawn long ago cost nothing. One
// per rasterising thread.
class FontCacheTrim {
 public:
  void afterRaster();
  void now();

 private:
  int count_ = 0;
};

}  // namespace tr
