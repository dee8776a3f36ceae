/*
 * Supplies the fixed ids and addresses the shell uses, and builds from them one walkthrough
 * address per level and one store id and title per gallery button. The plain strings are settled
 * at compile time. Walkthrough addresses are worked out afresh on every request, because they can
 * depend on the asset folder the running platform reports. The gallery tables are built once, on
 * first use, and handed out by reference. Tables count from 1, and slot 0 stays empty.
 */
#include "shell/settings.hpp"

#include <cstdio>
#include <filesystem>

#include "platform/platform.hpp"

// Each default can be replaced at build time by a compile definition of the same name.
#ifndef TR_BANNER_UNIT_ID
#define TR_BANNER_UNIT_ID "tr-adunit-banner-0000000001"
#endif
#ifndef TR_INTERSTITIAL_UNIT_ID
#define TR_INTERSTITIAL_UNIT_ID "tr-adunit-interstitial-0000000002"
#endif
#ifndef TR_PUSH_APP_ID
#define TR_PUSH_APP_ID "6a1f0c3e-2b7d-4e59-9c84-20b0a5d1e7f3"
#endif
#ifndef TR_PUSH_SENDER_NUMBER
#define TR_PUSH_SENDER_NUMBER "204020402040"
#endif
// example.com is reserved for documentation: until the game has a store page, the links go
// nowhere that belongs to anyone.
#ifndef TR_RATING_LINK
#define TR_RATING_LINK "https://store.example.com/details?id=com.example.twentyrooms"
#endif
#ifndef TR_DEVELOPER_LINK
#define TR_DEVELOPER_LINK "https://store.example.com/developer?id=Lantern+Room+Games"
#endif
#ifndef TR_STORE_DETAILS_PREFIX
// Ends at a dot because a gallery id is appended as it stands: entry 1 completes it with
// `lighthouseescape`. A replacement has to end ready for that too.
#define TR_STORE_DETAILS_PREFIX "https://store.example.com/details?id=com.example."
#endif
#ifndef TR_WALKLINK_TEMPLATE
// `walklinkEntry` fills both placeholders. A replacement without {assets} never asks for the asset
// folder, so it also works before the platform exists.
#define TR_WALKLINK_TEMPLATE "{assets}/walkthrough/level{level}.html"
#endif

namespace tr::settings {

const char* const bannerUnitId = TR_BANNER_UNIT_ID;
const char* const interstitialUnitId = TR_INTERSTITIAL_UNIT_ID;
const char* const pushAppId = TR_PUSH_APP_ID;
const char* const pushSenderNumber = TR_PUSH_SENDER_NUMBER;
const char* const ratingLink = TR_RATING_LINK;
const char* const developerLink = TR_DEVELOPER_LINK;
const char* const storeDetailsPrefix = TR_STORE_DETAILS_PREFIX;
const char* const walklinkTemplate = TR_WALKLINK_TEMPLATE;

namespace {

// `id` is the tail of a store address, `title` the readable name. The table's length is fixed by
// `kGalleryApps`: a surplus row fails to compile, but a missing one leaves null pointers that must
// not reach the strings built below.
struct GalleryApp {
  const char* id;
  const char* title;
};

// The maker's other apps, in gallery order (page 1 holds 1..5, page 7 holds 31..35).
constexpr GalleryApp kGallery[kGalleryApps] = {
    {"lighthouseescape", "Lighthouse Escape"},
    {"clocktowerrooms", "Clock Tower Rooms"},
    {"greenhousepuzzle", "Greenhouse Puzzle"},
    {"submarinehatch", "Submarine Hatch"},
    {"attictreasures", "Attic Treasures"},
    {"museumnight", "Museum at Night"},
    {"trainyardexit", "Train Yard Exit"},
    {"bakerylocks", "Bakery Locks"},
    {"observatorydome", "Observatory Dome"},
    {"castlecellar", "Castle Cellar"},
    {"paperlanterns", "Paper Lanterns"},
    {"snowcabin", "Snow Cabin"},
    {"desertoasis", "Desert Oasis"},
    {"libraryofkeys", "Library of Keys"},
    {"harbourwarehouse", "Harbour Warehouse"},
    {"toyshopescape", "Toy Shop Escape"},
    {"windmillpuzzle", "Windmill Puzzle"},
    {"jungletemple", "Jungle Temple"},
    {"spacestationlab", "Space Station Lab"},
    {"pirateship", "Pirate Ship"},
    {"teahouserooms", "Tea House Rooms"},
    {"mineshaft", "Mine Shaft"},
    {"circustent", "Circus Tent"},
    {"pharmacyshelves", "Pharmacy Shelves"},
    {"beachbungalow", "Beach Bungalow"},
    {"recordstore", "Record Store"},
    {"hauntedmanor", "Haunted Manor"},
    {"icecavern", "Ice Cavern"},
    {"gardenmaze", "Garden Maze"},
    {"watchmakersbench", "Watchmaker's Bench"},
    {"schoolafterdark", "School After Dark"},
    {"fireworkfactory", "Firework Factory"},
    {"balloonhangar", "Balloon Hangar"},
    {"artiststudio", "Artist's Studio"},
    {"cliffsidehotel", "Cliffside Hotel"},
};

// `what` must not be empty, or the search would match forever.
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that itself contains `what` is
  // not expanded again.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The asset folder as a file URL without a trailing slash, or "" when there is none.
std::string assetUrl() {
  if (!Platform::exists()) return "";
  std::filesystem::path root = pf().library.assetRoot();
  if (root.empty()) return "";
  // The app hands over the folder it found; make it absolute so the browser can open it.
  if (root.is_relative()) root = std::filesystem::absolute(root);
  // Normalising works on the text alone and gives forward slashes. Trailing slashes then go, since
  // the template brings its own; a bare "/" is kept.
  std::string path = root.lexically_normal().generic_string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return fileUrl(path);
}

}  // namespace

std::string fileUrl(const std::string& absolutePath) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  // Unsigned, so that bytes above 127 cannot turn into negative indexes into `hex`.
  for (unsigned char c : absolutePath) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      // High half first: a space is 32, giving 2 and then 0.
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

std::string walklinkEntry(int level) {
  if (level < 1 || level > kLevels) return "";
  char number[8];
  // Two digits, so level 7 yields "07" and matches level07.html.
  std::snprintf(number, sizeof number, "%02d", level);
  std::string link = replaceAll(walklinkTemplate, "{level}", number);
  if (link.find("{assets}") != std::string::npos) {
    std::string assets = assetUrl();
    // Without an asset folder the whole link is empty, rather than half filled.
    if (assets.empty()) return "";
    link = replaceAll(link, "{assets}", assets);
  }
  return link;
}

std::array<std::string, kLevels + 1> walklink() {
  std::array<std::string, kLevels + 1> table;
  for (int level = 1; level <= kLevels; ++level) table[level] = walklinkEntry(level);
  return table;
}

const std::array<std::string, kGalleryApps + 1>& loadArr() {
  static const auto table = [] {
    std::array<std::string, kGalleryApps + 1> t;
    // Button 1 takes row 0.
    for (int k = 1; k <= kGalleryApps; ++k) t[k] = kGallery[k - 1].id;
    return t;
  }();
  return table;
}

const std::string& galleryTitle(int k) {
  static const auto titles = [] {
    std::array<std::string, kGalleryApps + 1> t;
    for (int i = 1; i <= kGalleryApps; ++i) t[i] = kGallery[i - 1].title;
    return t;
  }();
  // Numbers out of range share the empty slot 0, so the returned reference is valid for any `k`.
  return titles[(k >= 1 && k <= kGalleryApps) ? k : 0];
}

}  // namespace tr::settings
