/*
 * Keeps the unlocked-badge list in step with the store and dresses the tiles to match it. Awake
 * loads the list and Bind creates the tiles; SetBadgesUp then labels them, collects the unlocked
 * ones and sends each to ActiveBadge or DeactiveBadge. A locked tile that has reached its
 * threshold goes on to ReadyToUnlock, and its tap leads back to AddBadgeToList. Bind has to run
 * before SetBadgesUp, which skips empty slots.
 */
#include "progress/badge_manager.h"

#include "model/player_prefs.h"
#include "presentation/popup_motion.h"
#include "profile/game_stats_manager.h"
#include "progress/badge_loops.h"

namespace progress {

namespace {

constexpr const char* kUnlockedTile = "Images/Goals/DarkGold";

// Both calls are needed: killing the tweens alone would let the loop queue a fresh round, and
// cancelling the sequence alone would leave the current round playing.
void StopLoop(plat::Element* e) {
  if (!e) return;
  e->GetEngine().Sequences().CancelOwner(e);
  e->GetEngine().Tweens().Kill(e);
}

}  // namespace

BadgeStats CurrentBadgeStats(plat::Engine& engine) {
  const auto& s = profile::Stats(engine);
  // The values fill BadgeStats by position, so their order has to follow its declaration.
  return {s.bidWinCount, s.goalCount, s.winGeneral, s.nilCount};
}

BadgeManager::BadgeManager(plat::Scene& scene) : Behaviour(scene) {}

void BadgeManager::Awake() {
  PrepareBadgeList();
}

void BadgeManager::Bind(const BadgeSectionsView& view) {
  tiles_.clear();
  auto sections = Sections();
  for (int s = 0; s < kBadgeSections; ++s) {
    for (int i = 0; i < kBadgesPerSection; ++i) {
      tiles_.push_back(std::make_unique<BadgeController>(*this, view[s][i]));
      BadgeController* tile = tiles_.back().get();
      (*sections[s])[i] = tile;
      if (tile->tile) {
        // Each controller is held by its own unique_ptr, so the captured pointer stays valid while
        // tiles_ grows.
        tile->tile->MakeButton([tile] { tile->TapToUnlock(); });
        tile->tile->SetInteractable(false);
      }
    }
  }
  SetMaxRates();
}

void BadgeManager::PrepareBadgeList() {
  // Read afresh, so a scene loaded again does not append the stored list twice.
  badgeList = LoadBadgeList(PlayerPrefs(GetEngine().Store()).GetBadgeList());
}

void BadgeManager::AddBadgeToList(const std::string& badgeName) {
  // No duplicate check is made here; TapToUnlock lets through only a badge whose state is Ready.
  badgeList.push_back(badgeName);
  BadgeRegistery();
}

void BadgeManager::BadgeRegistery() {
  PlayerPrefs(GetEngine().Store()).SetBadgeList(JoinBadgeList(badgeList));
}

bool BadgeManager::CheckNewBadge() const {
  return progress::CheckNewBadge(CurrentBadgeStats(GetEngine()), badgeList);
}

void BadgeManager::SetBadgesUp() {
  // Both calls come before the loop: DeactiveBadge reads maxRate and chosenType, and the loop
  // looks each tile up in chosenSection.
  SetMaxRates();
  PickChosenSections();
  for (Tiles* section : Sections())
    for (BadgeController* tile : *section) {
      if (!tile) continue;
      bool chosen = false;
      for (BadgeController* c : chosenSection)
        if (c == tile) chosen = true;
      if (chosen)
        ActiveBadge(*tile);
      else
        DeactiveBadge(*tile);
    }
}

void BadgeManager::SetMaxRates() {
  // The index s picks from this array, Sections() and kBadgeLetters alike, so all three have to
  // keep the same section order.
  const std::array<const std::array<int, kBadgesPerSection>*, kBadgeSections> limits{
      &bidsLimitB, &goalsLimit, &winsLimit, &nilsLimit};
  auto sections = Sections();
  for (int s = 0; s < kBadgeSections; ++s)
    for (int i = 0; i < kBadgesPerSection; ++i)
      if (BadgeController* tile = (*sections[s])[i]) {
        tile->maxRate = (*limits[s])[i];
        tile->chosenType = std::string(1, kBadgeLetters[s]);
        tile->chosenNo = i + 1;
      }
}

void BadgeManager::PickChosenSections() {
  chosenSection.clear();
  if (badgeList.empty()) return;
  // Walking the codes rather than badgeList gives tiles in section order, and a code stored twice
  // still adds its tile once.
  for (char letter : kBadgeLetters)
    for (int number = 1; number <= kBadgesPerSection; ++number)
      if (HasBadge(badgeList, BadgeCode(letter, number)))
        if (BadgeController* tile = TileOf(BadgeCode(letter, number)))
          chosenSection.push_back(tile);
}

BadgeController* BadgeManager::TileOf(const std::string& code) {
  // For "B3" the number is 3 and the tile sits at index 2 of its section. A code of another
  // length, a negative section index or a number outside the section gives null.
  if (code.size() != 2) return nullptr;
  int s = BadgeSectionIndex(code[0]);
  int number = code[1] - '0';
  if (s < 0 || number < 1 || number > kBadgesPerSection) return nullptr;
  return (*Sections()[s])[number - 1];
}

void BadgeManager::ActiveBadge(BadgeController& tile) {
  auto& engine = GetEngine();
  presentation::SetShown(tile.badgeContainer, true);
  StopLoop(tile.LockImage());
  presentation::SetShown(tile.lockIcon, false);
  presentation::SetShown(tile.tapTo, false);
  if (tile.tile) tile.tile->SetInteractable(false);
  if (tile.badgeIcon) {
    StopLoop(tile.badgeIcon);
    tile.badgeIcon->SetLocalScale(0);
    // The breathing takes over once the spring has settled, so the two never fight over the
    // picture's scale.
    plat::Element* icon = tile.badgeIcon;
    presentation::ScaleSteps(engine, icon, {{1.2f, 0.15f}, {1.0f, 0.1f}})->OnComplete([icon] {
      // If the icon was hidden during the 0.25 s spring, no breathing is started.
      if (icon->ActiveInHierarchy()) StartBreathing(icon);
    });
  }
  presentation::SetShown(tile.barCover, false);
  if (tile.filledBar) {
    engine.Tweens().Kill(tile.filledBar);
    tile.filledBar->SetFill(0);
  }
  if (tile.barTick) {
    tile.barTick->SetActive(true);
    tile.barTick->SetLocalScale(1);
  }
  if (tile.processTxt) tile.processTxt->SetText("");
  if (tile.highlight) {
    // A glow still running would fade the highlight back in after its alpha is set to 0.
    StopLoop(tile.highlight);
    tile.highlight->SetActive(true);
    tile.highlight->SetImageAlpha(0);
  }
  if (tile.tile) tile.tile->SetSprite(kUnlockedTile);
}

void BadgeManager::DeactiveBadge(BadgeController& tile) {
  auto& engine = GetEngine();
  presentation::SetShown(tile.badgeContainer, false);
  StopLoop(tile.highlight);
  presentation::SetShown(tile.highlight, false);
  if (tile.lockIcon) {
    engine.Tweens().Kill(tile.lockIcon);
    tile.lockIcon->SetActive(true);
    tile.lockIcon->SetLocalScale(1);
  }
  presentation::SetShown(tile.barCover, true);
  presentation::SetShown(tile.barTick, false);
  StopLoop(tile.tapTo);
  presentation::SetShown(tile.tapTo, false);
  if (tile.tile) tile.tile->SetInteractable(false);

  int statistic =
      BadgeStatistic(tile.chosenType.empty() ? '?' : tile.chosenType[0], CurrentBadgeStats(engine));
  LockedBar bar = LockedBarFor(statistic, tile.maxRate);
  if (tile.processTxt) tile.processTxt->SetText(bar.processTxt);
  // Without a bar there is no fill to wait for, so a ready tile becomes tappable at once;
  // otherwise that waits for the 0.45 s fill to complete.
  if (!tile.filledBar) {
    if (bar.ready) ReadyToUnlock(tile);
    return;
  }
  engine.Tweens().Kill(tile.filledBar);
  tile.filledBar->SetFill(0);
  // Without a tween the bar stays empty and the tile stays locked.
  if (!bar.tween) return;
  auto fill = engine.Tweens().Fill(tile.filledBar, bar.fillTo, 0.45f);
  if (bar.ready) fill->OnComplete([this, t = &tile] { ReadyToUnlock(*t); });
}

void BadgeManager::ReadyToUnlock(BadgeController& tile) {
  if (plat::Element* icon = tile.LockImage()) icon->SetImageColor(plat::kWhite);
  if (tile.tile) tile.tile->SetInteractable(true);
  // The loop starters accept null and do nothing, so a tile lacking one of these elements needs no
  // test here.
  StartGlowPulse(tile.highlight);
  StartBreathing(tile.LockImage());
  StartTapHintPulse(tile.tapTo);
}

void BadgeManager::FirstJump() {
  for (Tiles* section : Sections())
    for (BadgeController* tile : *section)
      if (tile && tile->tile) {
        // Ends a spring still under way, so that a repeated call starts cleanly from scale 0.
        GetEngine().Tweens().Kill(tile->tile);
        tile->tile->SetLocalScale(0);
        presentation::ScaleSteps(GetEngine(), tile->tile, {{1.1f, 0.15f}, {1.0f, 0.1f}});
      }
}

}  // namespace progress
