#pragma once

#include <string_view>

namespace services {

// The settings of the platform services whose values belong to this game, kept in one place.
namespace service_settings {

// The interstitial placement that the advert network fills.
inline constexpr std::string_view kAdUnitId = "spades-round-end-interstitial";
// The one keyword sent with every advert request.
inline constexpr std::string_view kAdRequestKeyword = "card games";
// The folder of the house adverts' pictures, as a resource path.
inline constexpr std::string_view kHouseAdFolder = "Images/Ads";
// The store page that the rating dialog's "Rate" opens; an empty address turns the review off.
inline constexpr std::string_view kStoreAddress =
    "https://play.google.com/store/apps/details?id=com.example.spades";
// The name under which the reminders are shown and their timers are named.
inline constexpr std::string_view kAppName = "Spades";

}  // namespace service_settings

}  // namespace services
