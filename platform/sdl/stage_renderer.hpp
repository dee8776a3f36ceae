// Draws the display tree on an SDL_Renderer: the window's, or a software one over a surface
// for screenshots. Pictures (SVG) and text are rasterised at the real output size and kept as
// textures, so the stage is crisp at any window size and pixel density.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/stage.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace tr {

// Where the 960x540 stage sits in an output of outW x outH pixels: uniformly scaled to fit,
// centred, bars on the two other sides.
struct Letterbox {
  double scale = 1;
  double x = 0, y = 0;  // top-left of the stage in output pixels
  int outW = 0, outH = 0;
  static Letterbox fit(int outW, int outH);
  Point toStage(double px, double py) const { return {(px - x) / scale, (py - y) / scale}; }
};

class StageRenderer {
 public:
  // Fill of the stage where nothing is drawn, and of the bars around it.
  static constexpr uint32_t kStageColor = 0x2a2a2e;
  static constexpr uint32_t kBarColor = 0x000000;

  explicit StageRenderer(SDL_Renderer* renderer);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Clears the output and draws the stage letterboxed into it (does not present). Pictures
  // are read relative to assetRoot.
  void draw(Stage& stage, const std::filesystem::path& assetRoot);
  const Letterbox& letterbox() const { return box_; }
  // The letterbox for the renderer's current output size.
  Letterbox currentLetterbox() const;

  struct Stats {
    uint64_t frames = 0;
    uint64_t rasterised = 0;  // SVG rasterisations (cache misses)
    uint64_t textsRendered = 0;
    uint64_t cacheHits = 0;
    uint64_t glowPasses = 0;
    size_t cachedBytes = 0;
    // Pixel size of the last rasterisation, for tests of the output scale.
    int lastRasterW = 0, lastRasterH = 0;
  };
  const Stats& stats() const { return stats_; }
  // Drops every cached texture (the next frame rasterises again).
  void clearCache();
  // Upper bound of the texture cache; least recently used entries beyond it are dropped.
  void setCacheBudget(size_t bytes) { budget_ = bytes; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
    std::list<std::string>::iterator lru;
  };
  struct ClipBox {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };

  void drawObject(DisplayObject& obj, const Affine& parent, double alpha);
  void drawPicture(Picture& pic, const Affine& m, double alpha);
  void drawText(TextField& text, const Affine& m, double alpha);
  void drawGlow(DisplayObject& obj, const Affine& m, double alpha, bool inner);
  void drawTexture(SDL_Texture* tex, int texW, int texH, double w, double h, const Affine& m,
                   double alpha);
  void pushClip(ClipBox box);
  void popClip();
  void applyClip();
  Entry* lookup(const std::string& key);
  Entry* store(const std::string& key, SDL_Texture* tex, int w, int h);
  void evict();

  SDL_Renderer* r_;
  Letterbox box_;
  std::filesystem::path root_;
  std::vector<ClipBox> clips_;
  bool inGlowPass_ = false;
  int maxTexture_ = 8192;
  size_t budget_ = size_t(384) << 20;
  uint64_t frame_ = 0;
  std::unordered_map<std::string, Entry> cache_;
  std::list<std::string> lru_;  // most recent first
  Stats stats_;
};

// Forgets the parsed SVG documents shared by every renderer (cold-start benchmarks).
void clearSvgDocuments();

}  // namespace tr
