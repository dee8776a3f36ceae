/*
 * Turns text settings into an AdChoice and fills the platform's advert and push slots from it. The
 * environment, the flag and a script's header can each supply the choice, and the header goes
 * through the flag's parser, so both accept the same values. installAdBackends then sets the two
 * services as a pair, both simulated or both unsupported.
 */
#include "app/lib/ad_backends.hpp"

#include <cstdlib>
#include <iostream>

#include "app/lib/runner.hpp"

namespace tr {

namespace {
const char* kOutcomes = "loads, fails, silent or refused";
}

AdChoice adChoiceFromEnvironment() {
  AdChoice choice;
  if (const char* ads = std::getenv("TR_ADS"); ads && *ads) {
    std::string value = ads;
    if (value == "sim")
      choice.simulated = true;
    else if (value != "off")
      std::cerr << "twentyrooms: TR_ADS=" << value
                << " is not known (use sim or off); running without adverts\n";
  }
  // Read even when TR_ADS is unset; the outcome then sits in the choice without effect, since
  // installAdBackends looks at it only when simulated is true.
  if (const char* outcome = std::getenv("TR_ADS_OUTCOME"); outcome && *outcome) {
    if (auto parsed = parseSimOutcome(outcome))
      choice.outcome = *parsed;
    else
      std::cerr << "twentyrooms: TR_ADS_OUTCOME=" << outcome << " is not known (use " << kOutcomes
                << "); the simulated adverts load\n";
  }
  return choice;
}

bool parseAdsFlag(const std::string& value, AdChoice& choice, std::string& error) {
  if (value == "off") {
    choice = AdChoice{};
    return true;
  }
  if (value == "sim") {
    choice = AdChoice{true, SimOutcome::Loads};
    return true;
  }
  // "sim:fails" hands "fails" to parseSimOutcome, and choice is assigned only once that succeeds.
  if (value.rfind("sim:", 0) == 0) {
    if (auto parsed = parseSimOutcome(value.substr(4))) {
      choice = AdChoice{true, *parsed};
      return true;
    }
    error = "--ads " + value + ": the outcome must be " + kOutcomes;
    return false;
  }
  error = "--ads " + value + ": use off, sim or sim:OUTCOME";
  return false;
}

bool adChoiceForScript(const std::string& text, AdChoice& choice, std::string& error) {
  // Headers apply in order, so the last one wins.
  for (const auto& [number, value] : scriptHeader(text, "ads")) {
    std::string why;
    if (!parseAdsFlag(value, choice, why)) {
      error = "line " + std::to_string(number) + ": # ads: " + value +
              ": use off, sim or sim:OUTCOME (OUTCOME " + kOutcomes + ")";
      return false;
    }
  }
  return true;
}

void installAdBackends(PlatformParts& parts, const AdChoice& choice) {
  if (choice.simulated) {
    parts.ads = std::make_unique<SimAds>(choice.outcome);
    parts.push = std::make_unique<SimPush>();
  } else {
    parts.ads = std::make_unique<UnsupportedAds>();
    parts.push = std::make_unique<UnsupportedPush>();
  }
}

}  // namespace tr
