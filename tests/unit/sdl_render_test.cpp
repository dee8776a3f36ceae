// The stage renderer on a software renderer: what reaches the pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/platform.hpp"
#include "platform/sdl/stage_renderer.hpp"

namespace tr {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

std::vector<uint32_t> pixelsOf(SDL_Surface* s) {
  std::vector<uint32_t> px;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    px.insert(px.end(), row, row + s->w);
  }
  return px;
}

class SdlRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sdl_render_test_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    svg("red.svg", "<rect width='100' height='100' fill='#ff0000'/>");
    svg("blue.svg", "<rect width='100' height='100' fill='#0000ff'/>");
    svg("halves.svg",
        "<rect width='100' height='100' fill='#ffffff'/><rect width='50' height='100'/>");
    PlatformParts parts;
    parts.clock = &clock_;
    platform_ = std::make_unique<Platform>(std::move(parts));
    platform_->library.setAssetRoot(dir_);
    resize(960, 540);
  }
  void TearDown() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
    platform_.reset();
    fs::remove_all(dir_);
  }
  void svg(const std::string& name, const std::string& body) {
    std::ofstream(dir_ / name) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100'>"
                               << body << "</svg>";
  }
  // A new output size, as when the window is resized (the renderer and its cache stay).
  void resize(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_TRUE(r);
    if (!renderer_) {
      surface_ = s;
      sdl_ = r;
      renderer_ = std::make_unique<StageRenderer>(sdl_);
      return;
    }
    // The software renderer is bound to its surface: keep the stats by comparing deltas.
    before_ = renderer_->stats();
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    surface_ = s;
    sdl_ = r;
    renderer_ = std::make_unique<StageRenderer>(sdl_);
  }
  void draw() {
    renderer_->draw(*platform_->stage, dir_);
    SDL_RenderPresent(sdl_);
  }
  // The output holds what a fresh renderer (a screenshot's) draws of the stage at once.
  bool sameAsDrawnAtOnce() {
    std::vector<uint32_t> shown = pixelsOf(surface_);
    resize(960, 540);
    draw();
    return pixelsOf(surface_) == shown;
  }
  Rgb at(int x, int y) {
    auto* row = static_cast<uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    uint32_t p = reinterpret_cast<uint32_t*>(row)[x];
    return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
  }
  std::shared_ptr<Picture> picture(const std::string& src, double x, double y, double w = 100,
                                   double h = 100, Container* parent = nullptr) {
    auto p = std::make_shared<Picture>();
    p->source = src;
    p->x = x;
    p->y = y;
    p->width = w;
    p->height = h;
    (parent ? parent : platform_->stage.get())->addChild(p);
    return p;
  }
  std::shared_ptr<TextField> text(const std::string& words, double x, double y, double w, double h,
                                  double size) {
    auto t = std::make_shared<TextField>();
    t->text = words;
    t->x = x;
    t->y = y;
    t->width = w;
    t->height = h;
    t->size = size;
    platform_->stage->addChild(t);
    return t;
  }
  static bool isStage(Rgb c) {
    return c.r == int((StageRenderer::kStageColor >> 16) & 0xff) &&
           c.g == int((StageRenderer::kStageColor >> 8) & 0xff) &&
           c.b == int(StageRenderer::kStageColor & 0xff);
  }

  fs::path dir_;
  VirtualClock clock_;
  std::unique_ptr<Platform> platform_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<StageRenderer> renderer_;
  StageRenderer::Stats before_;
};

TEST(SdlLetterbox, FitsAnyAspect) {
  struct Case {
    int w, h;
    double scale, x, y;
  } cases[] = {{960, 540, 1, 0, 0},
               {1920, 1080, 2, 0, 0},
               {1000, 1000, 1000.0 / 960, 0, 218},
               {2560, 1080, 2, 320, 0},
               {480, 270, 0.5, 0, 0}};
  for (auto c : cases) {
    Letterbox b = Letterbox::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(b.scale, c.scale) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.x, c.x) << c.w << "x" << c.h;
    EXPECT_DOUBLE_EQ(b.y, c.y) << c.w << "x" << c.h;
    Point p = b.toStage(b.x + 480 * b.scale, b.y + 270 * b.scale);
    EXPECT_NEAR(p.x, 480, 1e-9);
    EXPECT_NEAR(p.y, 270, 1e-9);
  }
}

TEST_F(SdlRenderTest, PicturesAreRasterisedAtOutputSizeCrispAndCached) {
  picture("halves.svg", 100, 100);
  resize(1920, 1080);
  draw();
  EXPECT_EQ(renderer_->stats().lastRasterW, 200);
  EXPECT_EQ(renderer_->stats().lastRasterH, 200);
  // A hard edge stays hard at 2x: black up to x = 299, white from 300.
  EXPECT_EQ(at(299, 300).r, 0);
  EXPECT_EQ(at(300, 300).r, 255);
  EXPECT_TRUE(isStage(at(199, 300)));
  uint64_t rasterised = renderer_->stats().rasterised;
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, rasterised) << "the second frame comes from the cache";
  // A window of another size gets pictures rasterised for it, not scaled ones.
  resize(1280, 720);
  draw();
  EXPECT_EQ(renderer_->stats().lastRasterW, 133);
  EXPECT_EQ(at(int(100 * 1280 / 960.0) + 60, 200).r, 0);
}

TEST_F(SdlRenderTest, BrokenOrMissingPicturesDrawNothingAndAreReportedOnce) {
  std::ofstream(dir_ / "cut.svg") << "<svg xmlns='http://www.w3.org/2000/svg'><rect width=";
  picture("cut.svg", 0, 0);
  picture("absent.svg", 200, 0);
  ::testing::internal::CaptureStderr();
  draw();
  draw();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(isStage(at(50, 50)));
  EXPECT_TRUE(isStage(at(250, 50)));
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t p = err.find(what); p != std::string::npos; p = err.find(what, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("picture cut.svg"), 1u) << err;
  EXPECT_EQ(count("picture absent.svg"), 1u) << err;
}

TEST_F(SdlRenderTest, OrderVisibilityOpacityRotationAndMasks) {
  picture("red.svg", 0, 0);
  picture("blue.svg", 50, 0);  // later sibling: on top
  auto hidden = picture("blue.svg", 0, 200);
  hidden->visible = false;
  auto group = std::make_shared<Container>();
  group->x = 300;
  group->alpha = 0.5;
  platform_->stage->addChild(group);
  picture("red.svg", 0, 0, 100, 100, group.get())->alpha = 0.5;
  auto turned = picture("halves.svg", 600, 0);
  turned->rotation = 180;  // turns around its top-left corner: the black half is now right
  turned->x = 700;
  turned->y = 100;
  auto masked = std::make_shared<Container>();
  masked->x = 0;
  masked->y = 300;
  masked->clipRect = Rect{0, 0, 50, 50};
  platform_->stage->addChild(masked);
  picture("red.svg", 0, 0, 100, 100, masked.get());
  draw();
  EXPECT_EQ(at(25, 50).r, 255);
  EXPECT_EQ(at(75, 50).b, 255) << "the later sibling is on top";
  EXPECT_TRUE(isStage(at(50, 250))) << "invisible";
  Rgb quarter = at(350, 50);  // red at 0.25 over the stage colour
  int expect = int(std::lround(0.25 * 255 + 0.75 * ((StageRenderer::kStageColor >> 16) & 0xff)));
  EXPECT_NEAR(quarter.r, expect, 2) << "opacity multiplies down the tree";
  EXPECT_LT(at(690, 50).r, 20) << "rotated: the black half is on the right";
  EXPECT_GT(at(610, 50).r, 235);
  EXPECT_EQ(at(25, 325).r, 255) << "inside the mask";
  EXPECT_TRUE(isStage(at(75, 325))) << "masked out";
  EXPECT_TRUE(isStage(at(25, 375))) << "masked out";
}

TEST_F(SdlRenderTest, GlowShinesAroundTheShapeOnly) {
  auto slot = std::make_shared<Container>();
  slot->x = 200;
  slot->y = 200;
  platform_->stage->addChild(slot);
  picture("blue.svg", 0, 0, 100, 100, slot.get());
  draw();
  EXPECT_TRUE(isStage(at(196, 250)));
  slot->glow = Glow{0xffff00, 1.0, 8, 8, 2, 2, false};
  draw();
  Rgb near = at(197, 250), far = at(150, 250), inside = at(250, 250);
  EXPECT_GT(near.r, 120) << "yellow glow just outside the edge";
  EXPECT_GT(near.g, 120);
  EXPECT_TRUE(isStage(far)) << "the glow is soft and near";
  EXPECT_EQ(inside.b, 255) << "the object itself stays on top";
  EXPECT_EQ(renderer_->stats().glowPasses, 1u);
  // As soft across as down: the glow left of the square is the glow above it.
  for (int d = 1; d <= 14; ++d) {
    Rgb left = at(200 - d, 250), above = at(250, 200 - d);
    EXPECT_EQ(left.r, above.r) << d;
    EXPECT_EQ(left.g, above.g) << d;
  }
  // A still glow is kept, with the same pixels; one whose object changes is made again.
  std::vector<uint32_t> shown = pixelsOf(surface_);
  draw();
  EXPECT_EQ(renderer_->stats().glowPasses, 1u);
  EXPECT_EQ(pixelsOf(surface_), shown);
  slot->childAt(0)->x = 30;
  draw();
  EXPECT_EQ(renderer_->stats().glowPasses, 2u);
  EXPECT_GT(at(227, 250).r, 120) << "the glow follows the picture";
  EXPECT_TRUE(isStage(at(197, 250))) << "and is not left behind";
  // One that only moves, as a dragged item's, is the same layer at another place, whatever
  // the fractions of a pixel; drawn as a renderer of its own would make it there.
  for (double x : {241.4, 262.7, 301.5}) {
    slot->x = x;
    draw();
    EXPECT_GT(at(int(std::lround(x)) + 27, 250).r, 120) << x;
    EXPECT_TRUE(isStage(at(int(x) - 20, 250))) << x;
  }
  EXPECT_EQ(renderer_->stats().glowPasses, 2u) << "moving made no glow again";
  EXPECT_TRUE(sameAsDrawnAtOnce());
}

TEST_F(SdlRenderTest, AGlowAfterALargerOneIsTheSameAsTheFirstGlowOfARenderer) {
  // Every glow draws in one layer kept for the next: a small glow after a large one must
  // see nothing of it (the layer is larger than it needs, and was drawn on before).
  auto glowing = [&](double x, double size) {
    auto slot = std::make_shared<Container>();
    slot->x = x;
    slot->y = 100;
    platform_->stage->addChild(slot);
    picture("halves.svg", 0, 0, size, size, slot.get());
    slot->glow = Glow{0x00ff00, 1.0, 10, 10, 2, 2, false};
    return slot;
  };
  auto small = glowing(600, 60);
  draw();
  std::vector<Rgb> fresh;
  for (int x = 570; x < 700; ++x) fresh.push_back(at(x, 130));
  small->removeFromParent();
  auto large = glowing(100, 400);
  draw();
  large->removeFromParent();
  platform_->stage->addChild(small);
  draw();
  for (int x = 570; x < 700; ++x) {
    Rgb now = at(x, 130), was = fresh[size_t(x - 570)];
    EXPECT_TRUE(now.r == was.r && now.g == was.g && now.b == was.b) << "x=" << x;
  }
  EXPECT_TRUE(isStage(at(300, 300))) << "nothing is left of the large one";
  EXPECT_EQ(renderer_->stats().glowPasses, 3u);
}

TEST_F(SdlRenderTest, TextIsDrawnWithAlignmentAndClippedToItsBox) {
  auto field = [&](TextAlign align, double y) {
    auto t = std::make_shared<TextField>();
    t->text = "Hello";
    t->size = 24;
    t->color = 0xffffff;
    t->bold = true;
    t->align = align;
    t->x = 100;
    t->y = y;
    t->width = 400;
    t->height = 40;
    platform_->stage->addChild(t);
  };
  field(TextAlign::Left, 0);
  field(TextAlign::Center, 50);
  field(TextAlign::Right, 100);
  auto longText = std::make_shared<TextField>();
  longText->text = std::string(200, 'W');
  longText->size = 20;
  longText->color = 0xffffff;
  longText->x = 100;
  longText->y = 200;
  longText->width = 100;
  longText->height = 30;
  platform_->stage->addChild(longText);
  draw();
  auto firstInk = [&](int y0, int y1) {
    for (int x = 0; x < 960; ++x)
      for (int y = y0; y < y1; ++y)
        if (at(x, y).r > 200 && at(x, y).g > 200) return x;
    return -1;
  };
  int left = firstInk(0, 40), centre = firstInk(50, 90), right = firstInk(100, 140);
  ASSERT_GE(left, 100);
  EXPECT_LT(left, 110);
  EXPECT_GT(centre, left + 100);
  EXPECT_GT(right, centre + 100);
  EXPECT_GE(firstInk(200, 230), 100);
  for (int y = 195; y < 240; ++y) EXPECT_TRUE(isStage(at(205, y))) << "clipped at the box, y=" << y;
}

// --- the texture cache -------------------------------------------------------------------

// Pixels of the whole output, to compare two frames.
TEST_F(SdlRenderTest, CacheStaysInItsBudgetSharesPicturesAndLetsTheOldestGo) {
  for (const char* n : {"a", "b", "c", "d"})
    svg(std::string(n) + ".svg",
        "<circle cx='50' cy='50' r='40' fill='#" + std::string(n) + std::string(n) + "8844'/>");
  // The same picture at the same size in two places: rasterised once.
  auto a1 = picture("a.svg", 0, 0), a2 = picture("a.svg", 200, 0);
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, 1u);
  // One 100x100 circle at 960x540 keeps its 80x80 disc and a texel around it: the
  // see-through rest of the box changes no pixel.
  const size_t kOne = renderer_->stats().cachedBytes;
  EXPECT_EQ(kOne, size_t(82 * 82 * 4));
  EXPECT_EQ(at(0, 0).r, at(5, 5).r) << "nothing drawn in the corner";
  EXPECT_EQ(at(50, 50).r, 0xaa);
  renderer_->setCacheBudget(2 * kOne + kOne / 2);
  a1->removeFromParent();
  a2->removeFromParent();
  // One view after another: never more than the budget, the least recently used goes.
  for (const char* n : {"b", "c", "d"}) {
    auto p = picture(std::string(n) + ".svg", 0, 0);
    draw();
    EXPECT_LE(renderer_->stats().cachedBytes, 2 * kOne + kOne / 2) << n;
    p->removeFromParent();
  }
  uint64_t made = renderer_->stats().rasterised;
  auto c = picture("c.svg", 0, 0), d = picture("d.svg", 200, 0);
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, made) << "the two most recent were kept";
  c->removeFromParent();
  d->removeFromParent();
  picture("a.svg", 0, 0);
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, made + 1) << "the oldest had gone";
  // What one frame shows stays even beyond the budget: it is drawn complete.
  renderer_->setCacheBudget(kOne);
  picture("b.svg", 0, 200);
  picture("c.svg", 200, 200);
  draw();
  EXPECT_EQ(renderer_->stats().cachedBytes, 3 * kOne);
  EXPECT_EQ(at(250, 250).r, 0xcc);
}

TEST_F(SdlRenderTest, SmallPicturesOutstayLargeOnesInAFullCache) {
  // Whole-stage views of two colours each, and a small digit shown now and then.
  for (const char* n : {"a", "b", "c", "d"})
    std::ofstream(dir_ / (std::string("view_") + n + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 960 540'><rect width='960' "
           "height='540' fill='#"
        << n << n << "4020'/><rect width='480' height='540' fill='#2040" << n << n << "'/></svg>";
  svg("digit.svg", "<circle cx='50' cy='50' r='40' fill='#ffffff'/>");
  const size_t kScreen = size_t(960) * 540 * 4;
  renderer_->setCacheBudget(kScreen * 5 / 2);
  auto digit = picture("digit.svg", 20, 20);
  auto view = picture("view_a.svg", 0, 0, 960, 540);
  platform_->stage->addChild(digit);  // (above the view)
  draw();
  digit->removeFromParent();
  for (const char* n : {"b", "c", "d", "a"}) {
    view->removeFromParent();
    view = picture(std::string("view_") + n + ".svg", 0, 0, 960, 540);
    draw();
    EXPECT_LE(renderer_->stats().cachedBytes, kScreen * 5 / 2) << n;
  }
  uint64_t made = renderer_->stats().rasterised;
  platform_->stage->addChild(digit);
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, made) << "the digit outstayed three views";
  EXPECT_EQ(at(70, 70).r, 255);
}

TEST_F(SdlRenderTest, APictureDrawnAgainLongAfterIsTheSameWhateverWasLetGoMeanwhile) {
  // Only the last few parsed documents are kept, and the fonts that text in pictures
  // cached are let go every few dozen pictures: a picture with text, drawn again after
  // many others, is parsed and laid out anew and must come out the same.
  svg("label.svg",
      "<rect width='100' height='100' fill='#203040'/>"
      "<text x='10' y='60' font-family='DejaVu Sans' font-size='30' fill='#ffee00'>Ab</text>");
  auto label = picture("label.svg", 100, 100, 200, 200);
  draw();
  auto first = pixelsOf(surface_);
  label->removeFromParent();
  for (int i = 0; i < 40; ++i) {  // other pictures, some at sizes of their own
    svg("other" + std::to_string(i) + ".svg",
        "<text x='0' y='50' font-size='" + std::to_string(10 + i) + "'>x</text>");
    auto p = picture("other" + std::to_string(i) + ".svg", 0, 0, 50 + i, 50);
    draw();
    p->removeFromParent();
  }
  renderer_->clearCache();
  platform_->stage->addChild(label);
  uint64_t made = renderer_->stats().rasterised;
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, made + 1);
  EXPECT_TRUE(pixelsOf(surface_) == first);
}

TEST_F(SdlRenderTest, AStartThatReadsItsPicturesBackNeverLoadsTheSvgLibrary) {
  // Its pictures as an earlier start stored them (one colour each: one pixel).
  fs::path store = dir_ / "first-frame";
  fs::create_directories(store);
  for (const char* folder : {"shell", "scene1"}) {
    fs::create_directories(dir_ / folder);
    fs::copy_file(dir_ / "blue.svg", dir_ / folder / "bg.svg");
    std::string svg = (dir_ / folder / "bg.svg").string();
    std::string key = "P|" + std::string(folder) + "/bg.svg|100x100";
    std::ostringstream name;
    name << std::hex << std::hash<std::string>{}(key) << ".px";
    std::ofstream out(store / name.str(), std::ios::binary);
    out << "twentyrooms picture 2\n"
        << key << "\n"
        << fs::file_size(svg) << " " << fs::last_write_time(svg).time_since_epoch().count()
        << "\n100x100 uniform\n";
    uint32_t blue = 0xff0000ff;
    out.write(reinterpret_cast<const char*>(&blue), 4);
  }
  picture("shell/bg.svg", 0, 0);
  auto scene = picture("scene1/bg.svg", 200, 0);
  renderer_->setPictureStore(store);
  draw();
  ASSERT_EQ(renderer_->stats().readBack, 2u);
  scene->removeFromParent();  // a folder goes, with what was cached for it
  draw();
  EXPECT_EQ(renderer_->stats().releasedFolders, 1u);
  EXPECT_EQ(at(50, 50).b, 255);
  EXPECT_EQ(renderer_->stats().rasterised, 0u);
  EXPECT_EQ(dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(SdlRenderTest, PicturesOfAFolderGoWhenAFrameShowsNoneOfIt) {
  fs::create_directories(dir_ / "scene1");
  fs::create_directories(dir_ / "shell");
  fs::copy_file(dir_ / "halves.svg", dir_ / "scene1" / "room.svg");
  fs::copy_file(dir_ / "blue.svg", dir_ / "shell" / "frame.svg");
  auto room = picture("scene1/room.svg", 0, 0, 960, 540);
  picture("shell/frame.svg", 0, 0);
  draw();
  size_t both = renderer_->stats().cachedBytes;
  room->removeFromParent();  // the player leaves the scene; the shell's frame stays
  draw();
  EXPECT_EQ(renderer_->stats().releasedFolders, 1u);
  EXPECT_LT(renderer_->stats().cachedBytes, both);
  EXPECT_EQ(renderer_->stats().cachedBytes, size_t(16 * 16 * 4)) << "the frame, of one colour";
  draw();
  EXPECT_EQ(renderer_->stats().releasedFolders, 1u);
  // Coming back rasterises the room again, from the file as it is now.
  fs::copy_file(dir_ / "blue.svg", dir_ / "scene1" / "room.svg",
                fs::copy_options::overwrite_existing);
  platform_->stage->addChildAt(room, 0);
  uint64_t made = renderer_->stats().rasterised;
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, made + 1);
  EXPECT_EQ(at(500, 300).b, 255);
  // A window lets go of them over its next passes rather than in the frame that left them,
  // and keeps them after all if they show again first.
  renderer_->setDeferPictures(true);
  room->removeFromParent();
  draw();
  EXPECT_EQ(renderer_->stats().cachedBytes, both) << "nothing let go during the frame";
  platform_->stage->addChildAt(room, 0);
  draw();
  renderer_->uploadForFrame();
  EXPECT_EQ(renderer_->stats().cachedBytes, both) << "shown again: kept";
  room->removeFromParent();
  draw();
  for (int pass = 0; pass < 100 && renderer_->stats().cachedBytes > size_t(16 * 16 * 4); ++pass)
    renderer_->uploadForFrame();
  EXPECT_EQ(renderer_->stats().cachedBytes, size_t(16 * 16 * 4)) << "gone after a few passes";
  EXPECT_EQ(renderer_->stats().rasterised, made + 1);
}

TEST_F(SdlRenderTest, AUniformPictureKeepsAFewTexelsAndDrawsTheSame) {
  svg("shade.svg", "<rect width='100' height='100' fill='#336699' fill-opacity='0.5'/>");
  picture("shade.svg", 100, 100, 300, 300);
  draw();
  EXPECT_EQ(renderer_->stats().cachedBytes, 16u * 16u * 4u);
  Rgb inside = at(100, 100), corner = at(399, 399);
  for (int x = 100; x < 400; x += 7) EXPECT_EQ(at(x, 100 + (x % 300)).b, inside.b) << x;
  EXPECT_TRUE(isStage(at(99, 100)));
  EXPECT_TRUE(isStage(at(400, 399)));
  EXPECT_EQ(inside.r, corner.r);
  EXPECT_EQ(inside.b, corner.b);
  EXPECT_NEAR(inside.b, (0x99 + int((StageRenderer::kStageColor)&0xff)) / 2, 2);
}

// A scene as the library gives it: the room (frame 1) with a hotspot named after the
// close-up it opens (frame 2), and a door clip whose picture only the close-up shows.
constexpr const char* kScene = R"({ "clips": {
  "Scene": { "frames": 2, "labels": { "main1": 1, "zoom1": 2 }, "children": [
    { "name": "bg", "picture": "scene1/room.svg", "w": 960, "h": 540, "span": [1, 1] },
    { "name": "zoom1", "hit": true, "x": 100, "y": 100, "w": 100, "h": 100, "span": [1, 1] },
    { "name": "near", "picture": "scene1/near.svg", "w": 960, "h": 540, "span": [2, 2] },
    { "name": "door", "clip": "Door", "x": 300, "y": 100, "scaleX": 2, "span": [2, 2] } ] },
  "Door": { "frames": 2, "children": [
    { "name": "leaf", "picture": "scene1/door.svg", "w": 100, "h": 150, "span": [1, 1] } ] }
} })";

TEST_F(SdlRenderTest, LookAheadMakesTheNextViewReadyWithTheSamePixels) {
  fs::create_directories(dir_ / "scene1");
  svg("scene1/room.svg",
      "<rect width='100' height='100' fill='#804020'/>"
      "<circle cx='30' cy='60' r='20' fill='#ffee00'/>");
  svg("scene1/near.svg",
      "<rect width='100' height='100' fill='#203040'/>"
      "<path d='M10 10 L90 30 L40 90 Z' fill='#c0c0ff' opacity='0.7'/>");
  svg("scene1/door.svg", "<rect width='100' height='100' rx='10' fill='#a07040'/>");
  ASSERT_TRUE(platform_->library.loadText(kScene, "scene.json").empty());
  platform_->library.setAssetRoot(dir_);
  resize(1920, 1080);
  auto scene = platform_->library.create("Scene");
  platform_->stage->addChild(scene);
  draw();
  uint64_t made = renderer_->stats().rasterised;
  int children = scene->numChildren();
  renderer_->prefetchWait(*platform_->stage, 5000);
  EXPECT_EQ(renderer_->stats().prefetched, 2u) << "the close-up and its door";
  EXPECT_EQ(renderer_->prefetchPending(), 0u);
  EXPECT_EQ(scene->currentFrame(), 1) << "the game sees nothing of it";
  EXPECT_EQ(scene->numChildren(), children);
  renderer_->prefetchWait(*platform_->stage, 5000);
  EXPECT_EQ(renderer_->stats().prefetched, 2u) << "what is ready is not made again";

  scene->gotoAndStop("zoom1");
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, made) << "the close-up opens with nothing to make";
  std::vector<uint32_t> ahead = pixelsOf(surface_);
  // The same view drawn by a renderer that made everything on the spot.
  resize(1920, 1080);
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, 2u);
  EXPECT_TRUE(pixelsOf(surface_) == ahead) << "rasterised ahead or on the spot: the same pixels";
}

TEST_F(SdlRenderTest, TheFirstFrameIsReadBackAsDrawnUnlessItsPictureChanged) {
  fs::path store = dir_ / "first-frame";
  picture("halves.svg", 0, 0, 400, 400);
  auto start = [&] {  // a start of the game: a fresh renderer on the same store
    clearSvgDocuments();
    resize(960, 540);
    renderer_->setPictureStore(store);
    draw();
    std::vector<uint32_t> shown = pixelsOf(surface_);
    renderer_->storeFirstFrame();
    return shown;
  };
  std::vector<uint32_t> drawn = start();
  EXPECT_EQ(renderer_->stats().rasterised, 1u);
  std::vector<uint32_t> again = start();
  EXPECT_EQ(renderer_->stats().rasterised, 0u) << "read back, not drawn";
  EXPECT_EQ(renderer_->stats().readBack, 1u);
  EXPECT_TRUE(again == drawn) << "the same pixels";
  // Later frames draw as always.
  picture("blue.svg", 500, 0);
  draw();
  EXPECT_EQ(renderer_->stats().rasterised, 1u);

  // A damaged file and a changed picture are drawn anew, and stored right again.
  for (auto& f : fs::directory_iterator(store)) fs::resize_file(f.path(), 100);
  start();
  EXPECT_EQ(renderer_->stats().readBack, 0u);
  EXPECT_EQ(renderer_->stats().rasterised, 2u);
  svg("halves.svg", "<rect width='100' height='100' fill='#00ff00'/>");
  fs::last_write_time(dir_ / "halves.svg",
                      fs::last_write_time(dir_ / "halves.svg") + std::chrono::seconds(5));
  start();
  EXPECT_EQ(renderer_->stats().readBack, 1u) << "blue.svg is unchanged";
  EXPECT_EQ(at(100, 100).g, 255) << "the new drawing";
  // A picture of one colour keeps one pixel in the store, and reads back the same.
  std::vector<uint32_t> green = pixelsOf(surface_);
  EXPECT_TRUE(start() == green);
  EXPECT_EQ(renderer_->stats().readBack, 2u);
  uintmax_t smallest = UINTMAX_MAX;
  for (auto& f : fs::directory_iterator(store)) smallest = std::min(smallest, f.file_size());
  EXPECT_LT(smallest, 200u);
  // Only what the first frame shows is kept.
  platform_->stage->removeAllChildren();
  picture("red.svg", 0, 0);
  start();
  EXPECT_EQ(std::distance(fs::directory_iterator(store), fs::directory_iterator()), 1);
}

// The press shade: made once, scaled to each control, it looks as one made at the control's
// size, and a hinted one is there before the first press.
TEST_F(SdlRenderTest, AStretchedPictureIsMadeOnceForAnyBoxAndLooksAsMadeAtItsSize) {
  fs::create_directories(dir_ / "engine");
  std::ofstream(dir_ / "engine" / "rim.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 100' "
         "preserveAspectRatio='none'><rect x='2' y='2' width='96' height='96' rx='12' "
         "fill='#1f2a44' fill-opacity='0.35' stroke='#fbeed7' stroke-width='4'/></svg>";
  renderer_->setDeferPictures(true);
  draw();  // a first frame, for the scale the look-ahead works at
  platform_->stage->hintPictures("press", {{"engine/rim.svg", 100, 100, true}});
  renderer_->prefetchWait(*platform_->stage, 5000);
  EXPECT_EQ(renderer_->stats().prefetched, 1u);
  uint64_t made = renderer_->stats().rasterised + renderer_->stats().prefetched;
  struct Box {
    double x, y, w, h;
  };
  for (Box b : {Box{100, 100, 60, 90}, Box{300, 80, 240, 70}, Box{50, 300, 400, 200}}) {
    auto plain = picture("engine/rim.svg", b.x, b.y, b.w, b.h);
    renderer_->setDeferPictures(false);
    draw();
    std::vector<uint32_t> want = pixelsOf(surface_);
    plain->removeFromParent();
    auto shade = picture("engine/rim.svg", b.x, b.y, b.w, b.h);
    shade->stretched = true;
    renderer_->setDeferPictures(true);
    ASSERT_TRUE(renderer_->draw(*platform_->stage, dir_)) << "no wait for a box of a new size";
    SDL_RenderPresent(sdl_);
    std::vector<uint32_t> got = pixelsOf(surface_);
    shade->removeFromParent();
    // Every pixel as the picture made at the box's size has it there or a pixel or two over
    // (an edge lands where scaling puts it), and on the whole hardly any different.
    int w = surface_->w, h = surface_->h, worst = 0;
    double off = 0;
    auto channel = [](uint32_t p, int sh) { return int((p >> sh) & 0xff); };
    auto diff = [&](uint32_t a, uint32_t c) {
      int d = 0;
      for (int sh : {0, 8, 16}) d = std::max(d, std::abs(channel(a, sh) - channel(c, sh)));
      return d;
    };
    for (int y = 2; y + 2 < h; ++y)
      for (int x = 2; x + 2 < w; ++x) {
        uint32_t g = got[size_t(y) * size_t(w) + size_t(x)];
        int nearest = 255;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx)
            nearest = std::min(nearest, diff(g, want[size_t(y + dy) * size_t(w) + size_t(x + dx)]));
        worst = std::max(worst, nearest);
        off += diff(g, want[size_t(y) * size_t(w) + size_t(x)]);
      }
    EXPECT_LT(worst, 96) << b.w << "x" << b.h;
    EXPECT_LT(off / (b.w * b.h), 8.0) << b.w << "x" << b.h;
  }
  uint64_t atSize = 3;  // the plain ones
  EXPECT_EQ(renderer_->stats().rasterised + renderer_->stats().prefetched, made + atSize);
}

}  // namespace
}  // namespace tr

namespace tr {
namespace {

// Draws until a deferred renderer has the whole frame (the workers take their time), with
// a generous bound so that a fault shows as a failure rather than a hang. Each pass uploads
// as little as it may: a large picture goes up over several.
bool drawWhenReady(StageRenderer& r, Stage& stage, const fs::path& root) {
  for (int i = 0; i < 1000; ++i) {
    r.takePrefetched(0);
    if (r.draw(stage, root)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST_F(SdlRenderTest, AWindowNeverShowsAFrameWithAPictureMissing) {
  renderer_->setDeferPictures(true);
  picture("red.svg", 0, 0);
  draw();  // the first frame is drawn whole at once
  EXPECT_EQ(renderer_->stats().rasterised, 1u);
  ASSERT_EQ(at(50, 50).r, 255);
  picture("halves.svg", 200, 0, 540, 540);
  picture("nothing/there.svg", 800, 0);  // broken: said once, drawn as nothing
  // Text too is set by the workers, and the screen shows with it or not at all.
  text("Room 7", 760, 200, 180, 40, 30)->color = 0xffffff;
  EXPECT_FALSE(renderer_->draw(*platform_->stage, dir_));
  EXPECT_EQ(renderer_->waitingFor(), 3u);
  EXPECT_TRUE(isStage(at(210, 50))) << "the output still holds the last complete frame";
  ASSERT_TRUE(drawWhenReady(*renderer_, *platform_->stage, dir_));
  EXPECT_EQ(renderer_->waitingFor(), 0u);
  EXPECT_EQ(renderer_->stats().rasterised, 1u) << "nothing rasterised during a frame";
  EXPECT_EQ(renderer_->stats().textsRendered, 0u) << "nor any text set";
  EXPECT_EQ(renderer_->stats().madeOnDemand, 2u);
  EXPECT_EQ(at(210, 50).r, 0);
  EXPECT_EQ(at(600, 500).r, 255);
  // A screenshot draws everything at once: the same pixels.
  EXPECT_TRUE(sameAsDrawnAtOnce());
}

TEST_F(SdlRenderTest, ALargePictureTakesOverTheTextureOfTheOldestOfItsSize) {
  // Three views of the whole stage, each of two colours (not uniform: all its texels kept).
  const char* views[] = {"v1.svg", "v2.svg", "v3.svg"};
  const uint32_t left[] = {0xff0000, 0x00ff00, 0x0000ff}, right[] = {0xffffff, 0x000000, 0xffff00};
  auto hex = [](uint32_t c) {
    char b[8];
    std::snprintf(b, sizeof b, "%06x", c);
    return std::string(b);
  };
  for (int i = 0; i < 3; ++i)
    std::ofstream(dir_ / views[i]) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 "
                                      "960 540'><rect width='960' height='540' fill='#"
                                   << hex(right[i]) << "'/><rect width='480' height='540' fill='#"
                                   << hex(left[i]) << "'/></svg>";
  renderer_->setDeferPictures(true);
  const size_t kScreen = size_t(960) * 540 * 4;
  renderer_->setCacheBudget(kScreen * 5 / 2);
  auto shown = picture(views[0], 0, 0, 960, 540);
  draw();  // the first frame, whole at once
  for (int step = 1; step <= 5; ++step) {
    int v = step % 3;
    shown->removeFromParent();
    shown = picture(views[v], 0, 0, 960, 540);
    ASSERT_TRUE(drawWhenReady(*renderer_, *platform_->stage, dir_)) << step;
    Rgb l = at(100, 270), r = at(800, 270);
    EXPECT_EQ((uint32_t(l.r) << 16) | (uint32_t(l.g) << 8) | uint32_t(l.b), left[v]) << step;
    EXPECT_EQ((uint32_t(r.r) << 16) | (uint32_t(r.g) << 8) | uint32_t(r.b), right[v]) << step;
    EXPECT_LE(renderer_->stats().cachedBytes, kScreen * 5 / 2) << step;
  }
  // The first two fit beside each other; from the third on each takes the oldest's texture.
  EXPECT_EQ(renderer_->stats().texturesReused, 4u);
}

TEST_F(SdlRenderTest, AScreenThatNeedsMoreThanTheCacheHoldsStillShows) {
  // Four see-through layers over the whole stage, each of two shades: four screens' worth of
  // texels for one screen, in a cache bounded at two and a half.
  const char* layers[] = {"l1.svg", "l2.svg", "l3.svg", "l4.svg"};
  for (int i = 0; i < 4; ++i)
    std::ofstream(dir_ / layers[i])
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 960 540'><rect width='960' "
           "height='540' fill='#0000ff' fill-opacity='0.2'/><rect x='"
        << 240 * i << "' width='240' height='540' fill='#ff0000' fill-opacity='0.5'/></svg>";
  renderer_->setDeferPictures(true);
  const size_t kScreen = size_t(960) * 540 * 4;
  renderer_->setCacheBudget(kScreen * 5 / 2);
  picture("red.svg", 0, 0);
  draw();  // the first frame, whole at once
  for (auto* l : layers) picture(l, 0, 0, 960, 540);
  // And a few words on top: they are the waiting screen's as much as the layers are.
  for (int i = 0; i < 3; ++i) text("line " + std::to_string(i), 100, 100 + 60 * i, 300, 40, 24);
  // What the waiting screen has got is kept for it: it does not push out its own pictures.
  ASSERT_TRUE(drawWhenReady(*renderer_, *platform_->stage, dir_));
  EXPECT_EQ(renderer_->stats().madeOnDemand, 7u) << "each made once";
  // Every layer is there: the same pixels as a screenshot, which draws all at once.
  EXPECT_TRUE(sameAsDrawnAtOnce());
}

TEST_F(SdlRenderTest, WhatOpaquePicturesHideIsNotDrawnYetEveryPixelIsTheSame) {
  svg("disc.svg", "<circle cx='50' cy='50' r='45' fill='#20c040' fill-opacity='0.6'/>");
  std::ofstream(dir_ / "wall.svg") << "<svg xmlns='http://www.w3.org/2000/svg' "
                                      "viewBox='0 0 960 540'><rect width='960' height='540' "
                                      "fill='#ff0000'/><circle cx='400' cy='300' r='99'/></svg>";
  picture("halves.svg", 0, 0, 960, 540);    // a square with see-through bars beside it
  picture("wall.svg", 0, 0, 960, 540);      // opaque, over the whole stage
  picture("disc.svg", 100, 100, 300, 300);  // blended, half under the next one
  picture("blue.svg", 250, 50, 400, 400);
  auto turned = picture("disc.svg", 500, 300, 200, 120);
  turned->rotation = 30;
  auto text = std::make_shared<TextField>();
  text->text = "under";
  text->x = 300;
  text->y = 100;
  text->width = 200;
  text->height = 40;
  text->size = 24;
  platform_->stage->addChild(text);
  picture("blue.svg", 0, 0, 960, 540)->alpha = 0.5;  // blended over everything
  draw();                                            // nothing known yet: all of it drawn
  std::vector<uint32_t> whole = pixelsOf(surface_);
  uint64_t draws = renderer_->stats().draws;
  draw();
  EXPECT_TRUE(pixelsOf(surface_) == whole);
  EXPECT_LT(renderer_->stats().draws - draws, draws) << "what is hidden is left out";
  EXPECT_EQ(renderer_->stats().coveredFrames, 1u);
}

TEST_F(SdlRenderTest, WhatARoundedOpaquePanelHidesIsNotBlendedYetEveryPixelIsTheSame) {
  // A card: the room, a see-through dim over all of it, a rounded panel on top.
  std::ofstream(dir_ / "room.svg") << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 "
                                      "960 540'><rect width='960' height='540' fill='#806040'/>"
                                      "<circle cx='480' cy='270' r='200' fill='#40a0c0'/></svg>";
  svg("dim.svg", "<rect width='100' height='100' fill='#000000'/>");
  svg("panel.svg", "<rect width='100' height='100' rx='14' fill='#f0e0c0'/>");
  picture("room.svg", 0, 0, 960, 540);
  picture("dim.svg", 0, 0, 960, 540)->alpha = 0.55;
  picture("panel.svg", 220, 126, 309, 309);
  picture("disc.svg", 330, 230, 100, 100);  // over the panel: drawn whole
  svg("disc.svg", "<circle cx='50' cy='50' r='45' fill='#20c040' fill-opacity='0.6'/>");
  draw();  // nothing known yet: all of it drawn
  std::vector<uint32_t> whole = pixelsOf(surface_);
  uint64_t first = renderer_->stats().blendedPixels;
  draw();
  EXPECT_TRUE(pixelsOf(surface_) == whole);
  uint64_t second = renderer_->stats().blendedPixels - first;
  EXPECT_GT(first, second + 300 * 200)
      << "the dim is not blended under the panel's opaque middle (309 x 223 pixels)";
}

TEST_F(SdlRenderTest, WhatOpaquePicturesHideIsNeitherWaitedForNorMadeNorKept) {
  std::ofstream(dir_ / "half.svg") << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 "
                                      "100 100' preserveAspectRatio='none'><rect width='100' "
                                      "height='100' fill='#0000ff'/></svg>";
  renderer_->setDeferPictures(true);
  svg("dot.svg", "<circle cx='50' cy='50' r='40' fill='#30a060'/>");
  picture("halves.svg", 600, 200);  // hidden once the two halves are known to be opaque
  picture("half.svg", 0, 0, 480, 540);
  auto right = picture("half.svg", 480, 0, 480, 540);
  draw();  // the first frame: drawn whole, nothing known yet
  ASSERT_EQ(renderer_->stats().rasterised, 2u);
  const size_t halves = renderer_->stats().cachedBytes - 100 * 100 * 4;  // uniform: a few texels
  // Under the two halves together: a picture and a text not made yet.
  platform_->stage->addChildAt(picture("dot.svg", 300, 100, 300, 300), 0);
  platform_->stage->addChildAt(text("hidden", 700, 50, 200, 40, 24), 0);
  renderer_->setCacheBudget(halves);
  EXPECT_TRUE(renderer_->draw(*platform_->stage, dir_)) << "nothing of them shows";
  EXPECT_EQ(renderer_->prefetchPending(), 0u) << "nor is anything made for them";
  EXPECT_EQ(renderer_->stats().cachedBytes, halves) << "the hidden square went";
  // Once they show they are waited for, and the frame is as drawn all at once.
  right->removeFromParent();
  EXPECT_FALSE(renderer_->draw(*platform_->stage, dir_));
  EXPECT_EQ(renderer_->waitingFor(), 3u);
  renderer_->setCacheBudget(0);
  ASSERT_TRUE(drawWhenReady(*renderer_, *platform_->stage, dir_));
  EXPECT_EQ(at(620, 250).r, 0);
  EXPECT_EQ(at(680, 250).r, 255);
  EXPECT_TRUE(sameAsDrawnAtOnce());
}

TEST_F(SdlRenderTest, WhatTheNextFrameWouldPlaceOffTheStageIsNotMadeAhead) {
  // A cover whose second frame is its picture, waiting below the stage until it is wanted.
  ASSERT_TRUE(platform_->library
                  .loadText(R"({ "clips": { "Cover": { "frames": 2, "children": [
                     { "picture": "blue.svg", "w": 960, "h": 540, "span": [2, 2] } ] } } })",
                            "cover.json")
                  .empty());
  platform_->library.setAssetRoot(dir_);
  auto cover = platform_->library.create("Cover");
  ASSERT_TRUE(cover);
  cover->y = 600;
  platform_->stage->addChild(cover);
  picture("red.svg", 0, 0);
  renderer_->setDeferPictures(true);
  draw();
  renderer_->prefetchWait(*platform_->stage, 5000);
  EXPECT_EQ(renderer_->stats().prefetched, 0u);
  cover->y = 0;
  draw();
  renderer_->prefetchWait(*platform_->stage, 5000);
  EXPECT_EQ(renderer_->stats().prefetched, 1u) << "in sight, its next frame is made ahead";
}

TEST_F(SdlRenderTest, TheScreenAHintNamesIsReadyBeforeItShows) {
  fs::create_directories(dir_ / "scene1");
  svg("scene1/room.svg", "<rect width='100' height='100' fill='#804020'/>");
  svg("scene1/near.svg", "<circle cx='40' cy='50' r='30' fill='#203040'/>");
  svg("scene1/door.svg", "<rect width='100' height='100' rx='10' fill='#a07040'/>");
  ASSERT_TRUE(platform_->library.loadText(kScene, "scene.json").empty());
  // A shell whose second screen holds the scene: a level behind the escape card.
  ASSERT_TRUE(platform_->library
                  .loadText(R"({ "clips": { "Host": { "frames": 2,
                     "labels": { "card": 1, "game1": 2 }, "children": [
                     { "name": "inner", "clip": "Scene", "span": [2, 2] } ] } } })",
                            "host.json")
                  .empty());
  platform_->library.setAssetRoot(dir_);
  auto host = std::dynamic_pointer_cast<Clip>(platform_->library.create("Host"));
  ASSERT_TRUE(host);
  platform_->stage->addChild(host);
  fs::create_directories(dir_ / "shell");
  fs::copy_file(dir_ / "blue.svg", dir_ / "shell" / "card.svg");
  auto card = picture("shell/card.svg", 300, 200);
  renderer_->setDeferPictures(true);
  draw();
  platform_->stage->hintView("next level", {host, "game1", "inner", "zoom1"});
  renderer_->prefetchWait(*platform_->stage, 5000);
  EXPECT_EQ(renderer_->stats().prefetched, 2u) << "the close-up and its door, not the room";
  draw();  // the card stands: frames that show nothing of the scene keep what it will show
  card->removeFromParent();
  host->gotoAndStop("game1");
  auto inner = std::dynamic_pointer_cast<Clip>(host->find("inner"));
  ASSERT_TRUE(inner);
  inner->gotoAndStop("zoom1");
  EXPECT_TRUE(renderer_->draw(*platform_->stage, dir_)) << "shown complete at once";
  EXPECT_EQ(renderer_->stats().madeOnDemand, 0u);
  // A hint cleared is no more looked at.
  platform_->stage->hintView("next level", {});
  EXPECT_TRUE(platform_->stage->viewHints().empty());
  // Texts the game will show, as the escape card's lines, are set ahead too.
  auto line = [] {
    auto t = std::make_shared<TextField>();
    t->text = "Room 3 escaped!";
    t->width = 560;
    t->height = 53;
    t->size = 38;
    t->bold = true;
    t->align = TextAlign::Center;
    return t;
  };
  platform_->stage->hintTexts("escape card", {line()});
  renderer_->prefetchWait(*platform_->stage, 5000);
  auto shown = line();
  shown->x = 200;
  shown->y = 236;
  platform_->stage->addChild(shown);
  EXPECT_TRUE(renderer_->draw(*platform_->stage, dir_)) << "the line shows at once";
  EXPECT_EQ(renderer_->stats().madeOnDemand, 0u);
  EXPECT_EQ(renderer_->stats().textsRendered, 0u);
}

}  // namespace
}  // namespace tr
