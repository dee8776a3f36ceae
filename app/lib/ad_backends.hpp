// Which advert and push services the app runs with.
//
// The desktop build has neither: by default both answer "not supported" (no banner, no
// shield, no interstitial). The simulated ones are chosen by the environment or by a flag:
//   TR_ADS=sim                               simulated adverts and push
//   TR_ADS_OUTCOME=loads|fails|silent|refused what the simulated network does with each
//                                            interstitial request (default loads)
//   --ads VALUE with VALUE "off", "sim" or "sim:OUTCOME" (the same choice as one flag)
//   a runner script's leading comment "# ads: VALUE" (same VALUE), so each scripted test
//   says which advert service it plays against
#pragma once

#include <string>

#include "platform/headless/sim_ads.hpp"
#include "platform/platform.hpp"

namespace tr {

struct AdChoice {
  bool simulated = false;
  SimOutcome outcome = SimOutcome::Loads;
};

// Reads TR_ADS and TR_ADS_OUTCOME. A value it does not know is reported on stderr, naming the
// variable and what it accepts, and the default is kept.
AdChoice adChoiceFromEnvironment();
// Parses the value of --ads into choice. On a bad value returns false and says why in error;
// choice is left as it was.
bool parseAdsFlag(const std::string& value, AdChoice& choice, std::string& error);
// The choice a runner script makes in its leading comment lines ("# ads: sim:fails"), or
// fallback when it makes none. A bad value is an error naming the line.
bool adChoiceForScript(const std::string& scriptText, AdChoice& choice, std::string& error);
// Puts the chosen advert and push services into the platform's parts.
void installAdBackends(PlatformParts& parts, const AdChoice& choice);

}  // namespace tr
