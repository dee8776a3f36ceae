/*
 * Plays the part of an advert network: a request schedules its answer on the platform's scheduler,
 * and that callback shows the advert and reports to the game through onEvent. Banner and
 * interstitial are each built once, hidden, on one shared layer, and from then on only their
 * visible flag changes. Timers and pointer listeners reach the service through a weak handle, so
 * they do nothing once it is destroyed. Until a platform is known, no request gets an answer.
 */
#include "platform/headless/sim_ads.hpp"

#include "platform/platform.hpp"

namespace tr {

std::optional<SimOutcome> parseSimOutcome(const std::string& text) {
  if (text == "loads") return SimOutcome::Loads;
  if (text == "fails") return SimOutcome::Fails;
  if (text == "silent") return SimOutcome::Silent;
  if (text == "refused") return SimOutcome::Refused;
  return std::nullopt;
}

const char* simOutcomeName(SimOutcome outcome) {
  switch (outcome) {
    case SimOutcome::Loads:
      return "loads";
    case SimOutcome::Fails:
      return "fails";
    case SimOutcome::Silent:
      return "silent";
    case SimOutcome::Refused:
      return "refused";
  }
  // Reached only by a value outside the four enumerators.
  return "?";
}

namespace {

std::shared_ptr<Picture> picture(const std::string& name, const std::string& source, double x,
                                 double y, double w, double h) {
  auto p = std::make_shared<Picture>();
  p->name = name;
  p->source = source;
  p->x = x;
  p->y = y;
  p->width = w;
  p->height = h;
  return p;
}

}  // namespace

// The small heap cell holding this gives callbacks something to watch: it is released with the
// service, and their weak copies then fail to lock.
SimAds::SimAds(SimOutcome interstitial, SimOutcome banner)
    : interstitialOutcome_(interstitial),
      bannerOutcome_(banner),
      self_(std::make_shared<SimAds*>(this)) {}

void SimAds::init(const std::string& bannerUnitId) {
  initialised_ = true;
  bannerUnit_ = bannerUnitId;
  // With no platform yet the pointer stays null, and showBanner() and loadInterstitial() look
  // again.
  if (Platform::exists()) platform_ = &pf();
}

std::shared_ptr<Container> SimAds::layer() {
  if (!layer_) {
    layer_ = std::make_shared<Container>();
    layer_->name = "adLayer";
  }
  return layer_;
}

void SimAds::later(double ms, std::function<void()> fn) {
  if (!platform_) return;
  std::weak_ptr<SimAds*> weak = self_;
  platform_->scheduler.setTimeout(ms, [weak, fn = std::move(fn)] {
    // The check must come before fn, because the callbacks passed in capture a raw this.
    if (weak.lock()) fn();
  });
}

// Attaches the layer if the stage does not hold it, and otherwise moves it only when something
// lies in front. With four children and the layer at index 1, it goes to index 3; already at 3,
// nothing is touched.
void SimAds::keepOnTop() {
  if (!platform_) return;
  auto& stage = *platform_->stage;
  auto l = layer();
  if (l->parent() != &stage)
    stage.addChild(l);
  else if (stage.childIndex(l.get()) != stage.numChildren() - 1)
    stage.bringToFront(l);
}

void SimAds::emit(AdEvent event, bool isInterstitial) {
  auto handler = onEvent;  // the handler may replace itself
  if (handler) handler(event, isInterstitial);
}

Listener SimAds::guarded(std::function<void(SimAds&)> fn) {
  std::weak_ptr<SimAds*> weak = self_;
  return [weak, fn = std::move(fn)](PointerEvent&) {
    // The service is handed over as an argument, so the lambdas given to guarded() need no capture
    // of this.
    if (auto self = weak.lock()) fn(**self);
  };
}

void SimAds::buildBanner() {
  if (banner_) return;
  banner_ = std::make_shared<Container>();
  banner_->name = "adbanner";
  banner_->x = (Stage::kWidth - kBannerWidth) / 2;
  banner_->y = Stage::kHeight - kBannerHeight;
  // A tap on the art then targets the banner itself, which carries the listener and the hand
  // cursor.
  banner_->mouseChildren = false;
  banner_->handCursor = true;
  banner_->addChild(picture("adbannerart", "ads/banner.svg", 0, 0, kBannerWidth, kBannerHeight));
  // Tapping a banner takes the player out of the app, as a real one would.
  banner_->addEventListener(PointerType::Click, guarded([](SimAds& ads) { ads.leave(); }));
  // Stays hidden until a Loads answer arrives; the other outcomes leave it built but unseen.
  banner_->visible = false;
  layer()->addChild(banner_);
}

void SimAds::buildInterstitial() {
  if (interstitial_) return;
  interstitial_ = std::make_shared<Container>();
  interstitial_->name = "adinterstitial";
  // The full-screen art takes every tap that is not on one of its two buttons, so nothing
  // of the game under it can be touched.
  interstitial_->addChild(
      picture("adart", "ads/interstitial.svg", 0, 0, Stage::kWidth, Stage::kHeight));
  auto open = picture("adopen", "ads/open.svg", 450, 330, 300, 80);
  open->handCursor = true;
  open->addEventListener(PointerType::Click, guarded([](SimAds& ads) { ads.leave(); }));
  // Both buttons go in after the art, as a higher child index lies in front; the other way round
  // the art would cover them.
  interstitial_->addChild(open);
  auto close = picture("adclose", "ads/close.svg", 872, 16, 72, 72);
  close->handCursor = true;
  close->addEventListener(PointerType::Click, guarded([](SimAds& ads) { ads.dismiss(); }));
  interstitial_->addChild(close);
  interstitial_->visible = false;
  layer()->addChild(interstitial_);
}

void SimAds::showBanner() {
  // Counted before the platform check, so a request that goes no further still shows in
  // bannerRequests().
  ++bannerRequests_;
  if (!platform_ && Platform::exists()) platform_ = &pf();
  if (!platform_) return;
  buildBanner();
  // The shell starts us before its root is on stage: take the top again once it is.
  later(0, [this] { keepOnTop(); });
  switch (bannerOutcome_) {
    case SimOutcome::Loads:
      later(answerMs_, [this] {
        banner_->visible = true;
        keepOnTop();
        emit(AdEvent::Received, false);
      });
      break;
    case SimOutcome::Fails:
      later(answerMs_, [this] { emit(AdEvent::FailedToLoad, false); });
      break;
    case SimOutcome::Silent:
    case SimOutcome::Refused:
      break;
  }
}

bool SimAds::loadInterstitial(const std::string& unitId) {
  if (!platform_ && Platform::exists()) platform_ = &pf();
  SimOutcome outcome = interstitialOutcome_;
  // These requests are turned down before the id is stored, so interstitialRequests() lists only
  // accepted ones. Silent counts as accepted: it returns true and no event follows.
  if (outcome == SimOutcome::Refused || !platform_) return false;
  requests_.push_back(unitId);
  switch (outcome) {
    case SimOutcome::Loads:
      later(answerMs_, [this] {
        // Received goes out before this answer shows the advert, Presented only once it is visible
        // and on top.
        emit(AdEvent::Received, true);
        buildInterstitial();
        interstitial_->visible = true;
        keepOnTop();
        emit(AdEvent::Presented, true);
      });
      break;
    case SimOutcome::Fails:
      later(answerMs_, [this] { emit(AdEvent::FailedToLoad, true); });
      break;
    case SimOutcome::Silent:
    case SimOutcome::Refused:
      break;
  }
  return true;
}

bool SimAds::bannerShown() const {
  return banner_ && banner_->visible && banner_->onStage();
}

bool SimAds::interstitialShown() const {
  return interstitial_ && interstitial_->visible && interstitial_->onStage();
}

void SimAds::dismiss() {
  // A second close, or one before anything was shown, emits nothing.
  if (!interstitial_ || !interstitial_->visible) return;
  // Hidden before the event, so a handler that calls dismiss() again does not cause a second
  // Dismissed.
  interstitial_->visible = false;
  emit(AdEvent::Dismissed, true);
}

// From the interstitial while it shows, else from the banner.
void SimAds::leave() {
  // The advert stays visible after this, so an interstitial still needs dismiss() to go away.
  emit(AdEvent::LeftApplication, interstitialShown());
}

void SimPush::init(const std::string& appId, const std::string& senderNumber, bool flag) {
  inits_.push_back({appId, senderNumber, flag});
}

void SimPush::emit(PushEvent event) {
  // Copied as in SimAds::emit(), so the handler can assign onEvent while it runs.
  auto handler = onEvent;
  if (handler) handler(event);
}

}  // namespace tr
