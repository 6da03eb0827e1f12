#include "scenes/game_scene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "presentation/alignment_popup.h"
#include "presentation/general_game_settings.h"
#include "presentation/in_game_player_info.h"
#include "presentation/table_effects.h"
#include "presentation/table_settings.h"
#include "profile/game_stats_manager.h"
#include "profile/player_prefs_manager.h"
#include "profile/player_profile_manager.h"
#include "progress/goals_manager.h"
#include "progress/goals_scene.h"
#include "scoring/scoreboard_manager.h"
#include "scoring/turn_end_manager.h"
#include "services/ads_manager.h"
#include "services/analytic_manager.h"
#include "services/notification_manager.h"
#include "services/review_controller.h"
#include "table/alignment_manager.h"
#include "table/bot_manager.h"
#include "table/card_touch.h"
#include "table/deal_manager.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/hand_rows.h"
#include "table/throw_card_manager.h"
#include "table/turn_manager.h"

#include "presentation/scene_kit.h"
#include "scenes/bidding_scene.h"
#include "scenes/game_wiring.h"
#include "scenes/goals_side.h"
#include "scenes/results_scene.h"
#include "scenes/table_binding.h"

namespace scenes {

using namespace table;

namespace {

using presentation::MakeElement;

// A seat's turn indicator: a glow with an arrow pointing at the seat and a ripple behind it.
plat::Element* AddIndicator(plat::Element* canvas, const char* name, Piece piece, plat::Vec2 screen,
                            float arrowDegrees) {
  plat::Element* e = MakePiece(canvas, name, piece, screen, "Images/Table/TurnIndicator");
  MakeElement(e, "AnimPoint", {0, 0}, {120, 120}, "Images/Table/TurnRipple");
  plat::Element* arrow = MakeElement(e, "Arrow", {0, 0}, {70, 70}, "Images/Table/TurnArrow");
  arrow->SetLocalRotation(arrowDegrees);
  e->SetActive(false);
  return e;
}

// Whether a card of seat A's hand still shows its back: the deal-in is still dealing or turning
// the hand, at the spacing it began with.
bool HandStillDealt(const std::vector<plat::Element*>& hand) {
  return std::any_of(hand.begin(), hand.end(), [](const plat::Element* card) {
    return card->Sprite().find("BackofCards") != std::string::npos;
  });
}

// Puts seat A's cards at once at their places for the width of their container, in one line or
// two as the hand is shown; which cards are playable, and how they look, stays as it is.
void LayHandAOut(plat::Engine& engine, AlignmentManager& align) {
  plat::Element* container = align.playerContainer[0];
  std::vector<plat::Element*> hand;
  for (plat::Element* card : Hands(engine).cards[0])
    if (card->Parent() == container) hand.push_back(card);
  if (!container || hand.empty()) return;
  auto& tweens = engine.Tweens();
  // A card moving to its old place gets there first, so that no tween takes it back there.
  for (plat::Element* card : hand)
    tweens.Kill(card, true);
  if (PlayerPrefs(engine.Store()).GetDeckLine() != 0) {
    MoveToTwoLines(tweens, container, hand, 0);
    return;
  }
  const int n = static_cast<int>(hand.size());
  const auto gap = align.GapCalculator(n);
  const auto twist = align.TwistCalculator(n);
  const auto height = align.HeightCalculator(twist);
  for (int i = 0; i < n; ++i) {
    hand[i]->SetLocalPosition({gap[i], -height[i]});
    hand[i]->SetRotation(-twist[i]);
  }
}

// Waits for the deal-in to have turned the whole hand over, then lays the hand out for the
// container it has now.
plat::Task LayHandAOutAfterTheDeal(plat::Engine& engine, AlignmentManager& align) {
  while (HandStillDealt(Hands(engine).cards[0]))
    co_await plat::Wait{0.05};
  co_await plat::Wait{0.05};
  LayHandAOut(engine, align);
}

// Seat A's fan follows its container's new width at once; a hand being dealt follows it as soon
// as the deal-in is over.
void RelayHandA(plat::Scene& scene) {
  auto* align = scene.FindManager<AlignmentManager>();
  if (!align) return;
  plat::Engine& engine = scene.GetEngine();
  if (HandStillDealt(Hands(engine).cards[0]))
    align->StartSequence(LayHandAOutAfterTheDeal(engine, *align));
  else
    LayHandAOut(engine, *align);
}

// Lays the table out again for a new screen size without touching the game, and gives the top
// buttons the scale of the screen's shape.
void RelayoutTable(plat::Scene& scene, const TableBinding& table, plat::Vec2 screen) {
  PlaceTable(table, screen);
  RelayHandA(scene);
  if (auto* board = scene.FindManager<scoring::ScoreboardManager>()) {
    if (TallScreen(screen)) {
      board->ScaleItemToScreen();
    } else {
      for (plat::Element* button :
           {board->playButton, board->statsButton, board->settingsButton, board->goalsButton})
        if (button) button->SetLocalScale(1);
      for (auto* seat : board->playerSeat)
        if (seat) seat->SetLocalScale(1);
    }
  }
}

}  // namespace

void BuildGameScene(plat::Scene& scene) {
  plat::Element* canvas = scene.Root();
  const plat::Vec2 screen = scene.GetEngine().ScreenSize();
  // Every place comes from the table's layout (table_layout.cpp); the binding keeps what the
  // builder made. Seats: A at the bottom, C at the top, B on the right and D on the left, so
  // that the turn path "clock" (A, D, C, B) travels clockwise on screen and "anticlock" the
  // other way.
  auto table = std::make_shared<TableBinding>();
  TableBinding& t = *table;

  t.felt = MakePiece(canvas, "Table", Piece::Felt, screen, "Images/Table/Felt");

  // The turn indicators lie on the felt, under the hands and the trick: a card thrown, or in
  // flight, covers its seat's indicator.
  static constexpr const char* kIndicatorNames[] = {"PlayerAIndicator", "PlayerBIndicator",
                                                    "PlayerCIndicator", "PlayerDIndicator"};
  for (int seat = 0; seat < 4; ++seat)
    t.turnIndicators[seat] = AddIndicator(canvas, kIndicatorNames[seat],
                                          SeatPiece(Piece::IndicatorA, seat), screen, 90.0f * seat);

  // Hands. The bots' containers are turned to their side of the table.
  static constexpr const char* kSeatNames[] = {"PlayerA", "PlayerB", "PlayerC", "PlayerD"};
  for (int seat = 0; seat < 4; ++seat)
    t.playerContainer[seat] =
        MakePiece(canvas, kSeatNames[seat], SeatPiece(Piece::HandA, seat), screen);
  t.playerContainer[1]->SetLocalRotation(270);
  t.playerContainer[3]->SetLocalRotation(270);

  // Where played cards land, and their common parent in the middle of the table.
  t.midCardLocation = MakePiece(canvas, "MidCardLocation", Piece::Trick, screen);
  for (int seat = 0; seat < 4; ++seat)
    t.playerLocation[seat] = MakePiece(canvas, std::string(kSeatNames[seat]) + "Location",
                                       SeatPiece(Piece::LocationA, seat), screen);

  // Trick boxes: won tricks fly to them, next to each seat.
  for (int seat = 0; seat < 4; ++seat) {
    t.playerBox[seat] = MakePiece(canvas, std::string(kSeatNames[seat]) + "Box",
                                  SeatPiece(Piece::BoxA, seat), screen, "Images/Table/TrickBox");
    t.playerBox[seat]->SetLocalScale(1.1f);
  }

  // Cards are made from a hidden template at the deck spot and parked under the card holder.
  t.cardHolder = MakePiece(canvas, "CardHolder", Piece::CardHolder, screen);
  t.deckSpot = MakePiece(canvas, "DeckSpot", Piece::DeckSpot, screen);
  t.cardTemplate = MakePiece(canvas, "CardTemplate", Piece::CardTemplate, screen);
  t.cardTemplate->AddComponent<CardTouch>();
  t.cardTemplate->SetActive(false);

  BuildBiddingElements(scene, canvas, t);

  scene.AddManager<PlayerPrefsManager>();
  scene.AddManager<PlayerProfileManager>();
  scene.AddManager<profile::GameStatsManager>();
  scene.AddManager<presentation::GeneralGameSettings>();

  scene.AddManager<DealManager>();
  auto& deck = scene.AddManager<DeckManager>();
  deck.cards = t.cardTemplate;
  deck.cardHolder = t.cardHolder;
  deck.self = t.deckSpot;
  auto& turn = scene.AddManager<TurnManager>();
  turn.turnIndicators = t.turnIndicators;
  auto& logic = scene.AddManager<GameLogic>();
  logic.playerBoxList = t.playerBox;
  auto& thrower = scene.AddManager<ThrowCardManager>();
  thrower.playerLocation = t.playerLocation;
  thrower.midCardLocation = t.midCardLocation;
  auto& align = scene.AddManager<AlignmentManager>();
  align.playerContainer = t.playerContainer;
  scene.AddManager<BotManager>();

  presentation::TableEffects effects =
      presentation::AddTableEffects(scene, canvas, t.felt, SmileLayoutFor(screen));
  t.smileContainer = effects.smileElements.view.smileContainers;
  t.emojiButton = effects.smileElements.emojiButton;
  t.emojiPicker = effects.smileElements.view.playerSmileContainer;
  scene.AddManager<presentation::InGamePlayerInfo>();
  scene.AddManager<progress::GoalsManager>();
  auto& ads = scene.AddManager<services::AdsManager>();
  deck.ads = &ads;
  scene.AddManager<services::AnalyticManager>();
  auto& review = scene.AddManager<services::ReviewController>();
  scene.AddManager<services::NotificationManager>();
  auto& end = scene.AddManager<scoring::TurnEndManager>();
  end.ads = &ads;
  end.review = &review;
  BuildGoalsButton(scene, canvas, t);
  BuildResultsElements(scene, canvas, t);
  BuildGoalsSide(scene, canvas);
  // The seats' plates, the settings and menu buttons and their popups, above the table.
  presentation::TableSettings& settings =
      presentation::AddTableSettings(scene, TableSettingsPlacesFor(screen));
  t.settingsButton = settings.settingsButton;
  t.menuButton = settings.menuButton;
  if (auto* info = scene.FindManager<presentation::InGamePlayerInfo>())
    t.playerTeam = info->view.playerTeam;
  // The bots' plates are the seat elements that grow on a tall screen, and the settings button
  // is one of the top buttons that shrink there. Seat A's plate keeps its size: on a 4:3 screen
  // the corner right of the fan has no room for a larger one that would cover neither the last
  // card's corner index nor seat A's and seat B's bid indicators.
  if (auto* board = scene.FindManager<scoring::ScoreboardManager>()) {
    board->playerSeat = {nullptr, t.playerTeam[1], t.playerTeam[2], t.playerTeam[3]};
    board->settingsButton = t.settingsButton;
  }
  scene.OnResize([&scene, table](plat::Vec2 size) { RelayoutTable(scene, *table, size); });
  // The plates and the two buttons belong to the table: the dimmers of the round end's, the
  // statistics', the level's, the new game's and the goals' popups cover them.
  std::vector<plat::Element*> onTable{settings.settingsButton, settings.menuButton};
  onTable.insert(onTable.end(), t.playerTeam.begin(), t.playerTeam.end());
  int under = canvas->ChildCount();
  for (const char* name :
       {results_names::kEndTurnBlack, results_names::kStatsBlack, results_names::kLevelBlack,
        results_names::kNewGameBlack, progress::goals_names::kGoalsBlack})
    if (plat::Element* dimmer = canvas->Find(name); dimmer && dimmer->Parent() == canvas)
      under = std::min(under, dimmer->SiblingIndex());
  for (plat::Element* e : onTable)
    if (e && e->Parent() == canvas && e->SiblingIndex() > under) e->SetSiblingIndex(under++);
  // The first-start popup covers everything the table shows, the results side's buttons too.
  for (const char* name : {presentation::alignment_names::kAlignmentBlack,
                           presentation::alignment_names::kAlignmentPopup})
    if (plat::Element* e = canvas->Find(name)) e->SetAsLastSibling();
  WireTable(scene);
}

}  // namespace scenes
