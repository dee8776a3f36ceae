// Draws the display tree on an SDL_Renderer: the window's, or a software one over a surface
// for screenshots. Pictures (SVG) and text are rasterised at the real output size and kept as
// textures, so the stage is crisp at any window size and pixel density.
//
// Memory stays flat on a phone: the textures live in a cache bounded in bytes (least recently
// used out), and the pictures of an asset folder (a scene) go as soon as a frame shows none of
// that folder. A view opens without a hitch: the pictures of the views the one in sight leads
// to are rasterised ahead on a worker thread and only uploaded on the game thread; the game
// never sees when, since the same pixels reach the screen either way.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sdl/font_trim.hpp"
#include "platform/stage.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _cairo_surface cairo_surface_t;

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
    uint64_t prefetched = 0;       // pictures rasterised ahead and uploaded
    uint64_t releasedFolders = 0;  // folders let go when a frame showed none of them
    uint64_t readBack = 0;         // first-frame pictures read from the picture store
    // Pixel size of the last rasterisation, for tests of the output scale.
    int lastRasterW = 0, lastRasterH = 0;
  };
  const Stats& stats() const { return stats_; }
  // Drops every cached texture (the next frame rasterises again).
  void clearCache();
  // Upper bound of the texture cache; least recently used entries beyond it are dropped.
  // Without one the bound follows the output size (kScreensCached full screens).
  void setCacheBudget(size_t bytes) { budget_ = bytes; }
  size_t cacheBudget() const;
  static constexpr int kScreensCached = 6;
  static constexpr size_t kMinBudget = size_t(8) << 20;

  // Look-ahead. After a frame, with nothing moving: hands the pictures of the views that the
  // hotspots in sight open (a visible object named after a frame label of a clip above it) to
  // the worker, in half the room the cache has beside what the last frame showed.
  void lookAhead(Stage& stage);
  // Uploads what the worker has finished; true if anything was. Game thread only.
  bool takePrefetched();
  // Pictures still queued or being rasterised.
  size_t prefetchPending() const;
  // Called on the worker thread when a picture is ready (the loop wakes up for it).
  void setPrefetchNotice(std::function<void()> notice);
  // lookAhead, then waits (at most ms) for the worker and uploads (tests, the bench).
  void prefetchWait(Stage& stage, double ms);

  // Start-up: the pictures of the first frame are read back from files in dir, as they were
  // rasterised the last time (a picture file changed since, or another window size, draws
  // anew). storeFirstFrame, once the first frame is up, writes what had to be drawn and
  // drops the files the first frame no longer uses.
  void setPictureStore(const std::filesystem::path& dir) { pictureStore_ = dir; }
  void storeFirstFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
    std::string folder;   // first folder of the picture's path ("" for text)
    bool opaque = false;  // no pixel see-through
    std::list<std::string>::iterator lru;
  };
  struct Job {
    std::string key, file, folder;
    int w = 0, h = 0;
  };
  struct Done {
    std::string key, folder;
    cairo_surface_t* surface = nullptr;  // null: the picture cannot be drawn
  };
  struct ClipBox {
    int x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };

  void drawObject(DisplayObject& obj, const Affine& parent, double alpha);
  void drawPicture(Picture& pic, const Affine& m, double alpha);
  void drawText(TextField& text, const Affine& m, double alpha);
  void drawGlow(DisplayObject& obj, const Affine& m, double alpha, bool inner);
  SDL_Texture* glowTarget(int w, int h);  // at least w x h, kept from glow to glow
  void drawTexture(const Entry& e, double w, double h, const Affine& m, double alpha);
  void pushClip(ClipBox box);
  void popClip();
  void applyClip();
  Entry* lookup(const std::string& key);
  void touch(Entry& e);
  Entry* store(const std::string& key, SDL_Texture* tex, int w, int h, std::string folder);
  void drop(std::unordered_map<std::string, Entry>::iterator it);
  void evict();
  void releaseUnshownFolders();
  SDL_Texture* readStored(const std::string& key, const std::filesystem::path& svg, int w, int h,
                          bool& opaque);
  void workerLoop();
  void stopWorker();

  SDL_Renderer* r_;
  Letterbox box_;
  std::filesystem::path root_;
  std::vector<ClipBox> clips_;
  bool inGlowPass_ = false;
  SDL_Texture* glowTarget_ = nullptr;
  int glowW_ = 0, glowH_ = 0;
  int maxTexture_ = 8192;
  size_t budget_ = 0;  // 0: follow the output size
  uint64_t frame_ = 0;
  size_t frameBytes_ = 0;               // bytes of the textures the current frame used
  std::set<std::string> shownFolders_;  // folders the current frame drew from
  FontCacheTrim fonts_;                 // of the game thread's rasterising
  std::unordered_map<std::string, Entry> cache_;
  std::list<std::string> lru_;  // most recent first
  Stats stats_;

  std::filesystem::path pictureStore_;
  struct Drawn {
    std::string key, svg;
    cairo_surface_t* surface;
  };
  std::vector<Drawn> firstFrame_;     // drawn for the first frame, to be stored
  std::set<std::string> firstFiles_;  // picture store files the first frame uses

  // The worker and what it shares with the game thread (under mutex_).
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  std::set<std::string> inFlight_;  // keys queued, being made, or done and not yet taken
  std::function<void()> notice_;
  bool busy_ = false, stopping_ = false;
  std::thread worker_;
};

// Large buffers (pictures on their way to the screen, the textures of a software renderer)
// each get a mapping of their own that goes back to the system when freed. Left to itself
// the allocator raises that limit to the largest buffer freed so far, after which pictures
// come from the heap, which keeps every peak. Called once at start.
void keepLargeBuffersApart();

// Forgets the parsed SVG documents shared by every renderer (cold-start benchmarks).
void clearSvgDocuments();

}  // namespace tr
