#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace services {

// Sets the desktop's own services: the house adverts, the rating dialog, the local analytics
// and social services, and reminders as per-user timers (which report failure where the
// session has no per-user service manager).
void InstallDesktopServices(plat::Engine& engine);

// Which advert network the headless runner uses: the house adverts, or none at all (every
// load fails with "no network").
enum class AdMode { House, None };
// Reads "house" or "none".
bool ParseAdMode(std::string_view text, AdMode& mode);

// Sets the services of a run without a player: the chosen advert network, and scripted review
// and reminder services that complete at once and touch nothing outside the program.
void InstallHeadlessServices(plat::Engine& engine, AdMode ads);

// Presses the close button of a shown house advert once it works; returns whether it did.
bool CloseShownAdvert(plat::Engine& engine);

}  // namespace services
