#include "scenes/game_scene.h"

#include <algorithm>
#include <string>

#include "presentation/alignment_popup.h"
#include "presentation/general_game_settings.h"
#include "presentation/in_game_player_info.h"
#include "presentation/table_effects.h"
#include "profile/game_stats_manager.h"
#include "profile/player_prefs_manager.h"
#include "profile/player_profile_manager.h"
#include "progress/goals_manager.h"
#include "scoring/turn_end_manager.h"
#include "services/ads_manager.h"
#include "services/analytic_manager.h"
#include "services/notification_manager.h"
#include "services/review_controller.h"
#include "table/alignment_manager.h"
#include "table/bot_manager.h"
#include "table/card.h"
#include "table/deal_manager.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/throw_card_manager.h"
#include "table/turn_manager.h"

#include "presentation/scene_kit.h"
#include "scenes/bidding_scene.h"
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

  plat::Element* bg = MakeElement(canvas, "Table", {0, 0}, {screen.x, 1080}, "Images/Table/Felt");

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
  cardTemplate->AddComponent<Card>();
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
  // The first-start popup covers everything the table shows, the results side's buttons too.
  for (const char* name : {presentation::alignment_names::kAlignmentBlack,
                           presentation::alignment_names::kAlignmentPopup})
    if (plat::Element* e = canvas->Find(name)) e->SetAsLastSibling();
}
