// Build settings of the advert, push and link side of the shell, in one place.
//
// Every text here is fixed when the game is built. The defaults are this studio's
// placeholders (the desktop build talks to no advert network and no store); a release build
// overrides them with compile definitions, e.g.
//   cmake ... -DCMAKE_CXX_FLAGS='-DTR_RATING_LINK=\"https://...\"'
// Links are formed only from these settings and the asset folder the app chose; nothing a
// player or a file can type reaches them.
#pragma once

#include <array>
#include <string>

namespace tr::settings {

// Advert unit ids as the advert network issues them.
extern const char* const bannerUnitId;
extern const char* const interstitialUnitId;

// Push registration: the push service's application id (a UUID) and the sender project
// number of the push transport (digits).
extern const char* const pushAppId;
extern const char* const pushSenderNumber;

// This app's page in the store (rating buttons) and the maker's page (end page `more`).
extern const char* const ratingLink;
extern const char* const developerLink;
// A store details page up to and including the common start of the maker's app ids; a
// gallery entry completes it.
extern const char* const storeDetailsPrefix;

constexpr int kLevels = 20;
constexpr int kGalleryApps = 35;

// The walkthrough link template. "{level}" is replaced by the two-digit level number and
// "{assets}" by the file URL of the asset folder the app found at start (the source tree's
// assets/ or the installed share/twentyrooms/assets), so the pages the game ships open
// wherever it is installed. A template without "{assets}" is used as it stands (a web
// address for a build that hosts its walkthroughs online).
extern const char* const walklinkTemplate;

// `walklink`: 21 texts; entry 0 is "", entry L the walkthrough link of level L. Formed from
// the template and the asset folder of the running platform (`tr::pf()`); "" for every
// level when the template needs the asset folder and the platform has none.
std::array<std::string, kLevels + 1> walklink();
// Entry L of `walklink`; "" outside 1..20.
std::string walklinkEntry(int level);

// `loadArr`: 36 texts; entry 0 is "", entries 1..35 the store ids of the maker's other
// apps (the part after `storeDetailsPrefix`).
const std::array<std::string, kGalleryApps + 1>& loadArr();
// The player-facing title of gallery app k (1..35), for the gallery art; "" outside.
const std::string& galleryTitle(int k);

// Percent-encodes a local absolute path into a "file://" URL (RFC 8089).
std::string fileUrl(const std::string& absolutePath);

}  // namespace tr::settings
