#include "table/deck_manager.h"

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "model/rules.h"
#include "platform/instance.h"
#include "presentation/general_game_settings.h"
#include "presentation/in_game_player_info.h"
#include "presentation/smile_manager.h"
#include "presentation/spades_broken_manager.h"
#include "presentation/theme_manager.h"
#include "profile/game_stats_manager.h"
#include "profile/stats_rules.h"
#include "progress/goals_manager.h"
#include "services/ads_manager.h"
#include "table/alignment_manager.h"
#include "table/bot_manager.h"
#include "table/card.h"
#include "table/deal_manager.h"
#include "table/game_logic.h"
#include "table/game_sequences.h"
#include "table/peers.h"
#include "table/turn_manager.h"

namespace table {

using plat::Wait;

DeckManager::~DeckManager() {
  // The game's sequences run on this manager and its peers; they end with the scene.
  BeginNewGameGeneration(GetEngine());
  plat::ClearInstance(GetEngine(), this);
}

void DeckManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

void DeckManager::Start() {
  auto& engine = GetEngine();
  gameLogic_ = plat::FindInstance<GameLogic>(engine);
  alignmentManager_ = plat::FindInstance<AlignmentManager>(engine);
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
    StartNewGame();
  } else if (auto* general = plat::FindInstance<presentation::GeneralGameSettings>(engine)) {
    general->StartSequence(general->AlignmentPopup());
  }
  if (engine.ScreenTallerThan(7, 10)) peers::ScaleItemToScreen(engine);
  if (ads) (void)ads->LoadInterstitialAd();
}

void DeckManager::StartNewGame() {
  auto& engine = GetEngine();
  BeginNewGameGeneration(engine);
  StartGameSequence(engine, NewGameDealer());
}

void DeckManager::StartNewRound() {
  StartGameSequence(GetEngine(), NewRoundDealer());
}

plat::Task DeckManager::NewGameDealer() {
  auto& engine = GetEngine();
  PlayerPrefs prefs(engine.Store());
  auto& settings = model::Settings(engine);
  auto& trick = Trick(engine);
  if (auto* general = plat::FindInstance<presentation::GeneralGameSettings>(engine)) {
    if (general->newGamePopup && general->newGamePopup->ActiveInHierarchy())
      general->StartSequence(general->NewGamePopupToggleIE(0));
  }
  NewGameClearList();
  trick.gameState = model::GameState::New;
  settings.gameMode = model::GameModeFromText(prefs.GetGameType());
  settings.chosenScore = prefs.GetGameLenght();
  {
    // The unfinished-game check and the game count are one event of the statistics: they reach
    // the store together or not at all.
    plat::StoreTransaction event(engine.Store());
    if (auto* stats = plat::FindInstance<profile::GameStatsManager>(engine))
      stats->WinStreakCheck();
    auto& stats = profile::Stats(engine);
    stats.gameCount = profile::CountAfter(stats.gameCount, 1);
    prefs.SetGameCount(stats.gameCount);
  }
  Turn(engine).turnPath = model::TurnPathFromText(prefs.GetGameFlow());
  if (auto* theme = plat::FindInstance<presentation::ThemeManager>(engine)) theme->PickRoomTheme();
  // Nothing of the game before may run into this one or hold the bots back.
  if (auto* smile = plat::FindInstance<presentation::SmileManager>(engine)) smile->NewGame();
  if (auto* effect = plat::FindInstance<presentation::SpadesBrokenManager>(engine))
    effect->NewGame();
  if (auto* info = plat::FindInstance<presentation::InGamePlayerInfo>(engine))
    info->SetPlayerInformation();
  co_await Wait{0.2};

  DeleteAllCards();
  peers::RemoveAllNils(engine);
  plat::InstanceOf<TurnManager>(engine).KillTurnIndicators();
  peers::ClearGameScores(engine);
  peers::NewGameScoreboard(engine);
  peers::DisableAllIndicatorsInstantly(engine);
  gameLogic_->ClearAllTurnList();
  trick.endTurnCount = 0;
  PickingStartingPlayer();
  co_await Wait{0.5};

  plat::InstanceOf<DealManager>(engine).DealDeck();
  trick.gameState = model::GameState::Playing;
  co_await Wait{0.5};

  StartGameSequence(engine, StartAction());
  prefs.SetLastGame("started");
}

plat::Task DeckManager::NewRoundDealer() {
  auto& engine = GetEngine();
  auto& trick = Trick(engine);
  co_await Wait{0.2};

  DeleteAllCards();
  peers::RemoveAllNils(engine);
  plat::InstanceOf<TurnManager>(engine).KillTurnIndicators();
  peers::ClearRoundScores(engine);
  peers::NewGameScoreboard(engine);
  peers::DisableAllIndicatorsInstantly(engine);
  peers::DisableSuccessIndicators(engine);
  gameLogic_->ClearAllTurnList();
  trick.endTurnCount = 0;
  if (auto* goals = plat::FindInstance<progress::GoalsManager>(engine)) goals->CheckNewGoals();
  co_await Wait{0.5};

  plat::InstanceOf<DealManager>(engine).DealDeck();
  co_await Wait{0.5};

  StartGameSequence(engine, StartAction());
}

plat::Task DeckManager::StartAction() {
  auto& engine = GetEngine();
  co_await Wait{0.2};
  peers::BiddingStart(engine);
  co_await Wait{0.3};
  plat::InstanceOf<TurnManager>(engine).PlayerTurnControl();
}

plat::Task DeckManager::FirstTurnStart() {
  co_await Wait{0.6};
  StartGameSequence(GetEngine(), RegularTurnStart());
}

plat::Task DeckManager::RegularTurnStart() {
  auto& engine = GetEngine();
  co_await Wait{0.2};
  if (Turn(engine).playerTurn != 0)
    plat::InstanceOf<BotManager>(engine).BotPlay();
  else
    PlayerTurnSetup();
}

void DeckManager::PickingStartingPlayer() {
  auto& rng = GetEngine().Rng();
  auto& turn = Turn(GetEngine());
  if (rng.Range(0, 100) < 50)
    turn.playerTurn = 0;
  else
    turn.playerTurn = rng.Range(0, 4);
}

void DeckManager::StartRelaxGame() {
  model::Settings(GetEngine()).gameDiff = model::Difficulty::Relax;
  StartNewGame();
}

void DeckManager::StartCompetativeGame() {
  model::Settings(GetEngine()).gameDiff = model::Difficulty::Competative;
  StartNewGame();
}

void DeckManager::GeneralClearList() {
  auto& engine = GetEngine();
  if (auto* deal = plat::FindInstance<DealManager>(engine)) deal->State().deck.clear();
  if (auto* a = plat::FindInstance<AlignmentManager>(engine)) {
    a->listOfDiamonds.clear();
    a->listOfClubs.clear();
    a->listOfSpades.clear();
    a->listOfHearts.clear();
  }
  auto& h = Hands(engine);
  h.playerACards.clear();
  h.playerBCards.clear();
  h.playerCCards.clear();
  h.playerDCards.clear();
  h.playerACardList.clear();
  h.playerBCardList.clear();
  h.playerCCardList.clear();
  h.playerDCardList.clear();
  auto& t = Trick(engine);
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
  auto& t = Trick(GetEngine());
  t.endTurnCount = 0;
  model::Progress(GetEngine()) = {};
  t.gameState = model::GameState::Playing;
}

void DeckManager::GenerateCards() {
  if (Hands(GetEngine()).playerACardList.empty()) return;
  DealPlayersCards();
  alignmentManager_->AlignTheCards();
}

void DeckManager::DealPlayersCards() {
  auto& engine = GetEngine();
  auto& h = Hands(engine);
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
    e->SetOnTouch([e] {
      if (auto* card = e->GetComponent<Card>()) card->TouchCard(*e);
    });
    return e;
  };
  for (int i = 0; i < 13 && !h.playerACardList.empty(); ++i) {
    std::string code = h.playerACardList.front();
    plat::Element* e = make(code);
    h.playerACardList.erase(h.playerACardList.begin());
    h.playerACards.push_back(e);
    e->SetSprite("Images/Cards/" + style + "/" + code);
  }
  for (auto* list : {&h.playerBCards, &h.playerCCards, &h.playerDCards}) {
    for (int i = 0; i < 13; ++i) {
      plat::Element* e = make("UNCard");
      list->push_back(e);
      e->SetSprite(back);
    }
  }
}

void DeckManager::DeleteAllCards() {
  std::vector<plat::Element*> doomed;
  GetScene().Root()->ForEach([&](plat::Element& e) {
    if (&e != cards && !e.IsDestroyed() && e.GetComponent<Card>()) doomed.push_back(&e);
  });
  auto& tweens = GetEngine().Tweens();
  for (auto* e : doomed) {
    tweens.Kill(e);
    e->Destroy();
  }
}

void DeckManager::PlayerTurnSetup() {
  auto& engine = GetEngine();
  plat::InstanceOf<TurnManager>(engine).PlayerTurnControl();
  std::vector<model::Card> hand;
  for (auto* e : Hands(engine).playerACards)
    if (auto card = model::ParseCard(e->Name())) hand.push_back(*card);
  auto& t = Trick(engine);
  alignmentManager_->chosenTypes.clear();
  for (model::Suit s : model::PlayableSuits(hand, t.chosenSuit, t.spadesBroken))
    alignmentManager_->chosenTypes.emplace_back(1, model::LetterOf(s));
  alignmentManager_->AlignPlayerContainer();
}

void DeckManager::RemoveFromSuits(plat::Element* chosenCard) {
  auto* a = alignmentManager_;
  for (auto* list : {&a->listOfDiamonds, &a->listOfClubs, &a->listOfHearts, &a->listOfSpades}) {
    auto it = std::find(list->begin(), list->end(), chosenCard);
    if (it != list->end()) {
      list->erase(it);
      return;
    }
  }
}

void DeckManager::RemoveThrownCard(const std::string& chosenCard) {
  auto& h = Hands(GetEngine());
  for (auto* list : {&h.playerBCardList, &h.playerCCardList, &h.playerDCardList}) {
    auto it = std::find(list->begin(), list->end(), chosenCard);
    if (it != list->end()) {
      list->erase(it);
      return;
    }
  }
}

}  // namespace table
