/*
 * Opens the shell's outside links and wires the gallery's buttons to them. Addresses come from the
 * settings and go through one helper to the platform's link service. wireGallery sets up each page
 * as its frame is reached; a click then turns the button's instance name back into an app number,
 * which picks the link.
 */
#include "shell/links.hpp"

#include "platform/platform.hpp"
#include "shell/settings.hpp"

namespace tr {

namespace {
constexpr int kPages = 7;
constexpr int kButtonsPerPage = 5;

void open(const std::string& url) {
  if (url.empty()) return;  // nothing to open is not worth a blank browser window
  pf().links().open(url);
}
}  // namespace

void openRatingLink() {
  open(settings::ratingLink);
}

void openDeveloperLink() {
  open(settings::developerLink);
}

void openWalkthrough(int level) {
  open(settings::walklinkEntry(level));
}

void openGalleryLink(int k) {
  if (k < 1 || k > settings::kGalleryApps) return;
  // The table is indexed by k itself, without subtracting 1, so the range check above must come
  // first.
  open(std::string(settings::storeDetailsPrefix) + settings::loadArr()[k]);
}

int galleryButtonNumber(const std::string& name) {
  // The length limit allows at most two digits: "p12" gives 1, then 1 * 10 + 2 = 12. Zero means no
  // button.
  if (name.size() < 2 || name.size() > 3 || name[0] != 'p') return 0;
  int k = 0;
  for (size_t i = 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    k = k * 10 + (name[i] - '0');
  }
  if (name[1] == '0') return 0;  // "p07" is not a gallery button
  return (k >= 1 && k <= settings::kGalleryApps) ? k : 0;
}

void wireGalleryPage(Clip& spot, int page) {
  if (page < 1 || page > kPages) return;
  // Page 2 covers p6 to p10.
  for (int k = (page - 1) * kButtonsPerPage + 1; k <= page * kButtonsPerPage; ++k) {
    auto button = spot.find("p" + std::to_string(k));
    if (!button) continue;
    button->handCursor = true;
    // A button that stays across pages must not open its link twice.
    button->removeEventListeners(PointerType::Click);
    button->addEventListener(PointerType::Click, [](PointerEvent& ev) {
      auto target = ev.currentTarget;
      if (target) openGalleryLink(galleryButtonNumber(target->name));
    });
  }
}

void wireGallery(Clip& spot) {
  // A strong pointer captured in the clip's own scripts would keep the clip alive forever. The
  // clip must already be owned by a shared_ptr.
  std::weak_ptr<Clip> weak = std::static_pointer_cast<Clip>(spot.shared_from_this());
  for (int page = 1; page <= kPages && page <= spot.totalFrames(); ++page) {
    spot.addFrameScript(page, [weak, page] {
      auto clip = weak.lock();
      if (!clip) return;
      if (page == 1) clip->stop();
      wireGalleryPage(*clip, page);
    });
  }
  // Wires the page already showing, without waiting for its frame script.
  int shown = spot.currentFrame();
  if (shown == 1) spot.stop();
  wireGalleryPage(spot, shown);
}

}  // namespace tr
