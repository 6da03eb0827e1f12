/*
 * Builds the results side of the table under one canvas (scoreboard boxes, two table buttons and
 * four popups with their dimmers) and hands the elements to the managers that drive them.
 * BuildResultsElements runs the builders in a fixed order, because the buttons register with the
 * ScoreboardManager that the first builder ensures, and because a later sibling is drawn above an
 * earlier one. Control comes back through the button handlers, which capture the scene or a
 * manager and call it on a press. The popups start hidden, and the pieces placed on the canvas
 * also go into TableBinding for PlaceTable.
 */
#include "scenes/results_scene.h"

#include <array>
#include <string>

#include "model/game_settings.h"
#include "presentation/general_game_settings.h"
#include "presentation/new_game_popup.h"
#include "presentation/scene_kit.h"
#include "profile/game_stats_manager.h"
#include "profile/level_manager.h"
#include "scenes/bidding_scene.h"
#include "scenes/table_binding.h"
#include "scoring/end_game_manager.h"
#include "scoring/scoreboard_manager.h"
#include "scoring/turn_end_manager.h"
#include "table/deck_manager.h"

namespace scenes {

namespace {

using plat::Element;
using plat::Vec2;
using presentation::MakeElement;
using presentation::MakeText;
namespace n = results_names;

// Indexed by seat 0 to 3 and also by team 0 or 1. The letters go into element names such as
// PlayerCContainer and TeamBBox, so changing one changes the path an element is found by.
constexpr const char* kSeatLetters[] = {"A", "B", "C", "D"};
const plat::Color kGold = plat::Color::Rgb255(255, 214, 92);

// Finds the scene's manager of type T or adds one, so repeated calls give the same object.
// Handlers below keep references to it, so the manager has to live as long as their buttons.
template <class T>
T& ManagerOf(plat::Scene& scene) {
  if (T* m = scene.FindManager<T>()) return *m;
  return scene.AddManager<T>();
}

// A label becomes a child called Txt, lifted by 4 units. An empty label makes no child and leaves
// fontSize unused, which suits icon buttons and callers that make the text themselves to keep its
// pointer.
Element* MakeButton(Element* parent, const std::string& name, Vec2 position, Vec2 size,
                    const std::string& sprite, const std::string& label, float fontSize,
                    std::function<void()> onClick) {
  Element* b = MakeElement(parent, name, position, size, sprite);
  b->MakeButton(std::move(onClick));
  if (!label.empty()) MakeText(b, "Txt", {0, 4}, size, label, fontSize, true);
  return b;
}

// A full-screen dimmer behind a popup, hidden until the popup opens.
Element* MakeBlack(Element* canvas, const std::string& name) {
  // The popup has to be made after its dimmer: both are children of the canvas, and the later one
  // lies on top, out of reach of the touch handler set below.
  const Rect at = RectOf(Piece::PopupBlack, {});
  Element* black = MakeElement(canvas, name, at.centre, at.size, "Images/UI/Black");
  black->SetImageAlpha(0.7f);
  // The dimmer swallows taps so the table under an open popup cannot be played.
  black->SetOnTouch([] {});
  black->SetActive(false);
  return black;
}

// A bar: a frame with a filled image inside.
Element* MakeBar(Element* parent, const std::string& name, Vec2 position, Vec2 size) {
  Element* frame = MakeElement(parent, name + "Frame", position, size, "Images/UI/BarFrame");
  // The fill leaves a border of 4 on each side, so a 380 by 34 bar gets a 372 by 26 fill. Callers
  // receive this fill and not the frame; it lies one level deeper, as in LevelBarFrame/LevelBar.
  Element* fill = MakeElement(frame, name, {}, {size.x - 8, size.y - 8}, "Images/UI/BarFill");
  fill->SetFill(0);
  return fill;
}

// Adds a box and a tick for each team and a box with a total for each seat. A scoreboard already
// in the table is reused; otherwise a bare one is made and stored there, so the later steps find a
// container either way.
void BuildScoreboardParts(plat::Scene& scene, Element* canvas, TableBinding& table) {
  auto& board = ManagerOf<scoring::ScoreboardManager>(scene);
  const Vec2 screen = scene.GetEngine().ScreenSize();
  Element* container = table.scoreboard;
  if (!container) {
    // Without the bidding side (as some tests build the table) the scoreboard is a bare one.
    container = MakePiece(canvas, bidding_names::kScoreboard, Piece::Scoreboard, screen);
    table.scoreboard = container;
    board.teamAScoreTxt = MakeText(container, "TeamAScoreTxt", {-75, 0}, {140, 50}, "0", 40, true);
    board.teamBScoreTxt = MakeText(container, "TeamBScoreTxt", {75, 0}, {140, 50}, "0", 40, true);
    board.teamAPointTxt = MakeText(container, "TeamAPointTxt", {-75, -45}, {140, 40}, "0", 30);
    board.teamBPointTxt = MakeText(container, "TeamBPointTxt", {75, -45}, {140, 40}, "0", 30);
  }
  board.scoreboardContainer = container;
  // Each team has a box behind its texts, which pops when the team makes its bid. The texts stay
  // where the bidding side put them, so their paths under the scoreboard do not change.
  const char* boxSprite[] = {"Images/Table/TeamBoxBlue", "Images/Table/TeamBoxRed"};
  for (int team = 0; team < 2; ++team) {
    const std::string letter = kSeatLetters[team];
    float x = team == 0 ? -75.0f : 75.0f;
    Element* box =
        MakeElement(container, "Team" + letter + "Box", {x, 0}, {146, 146}, boxSprite[team]);
    // Moves the box from the end of the container's children to index 0 for team A and 1 for team
    // B, ahead of the texts and so drawn behind them. Without the move the boxes, made last, would
    // cover the scores.
    box->SetSiblingIndex(team);
    Element* tick =
        MakeElement(box, "Team" + letter + "Tick", {52, -45}, {44, 44}, "Images/Table/Tick");
    tick->SetActive(false);
    (team == 0 ? board.teamAContaiter : board.teamBContaiter) = box;
    (team == 0 ? board.teamATick : board.teamBTick) = tick;
  }
  // The solo seat boxes: one total per seat.
  for (int seat = 0; seat < 4; ++seat) {
    const std::string letter = kSeatLetters[seat];
    Element* box = MakePiece(canvas, std::string("Player") + letter + "Container",
                             SeatPiece(Piece::SoloBoxA, seat), screen, "Images/Table/SeatBox");
    MakeText(box, "Name", {-38, 0}, {64, 40}, seat == 0 ? "You" : letter, 22, true);
    board.playerTxt[seat] =
        MakeText(box, std::string("Player") + letter + "Txt", {30, 0}, {84, 50}, "0", 30, true);
    // Stored twice: the ScoreboardManager gets the box together with its total, and the table gets
    // it so that Placed can list it under this seat's SoloBoxA piece.
    board.playerContainer[seat] = box;
    table.playerContainerSolo[seat] = box;
    box->SetActive(false);
  }
  // Copied as it stands, so the goals button must be in the table before this call to reach the
  // manager; otherwise the field is null.
  board.goalsButton = table.goalsButton;
}

// One side of the end-of-round popup: avatars with nil marks, the round score, the total and
// the trophy.
struct SideParts {
  std::array<Element*, 2> avatar{}, nil{}, nilFail{};
  Element *turn = nullptr, *total = nullptr, *trophy = nullptr;
};

// Builds one panel, with two avatars for a team or one for a solo seat. SideParts has room for two
// of each part, so avatars must not exceed 2, and with one avatar the entries at index 1 stay
// null.
SideParts MakeSide(Element* parent, const std::string& name, Vec2 at, int avatars,
                   const std::string& title) {
  SideParts p;
  // Both layouts fit the 680 wide container: team panels of 300 at -170 and 170 reach from -320 to
  // 320, and four solo panels of 140, spaced 160 apart, reach from -310 to 310 with gaps of 20.
  const Vec2 size{avatars == 2 ? 300.0f : 140.0f, 270};
  Element* side = MakeElement(parent, name, at, size, "Images/UI/Panel");
  MakeText(side, "Title", {0, 108}, {size.x - 20, 36}, title, 26, true);
  for (int i = 0; i < avatars; ++i) {
    float x = avatars == 2 ? (i == 0 ? -70.0f : 70.0f) : 0.0f;
    Element* avatar = MakeElement(side, "Avatar" + std::to_string(i + 1), {x, 35}, {90, 90},
                                  "Images/Avatars/" + std::to_string(2 + i));
    Element* nil = MakeElement(avatar, "Nil", {36, -36}, {48, 48}, "Images/Table/NilMark");
    MakeText(nil, "Txt", {0, 0}, {48, 48}, "NIL", 14, true);
    // As a child of the nil mark, the fail mark shows only while the nil mark is active too, so a
    // failed nil needs both switched on.
    Element* fail = MakeElement(nil, "NilFail", {}, {48, 48}, "Images/Table/NilFail");
    nil->SetActive(false);
    fail->SetActive(false);
    p.avatar[i] = avatar;
    p.nil[i] = nil;
    p.nilFail[i] = fail;
  }
  p.turn = MakeText(side, "TurnScore", {0, -42}, {size.x - 20, 50}, "+0", 40, true);
  p.total = MakeText(side, "TotalScore", {0, -95}, {size.x - 20, 50}, "0", 34, true);
  // The leader's trophy sits on the top corner of its box, clear of the title and the header.
  p.trophy = MakeElement(side, "Trophy", {size.x / 2 - 8, size.y / 2 - 8}, {58, 58},
                         "Images/Victory/Trophy");
  p.trophy->SetActive(false);
  return p;
}

// Gathers the decoration in one group, so a single SetActive on MaterialsWon shows or hides it.
// EndGameManager receives the separate parts, TurnEndManager only the group.
void BuildVictory(plat::Scene& scene, Element* popup, scoring::TurnEndManager& end) {
  auto& effects = ManagerOf<scoring::EndGameManager>(scene);
  Element* won = MakeElement(popup, "MaterialsWon", {}, {10, 10});
  // Bg already exists when this runs, so index 0 puts the group ahead of it and the bursts are
  // drawn behind the popup's background instead of over it.
  won->SetSiblingIndex(0);
  effects.burstA = MakeElement(won, "BurstA", {0, 200}, {700, 700}, "Images/Victory/Burst");
  effects.burstB = MakeElement(won, "BurstB", {0, 200}, {560, 560}, "Images/Victory/Burst");
  effects.burstB->SetImageAlpha(0.6f);
  effects.pos1 = MakeElement(won, "Pos1", {-300, 260}, {10, 10});
  effects.pos2 = MakeElement(won, "Pos2", {300, 260}, {10, 10});
  effects.pos3 = MakeElement(won, "Pos3", {0, 330}, {10, 10});
  effects.firework = MakeElement(won, "Firework", {}, {220, 220}, "Images/Victory/Firework");
  // The firework has its own switch inside the group, so turning the group on does not show it
  // yet.
  effects.firework->SetActive(false);
  // The ornaments stand on the popup's top edge, in the room between it and the screen's top.
  effects.oliveCrown =
      MakeElement(won, "OliveCrown", {0, 305}, {210, 120}, "Images/Victory/OliveCrown");
  effects.trumpetLeft =
      MakeElement(won, "TrumpetLeft", {-205, 292}, {130, 86}, "Images/Victory/Trumpet");
  effects.trumpetRight =
      MakeElement(won, "TrumpetRight", {205, 292}, {130, 86}, "Images/Victory/Trumpet");
  // A scale of -1 in x mirrors the image, so one sprite serves both sides.
  effects.trumpetRight->SetLocalScale(plat::Vec2{-1, 1});
  effects.goldSpades =
      MakeElement(won, "GoldSpades", {0, 300}, {76, 76}, "Images/Victory/GoldSpade");
  won->SetActive(false);
  end.materialsWon = won;
}

// Builds both layouts at the same place in one popup, with the solo one hidden at first, and
// stores avatars and nil marks in TurnEndManager by seat number in either layout.
void BuildEndTurnPopup(plat::Scene& scene, Element* canvas) {
  auto& end = ManagerOf<scoring::TurnEndManager>(scene);
  end.endTurnBlack = MakeBlack(canvas, n::kEndTurnBlack);
  // At its resting scale of 1.4 the popup leaves room above it for the victory ornaments.
  const Rect at = RectOf(Piece::EndTurnPopup, {});
  Element* popup = MakeElement(canvas, n::kEndTurnPopup, at.centre, at.size);
  end.endTurnPopup = popup;
  // Has to be made before the header, panels and level bar, its siblings, or it would cover them.
  end.endTurnBg = MakeElement(popup, "Bg", {}, {720, 500}, "Images/PopupStable/GeneralPopup");
  BuildVictory(scene, popup, end);
  end.headerTxt = MakeText(popup, "HeaderTxt", {0, 212}, {600, 60}, "1. Round End", 40, true);
  end.titleIconContainer = MakeElement(popup, "TitleIcons", {0, 212}, {10, 10});
  end.topTitleIcon =
      MakeElement(end.titleIconContainer, "TopTitleIcon", {-250, 0}, {50, 50}, "Images/Goals/Star");
  end.downTitleIcon =
      MakeElement(end.titleIconContainer, "DownTitleIcon", {250, 0}, {50, 50}, "Images/Goals/Star");

  Element* team = MakeElement(popup, "TeamContainer", {0, 22}, {680, 280});
  SideParts a = MakeSide(team, "TeamA", {-170, 0}, 2, "Us");
  SideParts b = MakeSide(team, "TeamB", {170, 0}, 2, "Them");
  end.teamContainer = team;
  // Seats alternate between the teams, so avatar i of a team belongs to seat team + 2 * i: the
  // second avatar of TeamB is seat 1 + 2 = 3. The nil marks must follow the same mapping, or one
  // player's nil would show on another's avatar.
  end.teamAvatar[0] = a.avatar[0], end.teamAvatar[2] = a.avatar[1];
  end.teamAvatar[1] = b.avatar[0], end.teamAvatar[3] = b.avatar[1];
  end.teamNil[0] = a.nil[0], end.teamNilFail[0] = a.nilFail[0];
  end.teamNil[2] = a.nil[1], end.teamNilFail[2] = a.nilFail[1];
  end.teamNil[1] = b.nil[0], end.teamNilFail[1] = b.nilFail[0];
  end.teamNil[3] = b.nil[1], end.teamNilFail[3] = b.nilFail[1];
  end.teamATurnScore = a.turn, end.teamATotalScore = a.total, end.trophyA = a.trophy;
  end.teamBTurnScore = b.turn, end.teamBTotalScore = b.total, end.trophyB = b.trophy;
  // MakeSide gives both team panels avatars 2 and 3, so the sprites are set again by seat: seat n
  // shows avatar n + 1, as in the solo layout.
  end.teamAvatar[0]->SetSprite("Images/Avatars/1");
  end.teamAvatar[2]->SetSprite("Images/Avatars/3");
  end.teamAvatar[1]->SetSprite("Images/Avatars/2");
  end.teamAvatar[3]->SetSprite("Images/Avatars/4");

  Element* solo = MakeElement(popup, "SoloContainer", {0, 22}, {680, 280});
  for (int seat = 0; seat < 4; ++seat) {
    SideParts p = MakeSide(solo, std::string("Solo") + kSeatLetters[seat],
                           {-240.0f + 160 * seat, 0}, 1, seat == 0 ? "You" : kSeatLetters[seat]);
    p.avatar[0]->SetSprite("Images/Avatars/" + std::to_string(seat + 1));
    end.soloAvatar[seat] = p.avatar[0];
    end.soloNil[seat] = p.nil[0];
    end.soloNilFail[seat] = p.nilFail[0];
    end.soloTurnScore[seat] = p.turn;
    end.soloTotalScore[seat] = p.total;
    end.soloTrophy[seat] = p.trophy;
  }
  end.soloContainer = solo;
  solo->SetActive(false);

  MakeText(popup, "LevelTitle", {-250, -148}, {120, 30}, "Level", 22, true);
  end.levelBar = MakeBar(popup, "LevelBar", {0, -148}, {380, 34});
  end.currentResult = MakeText(popup, "CurrentResult", {0, -148}, {380, 34}, "0/100", 22, true);
  Element* next = MakeElement(popup, "NextLevel", {250, -148}, {56, 56}, "Images/UI/RoundButton");
  end.nextLevel = MakeText(next, "Txt", {0, 2}, {56, 56}, "1", 24, true);

  // The label is empty because the text is made below, where its pointer can be kept in
  // finalButtonTxt; a label here would add a second child called Txt.
  end.finalButton = MakeButton(
      popup, "FinalButton", {0, -205}, {300, 70}, "Images/UI/ButtonGreen", "", 32, [&scene, &end] {
        // A round that did not end the game is followed by the next
        // deal; the end of a game opens the new-game popup instead.
        if (end.FinalButtonPressed()) return;
        plat::Engine& engine = end.GetEngine();
        // Read before FinalButtonAction, so the choice between the next deal and the end of the
        // game rests on the state at the press, whatever the action changes.
        bool nextRound = model::Progress(engine).gameEnd == model::GameEnd::None;
        end.FinalButtonAction();
        if (!nextRound) return;
        // Looked up at the press and not while building, so the deck manager may join the scene
        // later. Without one the action has still run, but no round is dealt.
        if (auto* deck = scene.FindManager<table::DeckManager>()) deck->StartNewRound();
      });
  end.finalButtonTxt = MakeText(end.finalButton, "Txt", {0, 4}, {300, 70}, "Next Round", 32, true);
  popup->SetActive(false);
}

// The table's statistics button; made before the popups, so that their dimmers cover it.
Element* BuildStatsButton(plat::Scene& scene, Element* canvas) {
  auto& stats = ManagerOf<profile::GameStatsManager>(scene);
  const Rect at = RectOf(Piece::StatsButton, scene.GetEngine().ScreenSize());
  Element* button = MakeButton(canvas, n::kStatsButton, at.centre, at.size, "Images/UI/RoundButton",
                               "", 0, [&stats] { stats.StatisticToggle(); });
  MakeElement(button, "Icon", {0, 0}, {60, 60}, "Images/StatisticPopup/StatsButton");
  // Only looked up here, not added, so BuildScoreboardParts has to run first or the manager would
  // not learn of the button.
  if (auto* board = scene.FindManager<scoring::ScoreboardManager>()) board->statsButton = button;
  return button;
}

// The table's play button: it opens the new-game popup with its close button, so a game can be
// given up for a new one at any time. It stands left of the goals button, at the top right.
Element* BuildPlayButton(plat::Scene& scene, Element* canvas) {
  // Without GeneralGameSettings there is no popup to open, so no button is made. The null ends up
  // in table.playButton, an entry that PlaceTable skips.
  auto* general = scene.FindManager<presentation::GeneralGameSettings>();
  if (!general) return nullptr;
  const Rect at = RectOf(Piece::PlayButton, scene.GetEngine().ScreenSize());
  Element* button = MakeButton(canvas, n::kPlayButton, at.centre, at.size, "Images/UI/RoundButton",
                               "", 0, [general] { presentation::NewGamePopupToggle(*general); });
  MakeElement(button, "Icon", {4, 0}, {56, 56}, "Images/NewGame/PlayButton");
  if (auto* board = scene.FindManager<scoring::ScoreboardManager>()) board->playButton = button;
  return button;
}

// Gives GameStatsManager the elements that show figures, with starting texts and empty bars. The
// close button and the table's button call the same StatisticToggle, so that one method has to
// serve both opening and closing.
void BuildStatsPopup(plat::Scene& scene, Element* canvas) {
  auto& stats = ManagerOf<profile::GameStatsManager>(scene);
  stats.statsBlack = MakeBlack(canvas, n::kStatsBlack);
  const Rect at = RectOf(Piece::StatsPopup, {});
  Element* popup =
      MakeElement(canvas, n::kStatsPopup, at.centre, at.size, "Images/PopupStable/GeneralPopup");
  stats.statsPopup = popup;
  stats.popupIcon =
      MakeElement(popup, "PopupIcon", {0, 280}, {110, 110}, "Images/StatisticPopup/Icon");
  MakeText(popup, "Title", {0, 215}, {500, 50}, "Statistics", 38, true);
  MakeButton(popup, "CloseButton", {295, 255}, {64, 64}, "Images/UI/CloseButton", "", 0,
             [&stats] { stats.StatisticToggle(); });
  Element* mid = MakeElement(popup, "MidContent", {}, {600, 440});
  stats.midContent = mid;
  stats.playerAvatar =
      MakeElement(mid, "PlayerAvatar", {-210, 120}, {120, 120}, "Images/Avatars/1");

  // Writes the bar's fill and its text through the reference parameters straight into the
  // manager's fields. The label is centred 30 above the bar: Bid Rate at y = 80 has its label at
  // 110, which leaves 10 units below the Win Rate bar at 150.
  auto row = [&](const std::string& label, float y, Element*& bar, Element*& text) {
    MakeText(mid, label + "Label", {80, y + 30}, {300, 30}, label, 22, true)
        ->SetTextAlign(plat::TextAlign::Left);
    bar = MakeBar(mid, label + "Bar", {80, y}, {300, 30});
    text = MakeText(mid, label + "Txt", {80, y}, {300, 30}, "%0", 20, true);
  };
  row("Win Rate", 150, stats.winRate, stats.winRateTxt);
  row("Bid Rate", 80, stats.bidRate, stats.bidRateTxt);

  // Returns only the value text, since the label stays as it is. For Score at y = -10 the label is
  // centred at 12 and the value at -20.
  auto cell = [&](const std::string& label, Vec2 at) {
    MakeText(mid, label + "Label", {at.x, at.y + 22}, {180, 28}, label, 20);
    return MakeText(mid, label + "Value", {at.x, at.y - 10}, {180, 40}, "0", 30, true);
  };
  stats.scoreResult = cell("Score", {-190, -10});
  stats.gamePlayed = cell("Games", {0, -10});
  stats.bidGiven = cell("Bids", {190, -10});
  stats.nilCountTxt = cell("Nil", {-190, -90});

  Element* current =
      MakeElement(mid, "CurrentLevel", {-10, -90}, {56, 56}, "Images/UI/RoundButton");
  stats.currentLevelTxt = MakeText(current, "Txt", {0, 2}, {56, 56}, "0", 24, true);
  stats.levelBar = MakeBar(mid, "LevelBar", {110, -90}, {180, 30});
  stats.currentResult = MakeText(mid, "CurrentResult", {110, -90}, {180, 30}, "0/100", 18, true);
  Element* next = MakeElement(mid, "NextLevel", {230, -90}, {56, 56}, "Images/UI/RoundButton");
  stats.nextLevelTxt = MakeText(next, "Txt", {0, 2}, {56, 56}, "1", 24, true);

  MakeText(mid, "LastMatchesLabel", {0, -150}, {400, 30}, "Last Matches", 22, true);
  // Appends five slots from left to right, Match1 at x = -200 to Match5 at 200. The array must be
  // empty beforehand, or these slots would start at a later index.
  for (int k = 0; k < 5; ++k)
    stats.lastMatchesArray.push_back(MakeElement(mid, "Match" + std::to_string(k + 1),
                                                 {-200.0f + 100 * k, -200}, {70, 70},
                                                 "Images/StatisticPopup/MatchEmpty"));
  stats.statsBlack->SetActive(false);
  popup->SetActive(false);
}

// Creation order is drawing order here: burst, background, confetti, ribbon, crown, badge, texts.
// A new element has to be inserted at the depth where it should lie.
void BuildLevelPopup(plat::Scene& scene, Element* canvas) {
  auto& level = ManagerOf<profile::LevelManager>(scene);
  level.levelBlack = MakeBlack(canvas, n::kLevelBlack);
  const Rect at = RectOf(Piece::LevelPopup, {});
  Element* popup = MakeElement(canvas, n::kLevelPopup, at.centre, at.size);
  level.levelPopup = popup;
  // Lies behind the background but reaches up to y = 60 + 260 = 320, which is 80 above the panel's
  // top edge at 240, so its upper part stays visible.
  level.levelBurst = MakeElement(popup, "LevelBurst", {0, 60}, {520, 520}, "Images/Victory/Burst");
  level.levelUpBg = MakeElement(popup, "LevelUpBg", {}, {560, 480}, "Images/PopupStable/WonBg");
  level.confetti = MakeElement(popup, "Confetti", {0, 60}, {540, 420}, "Images/LevelUp/Confetti");
  // The confetti falls behind the ribbon and the level number, which stay readable.
  level.particleA = MakeElement(popup, "ParticleA", {0, 60}, {400, 300}, "Images/LevelUp/Confetti");
  level.particleA->SetImageAlpha(0.5f);
  level.ribbon = MakeElement(popup, "Ribbon", {0, 170}, {460, 110}, "Images/LevelUp/Ribbon");
  level.titleTxt = MakeText(level.ribbon, "TitleTxt", {0, 8}, {400, 60}, "Level Up!", 40, true);
  level.levelCrown = MakeElement(popup, "LevelCrown", {0, 290}, {160, 110}, "Images/LevelUp/Crown");
  Element* badge = MakeElement(popup, "LevelBadge", {0, 30}, {170, 170}, "Images/UI/RoundButton");
  level.levelTxt = MakeText(badge, "LevelTxt", {0, 4}, {170, 170}, "1", 90, true);
  level.levelSubTxt = MakeText(popup, "LevelSubTxt", {60, -90}, {80, 40}, "1", 30, true);
  level.titleSubTxt = MakeText(popup, "TitleSubTxt", {-40, -90}, {200, 40}, "Level", 30, true);
  level.titleSubTxt->SetTextColor(kGold);
  level.closeButton =
      MakeButton(popup, "CloseButton", {0, -175}, {260, 76}, "Images/UI/ButtonGreen", "Great!", 30,
                 [&level] { level.LevelPopupShut(); });
  popup->SetActive(false);
}

// Makes nothing when the scene has no GeneralGameSettings, since the pointers and handlers here
// depend on that manager. BuildPlayButton makes the same check, so the button and the popup exist
// together or not at all.
void BuildNewGamePopup(plat::Scene& scene, Element* canvas) {
  auto* general = scene.FindManager<presentation::GeneralGameSettings>();
  if (!general) return;
  general->newGameBlack = MakeBlack(canvas, n::kNewGameBlack);
  const Rect at = RectOf(Piece::NewGamePopup, {});
  Element* popup =
      MakeElement(canvas, n::kNewGamePopup, at.centre, at.size, "Images/PopupStable/GeneralPopup");
  general->newGamePopup = popup;
  general->newGameIcon =
      MakeElement(popup, "NewGameIcon", {0, 225}, {110, 110}, "Images/NewGame/Icon");
  general->gameTypeTitle =
      MakeText(popup, "GameTypeTitle", {0, 150}, {520, 50}, "Partner Game - 250", 36, true);
  Element* warning = MakeElement(popup, "WarningSection", {0, 85}, {520, 60});
  MakeText(warning, "Txt", {}, {520, 60}, "The unfinished game will be counted as a loss.", 22)
      ->SetTextColor(plat::Color::Rgb255(255, 84, 91));
  warning->SetActive(false);
  general->warningSection = warning;
  // Returns the handler for one start button. The inner lambda copies competitive, because the
  // parameter is gone by the time of a press; scene and general are not copied and must outlive
  // the buttons.
  auto start = [&scene, general](bool competitive) {
    return [&scene, general, competitive] {
      // The deck is checked first, so TakeNewGameStart is not called when no deck could start a
      // game. When it returns false, the press is dropped.
      auto* deck = scene.FindManager<table::DeckManager>();
      if (!deck || !presentation::TakeNewGameStart(*general)) return;
      if (competitive)
        deck->StartCompetativeGame();
      else
        deck->StartRelaxGame();
    };
  };
  MakeButton(popup, "RelaxButton", {-135, -60}, {240, 90}, "Images/UI/ButtonGreen", "Relax", 32,
             start(false));
  // The element name has to match results_names::kCompetativeButton, by which the button is found;
  // the label is spelled differently and may change freely.
  MakeButton(popup, "CompetativeButton", {135, -60}, {240, 90}, "Images/UI/Button", "Competitive",
             30, start(true));
  general->newCloseButton =
      MakeButton(popup, "CloseButton", {265, 185}, {64, 64}, "Images/UI/CloseButton", "", 0,
                 [general] { presentation::NewGamePopupToggle(*general); });
  popup->SetActive(false);
}

}  // namespace

// The scoreboard comes first because both table buttons look up its manager, then the buttons,
// then the popups that cover them. A second call on the same canvas would make the elements again
// under the same names.
void BuildResultsElements(plat::Scene& scene, Element* canvas, TableBinding& table) {
  BuildScoreboardParts(scene, canvas, table);
  table.statsButton = BuildStatsButton(scene, canvas);
  table.playButton = BuildPlayButton(scene, canvas);
  BuildEndTurnPopup(scene, canvas);
  BuildStatsPopup(scene, canvas);
  BuildNewGamePopup(scene, canvas);
  // The level-up popup comes last so that it shows above the end-of-round popup that raises it.
  BuildLevelPopup(scene, canvas);
  // The popup builders return nothing, so their elements are fetched by the names they were made
  // with. Without GeneralGameSettings no new-game popup was made to be found here.
  table.endTurnPopup = canvas->Find(n::kEndTurnPopup);
  table.statsPopup = canvas->Find(n::kStatsPopup);
  table.newGamePopup = canvas->Find(n::kNewGamePopup);
  table.levelPopup = canvas->Find(n::kLevelPopup);
}

}  // namespace scenes
