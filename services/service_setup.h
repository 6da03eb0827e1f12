#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace services {

// Where the desktop program's reminders go: to the session's per-user timers, or to a scripted
// schedule that touches nothing outside the program (for runs that only draw a frame).
enum class DesktopReminders { UserTimers, Scripted };

// Sets the desktop's own services: the house adverts, the rating dialog, the local analytics
// and social services, and reminders as per-user timers (which report failure where the
// session has no per-user service manager) or scripted ones.
void InstallDesktopServices(plat::Engine& engine, DesktopReminders reminders);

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
