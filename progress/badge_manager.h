#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "progress/badge_controller.h"
#include "progress/badge_rules.h"
#include "progress/goals_view.h"

namespace progress {

// Keeps the list of unlocked badges, sets up the sixteen tiles of the achievements section and
// answers whether a badge waits to be unlocked.
class BadgeManager : public plat::Behaviour {
 public:
  using Tiles = std::array<BadgeController*, kBadgesPerSection>;

  explicit BadgeManager(plat::Scene& scene);
  // Loads the stored list.
  void Awake() override;

  // Takes the sixteen tiles' elements and binds each tile's button to its unlock. The tiles
  // start locked and not tappable.
  void Bind(const BadgeSectionsView& view);
  // Plays the reward sound of an unlock; the scene sets it.
  std::function<void()> rewardSound;

  // The codes of the unlocked badges, in the order of unlocking.
  std::vector<std::string> badgeList;
  // The thresholds of the four sections.
  std::array<int, kBadgesPerSection> bidsLimitB = progress::bidsLimitB;
  std::array<int, kBadgesPerSection> goalsLimit = progress::goalsLimit;
  std::array<int, kBadgesPerSection> winsLimit = progress::winsLimit;
  std::array<int, kBadgesPerSection> nilsLimit = progress::nilsLimit;
  // The four tiles of each section, badge 1 first.
  Tiles bidsSection{};
  Tiles goalsSection{};
  Tiles winsSection{};
  Tiles nilsSection{};
  // The tiles of the unlocked badges, collected by PickChosenSections.
  std::vector<BadgeController*> chosenSection;

  // Loads "Badge List" into badgeList.
  void PrepareBadgeList();
  // Appends a code and stores the list.
  void AddBadgeToList(const std::string& badgeName);
  // Stores badgeList joined by "," under "Badge List".
  void BadgeRegistery();
  // Whether some badge is earned and not unlocked.
  bool CheckNewBadge() const;
  // Shows every tile unlocked or locked, as its badge stands.
  void SetBadgesUp();
  // Gives every tile its threshold, letter and number.
  void SetMaxRates();
  // Collects the tiles of the unlocked badges.
  void PickChosenSections();
  // The unlocked display of a tile.
  void ActiveBadge(BadgeController& tile);
  // The locked display of a tile; a full bar makes it ready to unlock.
  void DeactiveBadge(BadgeController& tile);
  // Makes a tile tappable and starts its hints.
  void ReadyToUnlock(BadgeController& tile);
  // Every tile springs in.
  void FirstJump();

  // The sections in the order tricks, goals, wins, nils.
  std::array<Tiles*, kBadgeSections> Sections() {
    return {&bidsSection, &goalsSection, &winsSection, &nilsSection};
  }
  // The tile of a code, or null.
  BadgeController* TileOf(const std::string& code);

 private:
  std::vector<std::unique_ptr<BadgeController>> tiles_;
};

// The lifetime statistics the badges read, from the statistics counters.
BadgeStats CurrentBadgeStats(plat::Engine& engine);

}  // namespace progress
