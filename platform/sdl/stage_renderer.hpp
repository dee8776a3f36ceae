// Draws the display tree on an SDL_Renderer: the window's, or a software one over a surface
// for screenshots. Pictures (SVG) and text are rasterised at the real output size and kept as
// textures, so the stage is crisp at any window size and pixel density.
//
// Memory stays flat on a phone: the textures live in a cache bounded in bytes (least recently
// used out), and the pictures of an asset folder (a scene) go as soon as a frame shows none of
// that folder. A view opens without a hitch: the pictures of the views the one in sight leads
// to are rasterised ahead on worker threads and only uploaded on the game thread; the game
// never sees when, since the same pixels reach the screen either way. In a window, a frame
// that would show a picture not made yet is not drawn at all (the last one stays on the
// screen): the picture goes to the workers first in line instead of holding up the game.
// Text goes the same way.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

// What a rasterised picture holds, as its upload needs it.
struct PictureScan {
  bool same = false;    // every pixel the same (a backdrop, a shade): a few texels do
  bool opaque = false;  // no pixel see-through: drawn without blending
  // The texels worth keeping: the see-through border is left out (it changes no pixel
  // when blended) but for one texel, so that a stretched or turned picture filters at
  // its edge exactly as the whole one would.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  // Of one that is not opaque all over (a rounded panel): a large box inside it that is, in
  // its pixels; empty if none. What it hides need not be drawn.
  int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
};

// Where the 960x540 stage sits in an output of outW x outH pixels: uniformly scaled to fit,
// centred, bars on the two other sides.
struct Letterbox {
  double scale = 1;
  double x = 0, y = 0;  // top-left of the stage in output pixels
  int outW = 0, outH = 0;
  static Letterbox fit(int outW, int outH);
  Point toStage(double px, double py) const { return {(px - x) / scale, (py - y) / scale}; }
};

// A picture of the first frame as the last start stored it, read from its file, checked and
// scanned.
struct StoredPicture {
  std::string key, stamp;        // what it was rasterised from
  int w = 0, h = 0;              // its raster size
  bool uniform = false;          // of one colour: texels holds the few its texture keeps
  std::vector<uint32_t> texels;  // else w x h
  PictureScan scan;
};
using StoredPictures = std::map<std::string, StoredPicture>;  // by file name
// The picture store in dir (any thread: the game reads it while its window comes up). What
// is damaged or not a picture is left out, to be drawn anew.
StoredPictures readPictureStore(const std::filesystem::path& dir);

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
  // are read relative to assetRoot. Returns false, drawing nothing, when pictures are
  // deferred and one the stage shows is not ready yet: it is on its way, and the output
  // still holds the last complete frame.
  bool draw(Stage& stage, const std::filesystem::path& assetRoot);
  // Window mode: a picture or text that is not ready is left to the workers (first in line)
  // rather than made during the frame. Off (screenshots, tests): every frame is complete.
  // The first frame is always drawn whole, from the picture store where it can be.
  void setDeferPictures(bool on) { defer_ = on; }
  // Pictures the last draw found missing and waits for (0 after a complete frame).
  size_t waitingFor() const { return waitingFor_; }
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
    uint64_t prefetched = 0;                // pictures rasterised ahead and uploaded
    uint64_t releasedFolders = 0;           // folders let go when a frame showed none of them
    uint64_t readBack = 0;                  // first-frame pictures read from the picture store
    uint64_t deferredFrames = 0;            // frames not drawn: a picture was on its way
    uint64_t madeOnDemand = 0;              // pictures a frame waited for, made by the workers
    uint64_t coveredFrames = 0;             // frames with an opaque picture over the whole stage
    uint64_t draws = 0, blendedPixels = 0;  // textured draws, and the pixels they blend
    uint64_t texturesReused = 0;            // large textures taken over from the cache's oldest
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
  static constexpr int kScreensCached = 4;
  static constexpr size_t kMinBudget = size_t(8) << 20;

  // Look-ahead, after any frame: hands the pictures of the screens the stage hints at (the
  // next level, where back leads) and of the views that the hotspots in sight open (a
  // visible object named after a frame label of a clip above it) to the workers, in that
  // order, in half the room the cache has beside what the last frame showed. What was
  // queued for views no longer in reach is dropped.
  void lookAhead(Stage& stage);
  // Uploads what the workers have finished, for at most budgetMs (at least one picture, and
  // the ones a waiting frame needs first); true if anything was. Game thread only.
  // Pictures no frame waits for stop at aheadMs (a large one whose texture would take longer
  // to make than is left of it waits for a later pass).
  bool takePrefetched(double budgetMs = 1e9, double aheadMs = 1e9);
  static constexpr double kUploadBudgetMs = 4;
  // The loop's uploads for one pass: while a screen waits for its pictures (nothing is
  // presented meanwhile) what it waits for may take most of a frame; the rest, and everything
  // while the screen is whole, gets what the last frame left of one (at most kUploadBudgetMs).
  // drawing: the pass goes on to draw a frame, so it is no still pass even on a screen that
  // stood still (a tap's first frame leaves no room for a new large texture).
  bool uploadForFrame(bool drawing = false);
  double frameUploadMs() const;
  double frameRoomMs() const;  // what the last frame's time leaves of one
  // What the heaviest of the last frames leaves for making a texture, which cannot be split.
  double creationRoomMs() const;
  static constexpr double kFrameMs = 16.7;
  static constexpr double kWaitingUploadMs = 8;
  static constexpr double kFrameMarginMs = 2.5;  // for the loop's own work and the display's
  // False when this pass uploaded more than a little of what a waiting screen needs, or
  // (for a pass that draws) so much that a frame like the last ones would not fit after it:
  // it is drawn on the next pass instead (at once, the loop does not sleep, and that pass
  // uploads nothing), so no frame is long.
  bool roomToDraw() const;
  // Presents what draw drew, and times the frame (draw to present) for the next budget.
  void present();
  // Rasterising threads (started on first use).
  static int workerCount();
  // Finished pictures are waiting for their upload (the loop should not sleep).
  bool readyToUpload() const;
  // How soon they may go up: 0 now, later while a moving screen has no room to make their
  // textures (they go once it stands still), a very large number with nothing to upload.
  // Folders to let go of count too: by the time the screen stands still.
  double uploadDueInMs() const;
  static constexpr double kStillMs = 2 * kFrameMs;  // no frame presented for as long: still
  // Pictures still queued or being rasterised.
  size_t prefetchPending() const;
  // Called on the worker thread when a picture is ready (the loop wakes up for it).
  void setPrefetchNotice(std::function<void()> notice);
  // lookAhead, then waits (at most ms) for the worker and uploads (tests, the bench).
  void prefetchWait(Stage& stage, double ms);

  // Start-up: the pictures of the first frame are read back from files in dir, as they were
  // rasterised the last time (a picture file changed since, or another window size, draws
  // anew). storeFirstFrame, once the first frame is up, writes what had to be drawn and
  // drops the files the first frame no longer uses. The files can be read beforehand, on
  // another thread (readPictureStore), and handed over with them.
  void setPictureStore(const std::filesystem::path& dir) {
    setPictureStore(dir, readPictureStore(dir));
  }
  void setPictureStore(const std::filesystem::path& dir, StoredPictures read);
  void storeFirstFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
    uint64_t wanted = 0;   // the draw whose screen wants it and waits (see keptForWaiting)
    std::string folder;    // first folder of the picture's path ("" for text)
    bool opaque = false;   // no pixel see-through
    bool uniform = false;  // every texel the same
    int ox = 0, oy = 0, dw = 0, dh = 0;      // the part of the w x h raster the texture holds
    int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;  // its opaque core, in the raster (PictureScan)
    std::list<std::string>::iterator lru;
  };
  struct Job {
    std::string key, file, source, folder;
    int w = 0, h = 0;
    bool urgent = false;              // a frame waits for it
    std::shared_ptr<TextField> text;  // set: a text to set (a copy, off stage), not a picture
  };
  struct Done {
    std::string key, source, folder;
    cairo_surface_t* surface = nullptr;  // null: the picture cannot be drawn (error says why)
    std::string error;
    PictureScan scan;
    bool urgent = false;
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
  // scaled: the texture is stretched to the box rather than made at its pixel size.
  void drawTexture(const Entry& e, double w, double h, const Affine& m, double alpha,
                   bool scaled = false);
  static ClipBox uncovered(ClipBox box, const ClipBox& cover);
  // What of box (output pixels) the opaque pictures drawn after the order-th one leave.
  ClipBox uncoveredPart(int order, ClipBox box) const;
  // Nothing of box shows: it lies outside the clip, or under opaque pictures drawn later.
  bool hidden(int order, ClipBox box) const;
  // The output pixels a w x h box drawn under m may touch, inside the clip.
  ClipBox boxOf(const Affine& m, double w, double h) const;
  void pushClip(ClipBox box);
  void popClip();
  void applyClip();
  Entry* lookup(const std::string& key);
  void touch(Entry& e);
  // With a scan, the texture holds what it found worth keeping; without, all of w x h.
  Entry* store(const std::string& key, SDL_Texture* tex, int w, int h, std::string folder,
               const PictureScan* scan = nullptr);
  void drop(std::unordered_map<std::string, Entry>::iterator it);
  void evict();
  void releaseUnshownFolders();  // marks the folders a frame showed none of as leaving
  // Drops the textures of leaving folders for about budgetMs, and once none is left their
  // parsed documents, the fonts and the allocator's free memory.
  void letGoOfLeavingFolders(double budgetMs);
  SDL_Texture* readStored(const std::string& key, const std::filesystem::path& svg, int w, int h,
                          PictureScan& scan);
  // Uploads the next rows of the picture on its way up, within the budget; true when it is
  // all up (and in the cache).
  bool continueUpload(std::chrono::steady_clock::time_point start, double budgetMs);
  // The texture for a finished picture: a large one takes over the texture of the oldest
  // entry of its size that the next eviction would drop anyway (creating one costs a software
  // GL several ms of fresh pages). Null with later set: no texture to take over and making one
  // would not fit in roomMs.
  SDL_Texture* textureFor(const PictureScan& sc, double roomMs, bool& later);
  static constexpr int kReuseTexels = 1 << 18;
  static constexpr size_t kSmallBytes = size_t(256) << 10;  // a picture evicted last
  // The cache key of a text at its pixel size, and the job that sets it.
  static std::string textKey(const TextField& t, int pw, int ph);
  static Job textJob(const TextField& t, std::string key, int pw, int ph, bool urgent);
  // Queues a picture (under mutex_); an urgent one goes first, ahead of the look-ahead.
  void request(Job job);
  // What a frame waits for: queued first in line, or marked urgent if already on its way.
  void askNow(Job job);
  void startWorkers();
  void workerLoop();
  void stopWorker();

  SDL_Renderer* r_;
  Letterbox box_;
  std::filesystem::path root_;
  std::vector<ClipBox> clips_;
  bool inGlowPass_ = false;
  SDL_Texture* glowTarget_ = nullptr;
  int glowW_ = 0, glowH_ = 0;
  bool defer_ = false;
  bool checking_ = false;    // the pass before drawing: finds what is missing, and the cover
  bool askMissing_ = false;  // ... and has the workers make what is missing
  ClipBox stageBox_{0, 0, 0, 0};
  int order_ = 0;  // pictures, texts and glows in drawing order
  int cover_ = 0;  // the last opaque picture over the whole stage (0: none)
  // Where opaque pictures go (in output pixels, clipped), by drawing order: what lies
  // under them is not drawn.
  std::vector<std::pair<int, ClipBox>> opaqueAbove_;
  // What the pass before drawing found missing, asked for once it knows what shows.
  struct Missing {
    int order;
    ClipBox box;
    bool underGlow;  // a glow needs it wherever it is
    Job job;
  };
  std::vector<Missing> missing_;
  int glowing_ = 0;  // glowing objects the pass is inside
  size_t waitingFor_ = 0;
  std::chrono::steady_clock::time_point drawStart_;
  double frameCostMs_ = 0;      // draw to present of the last frames (heavy ones fade slowly)
  double framePeakMs_ = 0;      // the same, heavy ones fading over a second or so
  bool drawing_ = false;        // the pass uploading goes on to draw
  bool putOff_ = false;         // ... and its uploads put that frame off to the next pass
  double uploadSpentMs_ = 0;    // by the last takePrefetched
  bool tookWaitedFor_ = false;  // ... which uploaded something a waiting screen needs
  bool heldBack_ = false;       // ... which left a large picture for a pass with more room
  std::chrono::steady_clock::time_point lastPresent_;
  double sincePresentMs() const;
  bool stillPass() const;  // nothing presented for a while, and the pass draws nothing
  // Wanted by the screen that waits for its other pictures: not evicted meanwhile, or a
  // screen that needs more than the cache holds would push out its own pictures for ever.
  bool keptForWaiting(const Entry& e) const { return waitingFor_ > 0 && e.wanted == draws_; }
  uint64_t draws_ = 0;           // calls of draw
  double createMsPerMpx_ = 3;    // what making a texture costs, the dearest of late
  int shownW_ = 0, shownH_ = 0;  // output size of the last complete frame
  int maxTexture_ = 8192;
  bool software_ = false;  // SDL's software renderer
  size_t budget_ = 0;      // 0: follow the output size
  uint64_t frame_ = 0;
  size_t frameBytes_ = 0;               // bytes of the textures the current frame used
  std::set<std::string> shownFolders_;  // folders the current frame drew from
  FontCacheTrim fonts_;                 // of the game thread's rasterising
  std::set<std::string> aheadFolders_;  // folders of what the last look-ahead wanted
  std::set<std::string> leaving_;       // folders no frame shows, let go of a little a pass
  std::unordered_map<std::string, Entry> cache_;
  // The glows the last frame showed, by what they are made of (kept while shown unchanged).
  struct KeptGlow {
    SDL_Texture* texture = nullptr;
    uint64_t frame = 0;
  };
  std::unordered_map<std::string, KeptGlow> glows_;
  // A glow to make: what it is made of, and where its layer goes in the output.
  struct GlowJob {
    DisplayObject* obj = nullptr;  // on stage while the frame is drawn
    Glow glow;
    double alpha = 1;
    bool inner = false;
    int order = 0;
    int rx = 1, ry = 1, passes = 1, x0 = 0, y0 = 0, w = 0, h = 0;
    Affine sm;  // the object in the layer's coordinates
    std::string key;
  };
  std::vector<GlowJob> glowsToMake_;  // found missing by the pass before drawing
  std::unordered_map<std::string, KeptGlow>::iterator makeGlow(const GlowJob& job);
  std::list<std::string> lru_;  // most recent first
  Stats stats_;

  std::filesystem::path pictureStore_;
  StoredPictures stored_;  // read back from it, till they go up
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
  // A large picture goes up a few rows per pass (game thread only).
  struct Partial {
    Done done;
    SDL_Texture* texture = nullptr;
    int row = 0;
  };
  std::optional<Partial> partial_;
  std::set<std::string> inFlight_;  // keys queued, being made, or done and not yet taken
  std::set<std::string> urgent_;    // of those, the ones a frame waits for
  std::function<void()> notice_;
  int busy_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// Large buffers (pictures on their way to the screen, the textures of a software renderer)
// each get a mapping of their own that goes back to the system when freed. Left to itself
// the allocator raises that limit to the largest buffer freed so far, after which pictures
// come from the heap, which keeps every peak. Called once at start.
void keepLargeBuffersApart();

// Forgets the parsed SVG documents shared by every renderer (cold-start benchmarks).
void clearSvgDocuments();

}  // namespace tr
