/*
 * Connects the managers of a table scene to each other by copying pointers into their fields.
 * WireTable finds or adds the owner of the table state, ManagersOf looks the managers up once into
 * a TableManagers record, and four steps read that record: table, bidding, results and first
 * start. The lookup is a snapshot, so a manager added afterwards stays unknown to its peers until
 * WireTable runs again. The first three steps only assign fields and none reads what another
 * wrote, so their order is free; the last one puts click handlers on two buttons.
 */
#include "scenes/game_wiring.h"

#include <string>

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "presentation/alignment_popup.h"
#include "presentation/general_game_settings.h"
#include "presentation/in_game_player_info.h"
#include "presentation/smile_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/spades_broken_manager.h"
#include "presentation/theme_manager.h"
#include "profile/game_stats_manager.h"
#include "profile/level_manager.h"
#include "progress/goals_manager.h"
#include "scoring/end_game_manager.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"
#include "scoring/turn_end_manager.h"
#include "table/alignment_manager.h"
#include "table/bot_manager.h"
#include "table/deal_manager.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/table_state.h"
#include "table/throw_card_manager.h"
#include "table/turn_manager.h"

namespace scenes {

namespace {

// Every manager the table's managers call, as the scene has them (null where it has none).
struct TableManagers {
  // Points into the scene's TableStateOwner; the record and the managers that receive it share
  // this one state and do not own it.
  table::TableState* state;
  // The program's scores (bids, tricks taken and totals), which outlive the scene.
  scoring::ScoreState* scoreState;
  table::DealManager* deal;
  table::DeckManager* deck;
  table::TurnManager* turn;
  table::GameLogic* logic;
  table::ThrowCardManager* thrower;
  table::AlignmentManager* alignment;
  table::BotManager* bots;
  bidding::BiddingManager* bidding;
  bidding::NilManager* nils;
  scoring::ScoreManager* scores;
  scoring::ScoreboardManager* scoreboard;
  scoring::TurnEndManager* turnEnd;
  scoring::EndGameManager* effects;
  profile::GameStatsManager* stats;
  profile::LevelManager* level;
  progress::GoalsManager* goals;
  presentation::GeneralGameSettings* general;
  presentation::InGamePlayerInfo* playerInfo;
  presentation::SoundManager* sound;
  presentation::ThemeManager* theme;
  presentation::SmileManager* smiles;
  presentation::SpadesBrokenManager* spadesBroken;
};

// Takes the state by reference because its address is kept: the managers go on using it after the
// record is gone, so it must not be a temporary or a local copy. The score fields are asked of the
// engine, not of a scene manager, so scoreState is set even where the scene has no ScoreManager.
TableManagers ManagersOf(plat::Scene& scene, table::TableState& state) {
  // The initialisers have to follow the order in which the fields are declared. A field left out
  // here still compiles and is null, and the manager then looks absent to the steps below.
  return {
      .state = &state,
      .scoreState = &scoring::ScoreManager::Fields(scene.GetEngine()),
      .deal = scene.FindManager<table::DealManager>(),
      .deck = scene.FindManager<table::DeckManager>(),
      .turn = scene.FindManager<table::TurnManager>(),
      .logic = scene.FindManager<table::GameLogic>(),
      .thrower = scene.FindManager<table::ThrowCardManager>(),
      .alignment = scene.FindManager<table::AlignmentManager>(),
      .bots = scene.FindManager<table::BotManager>(),
      .bidding = scene.FindManager<bidding::BiddingManager>(),
      .nils = scene.FindManager<bidding::NilManager>(),
      .scores = scene.FindManager<scoring::ScoreManager>(),
      .scoreboard = scene.FindManager<scoring::ScoreboardManager>(),
      .turnEnd = scene.FindManager<scoring::TurnEndManager>(),
      .effects = scene.FindManager<scoring::EndGameManager>(),
      .stats = scene.FindManager<profile::GameStatsManager>(),
      .level = scene.FindManager<profile::LevelManager>(),
      .goals = scene.FindManager<progress::GoalsManager>(),
      .general = scene.FindManager<presentation::GeneralGameSettings>(),
      .playerInfo = scene.FindManager<presentation::InGamePlayerInfo>(),
      .sound = scene.FindManager<presentation::SoundManager>(),
      .theme = scene.FindManager<presentation::ThemeManager>(),
      .smiles = scene.FindManager<presentation::SmileManager>(),
      .spadesBroken = scene.FindManager<presentation::SpadesBrokenManager>(),
  };
}

// Managers refer to each other in circles (the deck has the logic as a peer and the logic has the
// deck), so these pointers can be set only once both exist. Each block is skipped when its own
// manager is null, but the peers it hands over are not checked here and may be null.
void WireTableSide(const TableManagers& m) {
  if (m.deal) {
    m.deal->state = m.state;
    m.deal->deck = m.deck;
  }
  if (m.turn) m.turn->state = m.state;
  if (m.alignment) {
    m.alignment->state = m.state;
    m.alignment->sound = m.sound;
  }
  if (m.deck) {
    m.deck->state = m.state;
    // Assigning the braces replaces the whole peers struct, so a peer set earlier and not named
    // here falls back to its default. What the scene's builder gives the deck directly, such as
    // its ads and card template, lies outside peers and is kept.
    m.deck->peers = {.deal = m.deal,
                     .turn = m.turn,
                     .logic = m.logic,
                     .alignment = m.alignment,
                     .bots = m.bots,
                     .thrower = m.thrower,
                     .bidding = m.bidding,
                     .nils = m.nils,
                     .scores = m.scores,
                     .scoreboard = m.scoreboard,
                     .general = m.general,
                     .theme = m.theme,
                     .smiles = m.smiles,
                     .spadesBroken = m.spadesBroken,
                     .playerInfo = m.playerInfo,
                     .stats = m.stats,
                     .goals = m.goals};
  }
  if (m.logic) {
    m.logic->state = m.state;
    m.logic->peers = {.deck = m.deck,
                      .nils = m.nils,
                      .bidding = m.bidding,
                      .turnEnd = m.turnEnd,
                      .sound = m.sound};
  }
  if (m.thrower) {
    m.thrower->state = m.state;
    m.thrower->peers = {.deck = m.deck,
                        .alignment = m.alignment,
                        .turn = m.turn,
                        .bots = m.bots,
                        .logic = m.logic,
                        .sound = m.sound,
                        .spadesBroken = m.spadesBroken};
  }
  if (m.bots) {
    m.bots->state = m.state;
    // The bots get the score fields themselves and not the ScoreManager, so they have them in a
    // scene without that manager too.
    m.bots->scores = m.scoreState;
    m.bots->peers = {.turn = m.turn, .thrower = m.thrower, .spadesBroken = m.spadesBroken};
  }
}

void WireBiddingSide(const TableManagers& m) {
  if (m.bidding) {
    m.bidding->state = m.state;
    m.bidding->peers = {.scores = m.scores,
                        .scoreboard = m.scoreboard,
                        .nils = m.nils,
                        .turn = m.turn,
                        .deck = m.deck,
                        .sound = m.sound,
                        .stats = m.stats};
  }
  // Unlike BiddingManager, NilManager is given no table state, only peers.
  if (m.nils) m.nils->peers = {.scores = m.scores, .scoreboard = m.scoreboard, .smiles = m.smiles};
}

void WireResultsSide(const TableManagers& m) {
  if (m.scoreboard) {
    m.scoreboard->sound = m.sound;
    m.scoreboard->smiles = m.smiles;
  }
  // Fields are assigned one by one here, so the goals, ads and review pointers that the scene's
  // builders have already put into TurnEndManager stay as they are.
  if (m.turnEnd) {
    m.turnEnd->stats = m.stats;
    m.turnEnd->level = m.level;
    m.turnEnd->scoreboard = m.scoreboard;
    m.turnEnd->effects = m.effects;
    m.turnEnd->general = m.general;
  }
  if (m.stats) m.stats->level = m.level;
}

// The first-start popup's last answer, the card style, deals the first game. The popup belongs to
// the settings and the game to the table; the scene, which has both, hands one to the other.
void WireFirstStart(plat::Scene& scene, const TableManagers& m) {
  // Without GeneralGameSettings there is nothing to take the answer, so the buttons get no handler
  // from here.
  if (!m.general) return;
  namespace n = presentation::alignment_names;
  // The two card style buttons are looked up under kSortingContent by the names kAlignmentOne and
  // kAlignmentTwo; the handlers bound below, not these names, tell what they choose.
  const std::string page = std::string(n::kAlignmentPopup) + "/" + n::kSortingContent + "/";
  auto bind = [&](const char* name, void (presentation::GeneralGameSettings::*answer)()) {
    plat::Element* button = scene.Root()->Find(page + name);
    if (!button) return;
    // The handler runs long after WireTable has returned, so it copies the two pointers it needs;
    // capturing the record by reference would leave it dangling.
    button->SetOnClick([general = m.general, deck = m.deck, answer] {
      (general->*answer)();
      // The deal comes after the answer, so that whatever the answer sets is in place when the
      // game starts. With no deck the answer is still taken and no game starts.
      if (deck) deck->StartNewGame();
    });
  };
  bind(n::kAlignmentOne, &presentation::GeneralGameSettings::ClassicCardButton);
  bind(n::kAlignmentTwo, &presentation::GeneralGameSettings::ModernCardButton);
}

}  // namespace

void WireTable(plat::Scene& scene) {
  // The table's state lives with the scene: one owner per table scene, made here.
  auto* owner = scene.FindManager<table::TableStateOwner>();
  // A second call finds the owner made by the first, so managers wired earlier keep pointing at
  // the same state.
  if (!owner) owner = &scene.AddManager<table::TableStateOwner>();
  const TableManagers managers = ManagersOf(scene, owner->state);
  WireTableSide(managers);
  WireBiddingSide(managers);
  WireResultsSide(managers);
  WireFirstStart(scene, managers);
}

}  // namespace scenes
