// Outbound links of the shell: rating, developer page, walkthroughs, the more-games gallery.
//
// Each opens its address in the system browser (the app keeps running) and plays nothing:
// the caller plays "but1" first where the screen's table says so. Addresses come only from
// shell/settings.hpp.
#pragma once

#include <string>

#include "platform/clip.hpp"

namespace tr {

// `ratbtn` (options and rating pages) and `rate` (end page).
void openRatingLink();
// `more` (end page).
void openDeveloperLink();
// `video_button` (help page): entry `level` of `walklink`. Outside 1..20 nothing opens.
void openWalkthrough(int level);
// Gallery button "p" + k: the store details prefix followed by entry k of `loadArr`.
// Outside 1..35 nothing opens.
void openGalleryLink(int k);

// The gallery clip `spot` of the menu page (7 pages, buttons p1..p35, five a page). Adds a
// frame script to each page that wires that page's five buttons when it is shown (page 1
// also stops the clip), and wires the page shown now. Call it once per `spot` instance,
// e.g. from the menu page's frame script or the clip's init(); calling it again is harmless.
// The buttons play no sound.
void wireGallery(Clip& spot);
// Wires the five buttons of one page (1..7) among spot's children, if they are there.
void wireGalleryPage(Clip& spot, int page);

// The k of a gallery button name "p" + k (1..35), or 0 for any other name.
int galleryButtonNumber(const std::string& instanceName);

}  // namespace tr
