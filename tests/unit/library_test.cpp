// The clip library: loading, rejecting bad files, binding behaviour classes, the checker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/json_read.hpp"
#include "support/fixture.hpp"

namespace tr {
namespace {

using test::TestPlatform;

// Feeds the clip library JSON, either as inline text or from folders written under the system's
// temp path, and reads back lists of problem texts in which an empty list means success. Loading
// comes first. Classes are then bound by name, and only after that does a test place a clip or run
// the checker, because both work from what was loaded and bound. Each test builds its own library
// or platform, so no definitions carry over from one test to another. The folders on disk have
// fixed names, so the tests that use them clear them before and after.
TEST(Library, BadFilesAreRejectedWithFileClipAndField) {
  struct Case {
    std::string json;
    std::string message;  // a part of the expected message
  };
  // The huge numbers are chosen around 2^32: 4294967297 cut to 32 bits would be 1, 4294967298
  // would be 2 and -4294967295 would be 1, all valid frames, so the range check has to see the
  // full value. The bracket case counts three open braces plus 50000 brackets, which gives the
  // 50003 in its message.
  const Case cases[] = {
      {"{ not json", "t.json: not valid JSON"},
      {R"({"clipz": {}})", "t.json: field 'clips'"},
      {R"({"clips": {"A": {"frames": 0}}})", "clip 'A': field 'frames': must be at least 1"},
      {R"({"clips": {"A": {"frames": "2"}}})", "clip 'A': field 'frames': must be an integer"},
      {R"({"clips": {"A": {"frames": 2, "labels": {"x": 3}}}})",
       "clip 'A': field 'labels.x': frame 3 is outside 1..2"},
      {R"({"clips": {"A": {"frames": 2, "labels": {"x": 1, "y": 1}}}})", "already has a label"},
      {R"({"clips": {"A": {"children": [{"name": "p", "picture": "a.svg"}]}}})",
       "clip 'A': child 1 'p': field 'w': missing"},
      {R"({"clips": {"A": {"children": [{"name": "p", "picture": "../x.svg", "w": 1, "h": 1}]}}})",
       "field 'picture': must be a path inside the asset folder"},
      {R"({"clips": {"A": {"children": [{"name": "p", "hit": true, "clip": "B", "w": 1, "h": 1}]}}})",
       "exactly one of them"},
      {R"({"clips": {"A": {"frames": 2, "children": [{"clip": "B", "span": [2, 5]}]}}})",
       "field 'span': frames 2..5 are outside 1..2"},
      {R"({"clips": {"A": {"children": [{"text": "t", "w": 5, "h": 5, "colour": "#fff"}]}}})",
       "field 'colour': unknown field"},
      {R"({"clips": {"A": {"children": [{"text": "t", "w": 5, "h": 5, "color": "red"}]}}})",
       "field 'color': must be \"#rrggbb\""},
      {R"({"clips": {"A": {"frames": 3, "children": [{"clip": "B", "keys": [{"frame": 2}, {"frame": 1}]}]}}})",
       "out of order"},
      // Hostile files: each a clear message, none a crash or a silent wrap.
      {R"({"clips": {"A": {"children": [{"clip": "B", "x": 1e400}]}}})",
       "t.json: not valid JSON: [json.exception.out_of_range.406] number overflow"},
      {R"({"clips": {"A": {"frames": 4294967297}}})",
       "clip 'A': field 'frames': must be at most 100000, not 4294967297"},
      {R"({"clips": {"A": {"frames": 2, "labels": {"x": 4294967297}}}})",
       "clip 'A': field 'labels.x': frame 4294967297 is outside 1..2"},
      {R"({"clips": {"A": {"frames": 2, "children": [{"clip": "B", "span": [1, 4294967298]}]}}})",
       "field 'span': frames [1,4294967298] are outside 1..2"},
      {R"({"clips": {"A": {"frames": 2, "children": [{"clip": "B", "keys": [{"frame": -4294967295}]}]}}})",
       "field 'keys.frame': must be at least 1, not -4294967295"},
      {R"({"clips": {"A": {"children": [{"text": "t", "w": 5, "h": 5, "color": 99999999999}]}}})",
       "field 'color': must be \"#rrggbb\""},
      {std::string(R"({"clips": {"A": {"labels": )") + std::string(50000, '[') + "}}}",
       "t.json: nested 50003 deep, more than the 32 allowed"},
      {R"({"clips": {"A": {"children": [{"clip": "A"}]}}})",
       "t.json: clip 'A': field 'children': contains itself (A -> A)"},
      {R"({"clips": {"A": {"children": [{"clip": "B"}]}, "B": {"frames": 2, "children": [{"clip": "A", "span": [2, 2]}]}}})",
       "t.json: clip 'A': field 'children': contains itself (A -> B -> A)"},
      {[] {
         // Builds C0 to C59, each holding the next one, and closes with an empty C60. That makes
         // 61 clips on one path, the depth the message reports for C0.
         std::string chain = R"({"clips": {)";
         for (int i = 0; i < 60; ++i)
           chain += "\"C" + std::to_string(i) + "\": {\"children\": [{\"clip\": \"C" +
                    std::to_string(i + 1) + "\"}]},";
         return chain + "\"C60\": {}}}";
       }(),
       "clips nest 61 deep inside it, more than 48"},
      {std::string(R"({"clips": {")") + std::string(1 << 20, 'n') + R"(": {"frames": 0}}})",
       "t.json: clip '" + std::string(80, 'n') + "... (1048576 bytes)': field 'frames'"},
  };
  for (auto& c : cases) {
    // A fresh library for each case, so the emptiness check at the end speaks for this file alone.
    Library lib;
    auto problems = lib.loadText(c.json, "t.json");
    // Stops here on an empty list, since the failure text further down reads the first problem.
    ASSERT_FALSE(problems.empty()) << shownCut(c.json, 200);
    bool found = false;
    for (auto& p : problems) {
      // One file may give several problems, and it is enough that one of them holds the expected
      // part.
      found |= p.find(c.message) != std::string::npos;
      // The case with a clip name of 1048576 characters is the one that tests this: its message
      // may carry only the first 80 of them and the size.
      EXPECT_LT(p.size(), 400u) << "a message shows the file cut, never whole";
    }
    EXPECT_TRUE(found) << shownCut(c.json, 200) << "\n got: " << shownCut(problems[0], 400);
    EXPECT_TRUE(lib.clips().empty()) << "a bad file must not half-load: " << shownCut(c.json, 200);
  }
}

TEST(Library, ALoopThroughAnEarlierFileIsRefusedAndTheCheckerFindsLoops) {
  Library lib;
  // B is not defined yet, and that alone is no loading error. The loop can therefore only be
  // noticed when the second file arrives.
  EXPECT_TRUE(lib.loadText(R"({"clips": {"A": {"children": [{"clip": "B"}]}}})", "a.json").empty());
  auto p = lib.loadText(R"({"clips": {"B": {"children": [{"clip": "A"}]}}})", "b.json");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], "b.json: clip 'B': field 'children': contains itself (B -> A -> B)");
  // Only the clip that would close the loop is turned away. A stays, and its child B remains an
  // unknown class, which is why A can still be created.
  EXPECT_FALSE(lib.has("B"));
  // What the loader keeps builds; the checker runs the same search over the whole library.
  EXPECT_TRUE(lib.create("A"));
  // Built by hand because the loader refuses such a pair, so the search could not be given a loop
  // through loaded files.
  ClipDef a{"A", "a.json", 1, {}, {}}, b{"B", "b.json", 1, {}, {}};
  ChildDef toB, toA;
  toB.kind = toA.kind = ChildKind::Clip;
  toB.ref = "B";
  toA.ref = "A";
  // The list takes a copy of the child, so its kind and ref have to be set before this.
  a.children = {toB};
  b.children = {toA};
  auto found = containmentProblems({&a, &b}, [&](const std::string& n) -> const ClipDef* {
    return n == "A" ? &a : n == "B" ? &b : nullptr;
  });
  // Both clips lie on the same loop, yet it is reported once, under the clip that comes first in
  // the list.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], "a.json: clip 'A': field 'children': contains itself (A -> B -> A)");
}

TEST(Library, DuplicateClassAcrossFilesIsReported) {
  Library lib;
  EXPECT_TRUE(lib.loadText(R"({"clips": {"A": {}}})", "one.json").empty());
  // The problem comes back from loading the second file and names the first one as the earlier
  // owner of the class.
  auto p = lib.loadText(R"({"clips": {"A": {}}})", "two.json");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0].find("also defined in one.json"), std::string::npos) << p[0];
}

TEST(Library, BehaviourClassesAreBoundByClassNameAndUnknownClassesNeverFail) {
  TestPlatform tp;
  tp.load(R"({"clips": {
    "Holder": {"children": [{"name": "t", "clip": "Toggle"}, {"name": "u", "clip": "Nowhere"}]},
    "Toggle": {"frames": 2}}})");
  struct Toggle : Clip {
    bool initRan = false;
    void init() override {
      initRan = true;
      addFrameScript(1, [this] { stop(); });
    }
  };
  // Bound before Holder is placed, because placing it creates the child that needs this factory.
  tp.lib().bind("Toggle", [] { return std::make_shared<Toggle>(); });
  auto h = tp.place("Holder");
  auto t = h->childAs<Toggle>("t");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->initRan);
  // A clip of two frames would be playing by now. That it is not shows the script added in init
  // has already run for frame 1.
  EXPECT_FALSE(t->isPlaying());
  auto u = h->childAs<Clip>("u");  // an empty one-frame clip stands in
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->totalFrames(), 1);
}

TEST(Library, KeyframesTweenBetweenKeysAndHoldOutside) {
  TestPlatform tp;
  tp.load(R"({"clips": {"Door": {"frames": 5, "children": [
    {"name": "leaf", "hit": true, "w": 10, "h": 10, "x": 0,
     "keys": [{"frame": 2, "x": 0, "alpha": 1}, {"frame": 4, "x": 100, "alpha": 0}]}]}}})");
  auto d = tp.place("Door");
  d->stop();
  auto leaf = d->child("leaf");
  // Indexed by frame number, so entry 0 is unused. Frame 1 lies before the first key and holds 0,
  // frame 3 is halfway from 2 to 4 and gives 0 + 100 * 1/2 = 50, and frame 5 holds the last key's
  // 100.
  double xs[6] = {0, 0, 0, 50, 100, 100};
  for (int f = 1; f <= 5; ++f) {
    d->gotoAndStop(f);
    EXPECT_DOUBLE_EQ(leaf->x, xs[f]) << "frame " << f;
  }
  d->gotoAndStop(3);
  EXPECT_DOUBLE_EQ(leaf->alpha, 0.5);
}

TEST(Library, CheckerFindsWhatTheCodeNeedsAndMissingFiles) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "tr_library_check";
  fs::remove_all(dir);
  fs::create_directories(dir / "s");
  // The temporary stream is closed at the end of the statement, so the file is complete on disk
  // before the library looks for it.
  std::ofstream(dir / "s" / "here.svg") << "<svg xmlns='http://www.w3.org/2000/svg'/>";
  std::ofstream(dir / "s" / "lib.json") << R"({"clips": {
    "Lock": {"frames": 3, "labels": {"done": 3}, "children": [
      {"name": "N1", "clip": "Display"}, {"name": "pic", "picture": "s/here.svg", "w": 1, "h": 1},
      {"name": "gone", "picture": "s/missing.svg", "w": 1, "h": 1},
      {"name": "ghost", "clip": "NoSuchClass"}]},
    "Display": {"frames": 4}}})";
  Library lib;
  // A missing picture file and an unknown clip class pass the loader; they are left to the
  // checker.
  EXPECT_TRUE(lib.loadDirectory(dir).empty());
  // What the code needs from Lock: a child N1 with 6 frames, a child N2 with no frame count asked,
  // the labels done and open, and 4 frames. The label done exists, so it must give no problem.
  lib.bind(
      "Lock", [] { return std::make_shared<Clip>(); },
      ClipExpect{{{"N1", 6}, {"N2"}}, {"done", "open"}, 4});
  // Even with nothing asked of it, an expected class that no file defines is a problem.
  lib.expect("Absent", {});
  auto problems = lib.check();
  std::vector<std::string> wanted = {
      "child 'gone': field 'picture': file 's/missing.svg' not found",
      "child 'ghost': field 'clip': no clip class 'NoSuchClass'",
      "s/lib.json: clip 'Lock': field 'frames': has 3, the code needs 4",
      "field 'labels': no label 'open'",
      "field 'children': no child 'N2'",
      "child 'N1': field 'frames': has 4, the code needs 6",
      "clip 'Absent'",
  };
  for (auto& w : wanted) {
    bool found = false;
    for (auto& p : problems) found |= p.find(w) != std::string::npos;
    EXPECT_TRUE(found) << "missing problem: " << w;
  }
  // Together with the search above, this shows that nothing extra is reported, such as the picture
  // that does exist.
  EXPECT_EQ(problems.size(), wanted.size());
  fs::remove_all(dir);
}

// The first frame's folder first, the rest later: each part reads only its own files (the
// broken one added meanwhile to the first part is not read again).
TEST(Library, LoadsAFolderAtATime) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "tr_library_parts";
  fs::remove_all(dir);
  fs::create_directories(dir / "shell");
  fs::create_directories(dir / "scene1" / "deep");
  std::ofstream(dir / "shell" / "a.json") << R"({"clips": {"Main": {"frames": 2}}})";
  std::ofstream(dir / "scene1" / "deep" / "b.json") << R"({"clips": {"Room": {"frames": 1}}})";
  auto inShell = [](const fs::path& rel) { return *rel.begin() == "shell"; };
  Library lib;
  EXPECT_TRUE(lib.loadDirectory(dir, inShell).empty());
  EXPECT_TRUE(lib.find("Main"));
  EXPECT_FALSE(lib.find("Room"));
  // Invalid JSON, so reading this file would add a problem to the second load and fail the test.
  std::ofstream(dir / "shell" / "broken.json") << "{";
  // The opposite filter takes the rest. Room lies two folders down, so this also shows that
  // subfolders are searched.
  EXPECT_TRUE(lib.loadDirectory(dir, [&](const fs::path& rel) { return !inShell(rel); }).empty());
  EXPECT_TRUE(lib.find("Room"));
  fs::remove_all(dir);
}

TEST(Library, MissingFolderIsReported) {
  Library lib;
  auto p = lib.loadDirectory("/nonexistent/tr-assets");
  // A missing folder comes back as a single problem in the list, like a bad file, and not as an
  // exception.
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0].find("asset folder not found"), std::string::npos);
}

}  // namespace
}  // namespace tr
