#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "platform/instance.h"
#include "scenes/game_scene.h"
#include "table/card.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/turn_manager.h"

namespace table::testing {

// The trick shade, seat A's "not playable now" shade and full colour.
inline constexpr float kShade = 169.0f / 255.0f;
inline constexpr float kDark = 129.0f / 255.0f;
inline constexpr float kFull = 1.0f;

// Whether an element's image is the grey `level` in each channel at full opacity.
inline ::testing::AssertionResult HasShade(const plat::Element* e, float level) {
  plat::Color c = e->ImageColor();
  auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
  if (near(c.r, level) && near(c.g, level) && near(c.b, level) && near(c.a, 1))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << e->Name() << " is (" << c.r * 255 << ", " << c.g * 255 << ", " << c.b * 255 << ", "
         << c.a << "), not grey " << level * 255;
}

// The real table scene on the first start (no game dealt by itself), with hands dealt by the
// test. The bots do not act unless a test lets them: "New" stops every bot turn that begins.
struct QuietTable {
  plat::Engine engine{plat::EngineConfig{.seed = 7,
                                         .screenSize = {1920, 1080},
                                         .assetRoot = {},
                                         .store = nullptr,
                                         .audio = nullptr,
                                         .host = nullptr}};

  explicit QuietTable(int cardOrder = 0) {
    engine.RegisterScene("Game", BuildGameScene);
    engine.LoadScene("Game");
    // Set after the scene's first start has written its defaults.
    PlayerPrefs(engine.Store()).SetCardOrder(cardOrder);
    Turn(engine).turnPath = model::TurnPath::Clock;
    Trick(engine).gameState = model::GameState::New;
  }

  // Deals the given codes, makes the card elements and lets the deal-in finish.
  void Deal(std::vector<std::string> a, std::vector<std::string> b = {},
            std::vector<std::string> c = {}, std::vector<std::string> d = {}) {
    plat::InstanceOf<DeckManager>(engine).GeneralClearList();
    auto& h = Hands(engine);
    h.playerACardList = std::move(a);
    h.playerBCardList = std::move(b);
    h.playerCCardList = std::move(c);
    h.playerDCardList = std::move(d);
    plat::InstanceOf<DeckManager>(engine).GenerateCards();
    engine.Advance(2.0);
  }

  // Seat A's card element of a code, or null.
  plat::Element* SeatACard(const std::string& code) {
    for (auto* e : Hands(engine).playerACards)
      if (e->Name() == code) return e;
    return nullptr;
  }

  std::vector<std::string> SeatANames() {
    std::vector<std::string> names;
    for (auto* e : Hands(engine).playerACards)
      names.push_back(e->Name());
    return names;
  }

  // The face-down elements of a bot seat.
  std::vector<plat::Element*>& BotCards(int seat) {
    auto& h = Hands(engine);
    return seat == 1 ? h.playerBCards : seat == 2 ? h.playerCCards : h.playerDCards;
  }

  static bool Touchable(const plat::Element* e) {
    auto* c = e->GetComponent<Card>();
    return c && c->touchable;
  }
};

}  // namespace table::testing
