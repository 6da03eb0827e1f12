#include "scenes/game_scene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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
#include "table/throw_card_manager.h"
#include "table/turn_manager.h"

#include "presentation/scene_kit.h"
#include "scenes/bidding_scene.h"
#include "scenes/game_wiring.h"
#include "scenes/goals_side.h"
#include "scenes/results_scene.h"

using namespace table;

namespace table {
namespace {

using presentation::MakeElement;

// The size of a card on the table; the art is drawn at 240x336.
constexpr plat::Vec2 kCardSize{150, 210};

// A seat's turn indicator: a glow with an arrow pointing at the seat and a ripple behind it.
plat::Element* AddIndicator(plat::Element* canvas, const char* name, plat::Vec2 pos,
                            float arrowDegrees) {
  plat::Element* e = MakeElement(canvas, name, pos, {120, 120}, "Images/Table/TurnIndicator");
  MakeElement(e, "AnimPoint", {0, 0}, {120, 120}, "Images/Table/TurnRipple");
  plat::Element* arrow = MakeElement(e, "Arrow", {0, 0}, {70, 70}, "Images/Table/TurnArrow");
  arrow->SetLocalRotation(arrowDegrees);
  e->SetActive(false);
  return e;
}

// The table's elements whose place follows the screen's width: the felt, the hands, and the side
// seats' trick boxes and turn indicators.
struct TableEdges {
  plat::Element* felt = nullptr;
  std::array<plat::Element*, 4> hand{};
  plat::Element* boxB = nullptr;
  plat::Element* boxD = nullptr;
  plat::Element* indicatorB = nullptr;
  plat::Element* indicatorD = nullptr;
  // The reaction bubbles, the emoji button and its picker, placed by the reactions' layout.
  presentation::SmileElements smiles;
};

// Puts the table's edge elements in their places for a canvas: 1080 units high (more on a
// narrow or portrait screen, which shows the 4:3 table whole) and at least 1440 wide.
void PlaceTableEdges(const TableEdges& t, plat::Vec2 screen) {
  float halfW = std::max(screen.x, 1440.0f) / 2;
  float halfH = 540;
  // The felt covers the whole canvas, whatever its shape.
  t.felt->SetSize({std::max(screen.x, 1440.0f), std::max(screen.y, 1080.0f)});
  // Seat A's fan is as wide as the table leaves between the sides' labels, and high enough that
  // the corners of its outer, most tilted cards stay on screen.
  float handAWidth = std::min(1100.0f, 2 * halfW - 500);
  t.hand[0]->SetLocalPosition({0, -halfH + 235});
  t.hand[0]->SetSize({handAWidth, kCardSize.y});
  // Seat B sits on the right, seat D on the left.
  t.hand[1]->SetLocalPosition({halfW - 150, 90});
  t.hand[2]->SetLocalPosition({0, halfH - 110});
  t.hand[3]->SetLocalPosition({-halfW + 150, 90});
  t.boxB->SetLocalPosition({halfW - 70, -300});
  t.boxD->SetLocalPosition({-halfW + 70, -300});
  t.indicatorB->SetLocalPosition({halfW - 330, 90});
  t.indicatorD->SetLocalPosition({-halfW + 330, 90});
}

// Lays the table out again for a new screen size without touching the game: the cards are
// children of their hands and trick spots, so they move with them, and a running tween goes on
// from where its element is.
void RelayoutTable(plat::Scene& scene, const TableEdges& edges, plat::Vec2 screen) {
  plat::Element* canvas = scene.Root();
  PlaceTableEdges(edges, screen);
  presentation::SmileLayout smile = presentation::TableSmileLayout(std::max(screen.x, 1440.0f));
  for (int seat = 0; seat < 4; ++seat)
    if (plat::Element* bubble = edges.smiles.view.smileContainers[seat])
      bubble->SetLocalPosition(smile.bubbles[seat]);
  if (edges.smiles.emojiButton) edges.smiles.emojiButton->SetLocalPosition(smile.emojiButton);
  if (plat::Element* picker = edges.smiles.pickerButtons[0]; picker && picker->Parent())
    picker->Parent()->SetLocalPosition(smile.picker);
  LayoutBiddingElements(canvas, std::max(screen.x, 1440.0f));
  if (plat::Element* stats = canvas->Find(results_names::kStatsButton))
    if (plat::Element* board = canvas->Find(bidding_names::kScoreboard))
      stats->SetLocalPosition(board->LocalPosition() + plat::Vec2{218, 0});
  if (auto* board = scene.FindManager<scoring::ScoreboardManager>()) {
    // The goals button stands left of the column of buttons at the right edge, the play button
    // left of it.
    float right = std::max(screen.x, 1440.0f) / 2;
    if (board->goalsButton) board->goalsButton->SetLocalPosition({right - 168, 482});
    if (board->playButton) board->playButton->SetLocalPosition({right - 278, 482});
    if (screen.y / screen.x > 0.7f) {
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
}  // namespace table

void BuildGameScene(plat::Scene& scene) {
  plat::Element* canvas = scene.Root();
  plat::Vec2 screen = scene.GetEngine().ScreenSize();
  // The canvas is 1080 high and as wide as the screen: seats B and D are anchored to the sides,
  // A and C to the bottom and top, so the table works from 4:3 (1440 wide) to 21:9 (2520 wide).
  float halfW = std::max(screen.x, 1440.0f) / 2;
  float halfH = 540;
  // Seats: A at the bottom, C at the top, B on the right and D on the left, so that the turn
  // path "clock" (A, D, C, B) travels clockwise on screen and "anticlock" the other way.

  plat::Element* bg =
      MakeElement(canvas, "Table", {0, 0}, {screen.x, screen.y}, "Images/Table/Felt");

  // The turn indicators lie on the felt, under the hands and the trick: a card thrown, or in
  // flight, covers its seat's indicator. Seat A's sits beside its landing spot, above the fan.
  plat::Element* indA = AddIndicator(canvas, "PlayerAIndicator", {-170, -110}, 0);
  plat::Element* indB = AddIndicator(canvas, "PlayerBIndicator", {halfW - 330, 90}, 90);
  plat::Element* indC = AddIndicator(canvas, "PlayerCIndicator", {0, halfH - 240}, 180);
  plat::Element* indD = AddIndicator(canvas, "PlayerDIndicator", {-halfW + 330, 90}, 270);

  // Hands. The bots' containers are turned to their side of the table.
  // Seat A's fan is as wide as the table leaves between the sides' labels, and high enough that
  // the corners of its outer, most tilted cards stay on screen.
  float handAWidth = std::min(1100.0f, 2 * halfW - 500);
  plat::Element* handA =
      MakeElement(canvas, "PlayerA", {0, -halfH + 235}, {handAWidth, kCardSize.y});
  plat::Element* handB = MakeElement(canvas, "PlayerB", {halfW - 150, 90}, {600, kCardSize.y});
  handB->SetLocalRotation(270);
  plat::Element* handC = MakeElement(canvas, "PlayerC", {0, halfH - 110}, {600, kCardSize.y});
  plat::Element* handD = MakeElement(canvas, "PlayerD", {-halfW + 150, 90}, {600, kCardSize.y});
  handD->SetLocalRotation(270);

  // Where played cards land, and their common parent in the middle of the table.
  plat::Element* mid = MakeElement(canvas, "MidCardLocation", {0, 40}, {10, 10});
  plat::Element* locA = MakeElement(canvas, "PlayerALocation", {0, -70}, {10, 10});
  plat::Element* locB = MakeElement(canvas, "PlayerBLocation", {170, 40}, {10, 10});
  plat::Element* locC = MakeElement(canvas, "PlayerCLocation", {0, 160}, {10, 10});
  plat::Element* locD = MakeElement(canvas, "PlayerDLocation", {-170, 40}, {10, 10});

  // Trick boxes: won tricks fly to them, next to each seat.
  plat::Element* boxA =
      MakeElement(canvas, "PlayerABox", {-640, -halfH + 110}, {90, 90}, "Images/Table/TrickBox");
  plat::Element* boxB =
      MakeElement(canvas, "PlayerBBox", {halfW - 70, -300}, {90, 90}, "Images/Table/TrickBox");
  plat::Element* boxC =
      MakeElement(canvas, "PlayerCBox", {520, halfH - 90}, {90, 90}, "Images/Table/TrickBox");
  plat::Element* boxD =
      MakeElement(canvas, "PlayerDBox", {-halfW + 70, -300}, {90, 90}, "Images/Table/TrickBox");
  for (auto* box : {boxA, boxB, boxC, boxD})
    box->SetLocalScale(1.1f);

  // Cards are made from a hidden template at the deck spot and parked under the card holder.
  plat::Element* holder = MakeElement(canvas, "CardHolder", {0, 0}, {10, 10});
  plat::Element* deckSpot = MakeElement(canvas, "DeckSpot", {0, 40}, {10, 10});
  plat::Element* cardTemplate = MakeElement(canvas, "CardTemplate", {0, 0}, kCardSize);
  cardTemplate->AddComponent<CardTouch>();
  cardTemplate->SetActive(false);

  BuildBiddingElements(scene, canvas);

  scene.AddManager<PlayerPrefsManager>();
  scene.AddManager<PlayerProfileManager>();
  scene.AddManager<profile::GameStatsManager>();
  scene.AddManager<presentation::GeneralGameSettings>();

  scene.AddManager<DealManager>();
  auto& deck = scene.AddManager<DeckManager>();
  deck.cards = cardTemplate;
  deck.cardHolder = holder;
  deck.self = deckSpot;
  auto& turn = scene.AddManager<TurnManager>();
  turn.turnIndicators = {indA, indB, indC, indD};
  auto& logic = scene.AddManager<GameLogic>();
  logic.playerBoxList = {boxA, boxB, boxC, boxD};
  auto& thrower = scene.AddManager<ThrowCardManager>();
  thrower.playerLocation = {locA, locB, locC, locD};
  thrower.midCardLocation = mid;
  auto& align = scene.AddManager<AlignmentManager>();
  align.playerContainer = {handA, handB, handC, handD};
  scene.AddManager<BotManager>();

  presentation::TableEffects effects =
      presentation::AddTableEffects(scene, canvas, bg, presentation::TableSmileLayout(2 * halfW));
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
  BuildGoalsButton(scene, canvas);
  BuildResultsElements(scene, canvas);
  BuildGoalsSide(scene, canvas);
  TableEdges edges{bg, {handA, handB, handC, handD}, boxB, boxD, indB, indD, effects.smileElements};
  PlaceTableEdges(edges, screen);
  scene.OnResize([&scene, edges](plat::Vec2 size) { RelayoutTable(scene, edges, size); });
  // The seats' plates, the settings and menu buttons and their popups, above the table.
  presentation::TableSettings& settings = presentation::AddTableSettings(scene);
  // The plates and the two buttons belong to the table: the dimmers of the round end's, the
  // statistics', the level's, the new game's and the goals' popups cover them.
  std::vector<plat::Element*> onTable{settings.settingsButton, settings.menuButton};
  if (auto* info = scene.FindManager<presentation::InGamePlayerInfo>())
    onTable.insert(onTable.end(), info->view.playerTeam.begin(), info->view.playerTeam.end());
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
