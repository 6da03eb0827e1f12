/*
 * Carries the table from one stage to the next through timed sequences: clear, deal, bid, then
 * play. StartNewGame and StartNewRound launch a dealer task that waits between steps, removes the
 * old cards and counters, has DealManager deal, and then starts StartAction for the bidding. Later
 * turns come through RegularTurnStart, which reads playerTurn to choose between the bots and seat
 * A. The steps share TableState, where hands are held as text codes in cardList and as elements in
 * cards. Sequences started with StartGameSequence belong to the current game and are cancelled
 * together when a new generation begins.
 */
#include "table/deck_manager.h"

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "model/rules.h"
#include "presentation/general_game_settings.h"
#include "presentation/in_game_player_info.h"
#include "presentation/smile_manager.h"
#include "presentation/spades_broken_manager.h"
#include "presentation/theme_manager.h"
#include "profile/game_stats_manager.h"
#include "profile/stats_rules.h"
#include "progress/goals_manager.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"
#include "services/ads_manager.h"
#include "table/alignment_manager.h"
#include "table/bot_manager.h"
#include "table/card_touch.h"
#include "table/deal_manager.h"
#include "table/game_logic.h"
#include "table/game_sequences.h"
#include "table/turn_manager.h"

namespace table {

using plat::Wait;

DeckManager::~DeckManager() {
  // The game's sequences run on this manager and its peers; they end with the scene.
  BeginNewGameGeneration(GetEngine());
}

void DeckManager::Awake() {
  plat::RequirePeers(*this, "DeckManager",
                     {{"state", state},
                      {"deal", peers.deal},
                      {"turn", peers.turn},
                      {"logic", peers.logic},
                      {"alignment", peers.alignment},
                      {"bots", peers.bots},
                      {"thrower", peers.thrower}});
}

void DeckManager::Start() {
  auto& engine = GetEngine();
  PlayerPrefs prefs(engine.Store());
  // Every face of the chosen style is dealt within a round or two, with the chosen back: a window
  // decodes them ahead.
  std::vector<std::string> faces;
  const std::string style = ShownCardStyle(prefs.GetCardStyle());
  for (char suit : {'C', 'D', 'H', 'S'}) {
    for (int rank = 1; rank <= 13; ++rank)
      faces.push_back("Images/Cards/" + style + "/" + suit + (rank < 10 ? "0" : "") +
                      std::to_string(rank));
  }
  faces.push_back("Images/Cards/BackofCards/" + ShownCardColor(prefs.GetCardColor()) + "Back");
  engine.PreparePictures(std::move(faces));
  // A game goes on with the difficulty chosen last in this program, relaxed at first.
  if (prefs.GetGameCount() != 0) {
    // NewGameDealer raises the stored count, so the popup below takes the place of an immediate
    // game only while that count is still zero.
    StartNewGame();
  } else if (auto* general = peers.general) {
    general->StartSequence(general->AlignmentPopup());
  }
  if (engine.ScreenTallerThan(7, 10) && peers.scoreboard) peers.scoreboard->ScaleItemToScreen();
  if (ads) (void)ads->LoadInterstitialAd();
}

// The old generation must end first: in the other order the new dealer would belong to the old
// game and be cancelled with it.
void DeckManager::StartNewGame() {
  auto& engine = GetEngine();
  BeginNewGameGeneration(engine);
  StartGameSequence(engine, NewGameDealer());
}

void DeckManager::StartNewRound() {
  StartGameSequence(GetEngine(), NewRoundDealer());
}

// The waits split the work into three stages: settings and counters, removal of the old table,
// then the deal. A StartNewGame during a wait cancels the rest, and the new run repeats the steps
// from the top.
plat::Task DeckManager::NewGameDealer() {
  auto& engine = GetEngine();
  PlayerPrefs prefs(engine.Store());
  auto& settings = model::Settings(engine);
  auto& trick = state->trick;
  if (auto* general = peers.general) {
    if (general->newGamePopup && general->newGamePopup->ActiveInHierarchy())
      general->StartSequence(general->NewGamePopupToggleIE(0));
  }
  NewGameClearList();
  // NewGameClearList leaves the state at Playing, so New has to be set after it. Playing returns
  // once the hands are dealt.
  trick.gameState = model::GameState::New;
  settings.gameMode = model::GameModeFromText(prefs.GetGameType());
  settings.chosenScore = prefs.GetGameLenght();
  {
    // The unfinished-game check and the game count are one event of the statistics: they reach
    // the store together or not at all.
    plat::StoreTransaction event(engine.Store());
    if (peers.stats) peers.stats->WinStreakCheck();
    auto& stats = profile::Stats(engine);
    stats.gameCount = profile::CountAfter(stats.gameCount, 1);
    prefs.SetGameCount(stats.gameCount);
  }
  state->turn.turnPath = model::TurnPathFromText(prefs.GetGameFlow());
  if (peers.theme) peers.theme->PickRoomTheme();
  // Nothing of the game before may run into this one or hold the bots back.
  if (peers.smiles) peers.smiles->NewGame();
  if (peers.spadesBroken) peers.spadesBroken->NewGame();
  if (peers.playerInfo) peers.playerInfo->SetPlayerInformation();
  co_await Wait{0.2};

  DeleteAllCards();
  if (peers.nils) peers.nils->RemoveAllNils();
  peers.turn->KillTurnIndicators();
  if (peers.scores) peers.scores->ClearGameScores();
  if (peers.scoreboard) peers.scoreboard->NewGameScoreboard();
  if (peers.bidding) peers.bidding->DisableAllIndicatorsInstantly();
  peers.logic->ClearAllTurnList();
  trick.endTurnCount = 0;
  PickingStartingPlayer();
  co_await Wait{0.5};

  peers.deal->DealDeck();
  trick.gameState = model::GameState::Playing;
  co_await Wait{0.5};

  StartGameSequence(engine, StartAction());
  prefs.SetLastGame("started");
}

plat::Task DeckManager::NewRoundDealer() {
  auto& engine = GetEngine();
  auto& trick = state->trick;
  co_await Wait{0.2};

  DeleteAllCards();
  if (peers.nils) peers.nils->RemoveAllNils();
  peers.turn->KillTurnIndicators();
  if (peers.scores) peers.scores->ClearRoundScores();
  if (peers.scoreboard) peers.scoreboard->NewGameScoreboard();
  if (peers.bidding) {
    peers.bidding->DisableAllIndicatorsInstantly();
    peers.bidding->DisableSuccessIndicators();
  }
  // StartSmallTurn returns after the thirteenth trick without clearing it, so that trick's lists
  // are emptied here. The codes this records are wiped again when DealDeck calls GeneralClearList.
  peers.logic->ClearAllTurnList();
  // GeneralClearList does not touch this counter. Left at 13, it would reach 14 with the next
  // round's first trick, and StartSmallTurn would end the round there, as it does above 12.
  trick.endTurnCount = 0;
  if (peers.goals) peers.goals->CheckNewGoals();
  co_await Wait{0.5};

  peers.deal->DealDeck();
  co_await Wait{0.5};

  StartGameSequence(engine, StartAction());
}

plat::Task DeckManager::StartAction() {
  auto& engine = GetEngine();
  co_await Wait{0.2};
  if (peers.bidding) StartGameSequence(engine, peers.bidding->BiddingStart());
  co_await Wait{0.3};
  peers.turn->PlayerTurnControl();
}

plat::Task DeckManager::FirstTurnStart() {
  co_await Wait{0.6};
  StartGameSequence(GetEngine(), RegularTurnStart());
}

// Seat 0 is the person at the table and seats 1 to 3 are bots. The seat is read after the wait, so
// playerTurn must hold the right value by then.
plat::Task DeckManager::RegularTurnStart() {
  co_await Wait{0.2};
  if (state->turn.playerTurn != 0)
    peers.bots->BotPlay();
  else
    PlayerTurnSetup();
}

// Favours seat A: the first draw gives it half of the games and the second a quarter of the other
// half, 62.5 percent in all, against 12.5 percent for each bot.
void DeckManager::PickingStartingPlayer() {
  auto& rng = GetEngine().Rng();
  auto& turn = state->turn;
  if (rng.Range(0, 100) < 50)
    turn.playerTurn = 0;
  else
    turn.playerTurn = rng.Range(0, 4);
}

void DeckManager::StartRelaxGame() {
  // Set before the start so that the new game's steps already see it; NewGameDealer itself writes
  // the mode and the target score but not the difficulty.
  model::Settings(GetEngine()).gameDiff = model::Difficulty::Relax;
  StartNewGame();
}

void DeckManager::StartCompetativeGame() {
  model::Settings(GetEngine()).gameDiff = model::Difficulty::Competative;
  StartNewGame();
}

// Empties lists and resets values without destroying elements, which is the work of
// DeleteAllCards. The thrown and collected lists also stay as they are, because ClearAllTurnList
// handles those. A highestPlayer or lastWinner of -1 means no seat yet.
void DeckManager::GeneralClearList() {
  peers.deal->State().deck.clear();
  AlignmentManager& a = *peers.alignment;
  a.listOfDiamonds.clear();
  a.listOfClubs.clear();
  a.listOfSpades.clear();
  a.listOfHearts.clear();
  auto& h = state->hands;
  for (auto& cards : h.cards)
    cards.clear();
  for (auto& list : h.cardList)
    list.clear();
  auto& t = state->trick;
  t.playCount = 0;
  t.chosenSuit.reset();
  t.highest = 0;
  t.highestPlayer = -1;
  t.lastWinner = -1;
  t.winnerCard = "";
  t.spadesBroken = false;
  t.thrownCardRecords.clear();
}

void DeckManager::NewGameClearList() {
  GeneralClearList();
  auto& t = state->trick;
  t.endTurnCount = 0;
  model::Progress(GetEngine()) = {};
  t.gameState = model::GameState::Playing;
}

// DealPlayersCards uses up seat A's codes, so a second call without a new deal finds the list
// empty and makes no duplicate cards.
void DeckManager::GenerateCards() {
  if (state->hands.cardList[0].empty()) return;
  DealPlayersCards();
  peers.alignment->AlignTheCards();
}

// Seat A's codes move out of cardList and live on as the names of its elements, which
// PlayerTurnSetup reads back. The bots' codes stay in cardList, while their elements share one
// neutral name and show the back, so a bot element does not tell which card it stands for.
void DeckManager::DealPlayersCards() {
  auto& engine = GetEngine();
  auto& h = state->hands;
  PlayerPrefs prefs(engine.Store());
  std::string style = ShownCardStyle(prefs.GetCardStyle());
  std::string back = "Images/Cards/BackofCards/" + ShownCardColor(prefs.GetCardColor()) + "Back";
  plat::Vec2 origin = self ? self->Position() : plat::Vec2{};
  auto make = [&](const std::string& name) {
    plat::Element* e = cards->Clone(cardHolder);
    e->SetName(name);
    e->SetActive(true);
    e->SetLocalRotation(0);
    e->SetLocalPosition(origin);
    e->SetOnTouch([e, thrower = peers.thrower.get()] {
      if (auto* card = e->GetComponent<CardTouch>()) card->TouchCard(*e, *thrower);
    });
    return e;
  };
  auto& codes = h.cardList[0];
  for (int i = 0; i < 13 && !codes.empty(); ++i) {
    std::string code = codes.front();
    plat::Element* e = make(code);
    codes.erase(codes.begin());
    h.cards[0].push_back(e);
    e->SetSprite("Images/Cards/" + style + "/" + code);
  }
  for (int seat = 1; seat < 4; ++seat) {
    for (int i = 0; i < 13; ++i) {
      plat::Element* e = make("UNCard");
      h.cards[seat].push_back(e);
      e->SetSprite(back);
    }
  }
}

void DeckManager::DeleteAllCards() {
  // Elements are gathered first and destroyed afterwards, so the tree does not change while it is
  // being walked. The template is skipped because later cards are cloned from it.
  std::vector<plat::Element*> doomed;
  GetScene().Root()->ForEach([&](plat::Element& e) {
    if (&e != cards && !e.IsDestroyed() && e.GetComponent<CardTouch>()) doomed.push_back(&e);
  });
  auto& tweens = GetEngine().Tweens();
  for (auto* e : doomed) {
    // Stopped before the element goes, so that no running animation keeps working on a destroyed
    // card.
    tweens.Kill(e);
    e->Destroy();
  }
}

void DeckManager::PlayerTurnSetup() {
  peers.turn->PlayerTurnControl();
  // The hand is rebuilt from the element names, and a name that does not parse as a card is left
  // out. The playable suits then depend on this hand, the suit led and whether spades are broken.
  std::vector<model::Card> hand;
  for (auto* e : state->hands.cards[0])
    if (auto card = model::ParseCard(e->Name())) hand.push_back(*card);
  auto& t = state->trick;
  AlignmentManager& alignment = *peers.alignment;
  alignment.chosenTypes.clear();
  for (model::Suit s : model::PlayableSuits(hand, t.chosenSuit, t.spadesBroken))
    alignment.chosenTypes.emplace_back(1, model::LetterOf(s));
  alignment.AlignPlayerContainer();
}

// Matches the element itself, not its code, and stops at the first list that holds it. An element
// found in none of the four lists changes nothing.
void DeckManager::RemoveFromSuits(plat::Element* chosenCard) {
  auto* a = peers.alignment.get();
  for (auto* list : {&a->listOfDiamonds, &a->listOfClubs, &a->listOfHearts, &a->listOfSpades}) {
    auto it = std::find(list->begin(), list->end(), chosenCard);
    if (it != list->end()) {
      list->erase(it);
      return;
    }
  }
}

// Starts at seat 1 because seat A's codes were used up when its elements were made. A code occurs
// once in the deck, so the first match is the only one.
void DeckManager::RemoveThrownCard(const std::string& chosenCard) {
  auto& h = state->hands;
  for (int seat = 1; seat < 4; ++seat) {
    auto& list = h.cardList[seat];
    auto it = std::find(list.begin(), list.end(), chosenCard);
    if (it != list.end()) {
      list.erase(it);
      return;
    }
  }
}

}  // namespace table
