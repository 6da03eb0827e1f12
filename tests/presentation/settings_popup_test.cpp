/*
 * Drives the settings popup as a player would, by pressing its elements and letting virtual time
 * pass, and compares what the rows show with what the preferences hold. The tests cover the option
 * rows, reset, the player name, sound, the avatar, the opening and closing motion, and data
 * deletion. Opening and closing share one toggle, so a test that opens the popup repeatedly has to
 * let it close completely in between. Later tests build the fixture as a local object and also
 * bring in the game scene or the avatar popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "presentation/alignment_popup.h"
#include "presentation/new_game_popup.h"
#include "presentation/popup_motion.h"
#include "profile/player_profile_manager.h"
#include "scenes/game_scene.h"
#include "tests/presentation/settings_fixture.h"

namespace {

using plat::Element;
using presentation::SettingsPopupView;

const std::string kIcons = "Images/BigSetting/Icons/";

// The fixture itself knows nothing of gtest, so plain tests further down can create it as a local
// variable.
class SettingsPopupTest : public ::testing::Test, public SettingsFixture {};

// Each row pressed once from a stored value: what is stored after, and what the row shows.
struct RowCase {
  const char* name;
  std::function<void(PlayerPrefs&)> store;
  // A pointer to member, because the table is written without an element at hand; V().*c.row turns
  // it into the actual row.
  Element* SettingsPopupView::*row;
  std::function<std::string(PlayerPrefs&)> stored;
  std::string after;
  const char* txt;   // the row's "Txt" after the press; null: not checked
  std::string icon;  // the row's "Icon" (or own picture for the card style)
};

TEST_F(SettingsPopupTest, EveryRowStoresItsNextValueAndShowsIt) {
  // All cases share one store, so their order counts. The length cases expect the partner scores
  // of 250 and 500 and therefore stand before the game type cases, the last of which leaves "solo"
  // behind; a length case after it would show 120 or 240 instead. Values such as "Odd", "Pink" or
  // 5 stand for entries outside the known set: the two colours keep such a value, while the other
  // rows step to a known one.
  const std::vector<RowCase> cases = {
      {"style New", [](PlayerPrefs& p) { p.SetCardStyle("New"); }, &SettingsPopupView::cardStyle,
       [](PlayerPrefs& p) { return p.GetCardStyle(); }, "Classic", nullptr, "ClassicCard"},
      {"style other", [](PlayerPrefs& p) { p.SetCardStyle("Odd"); }, &SettingsPopupView::cardStyle,
       [](PlayerPrefs& p) { return p.GetCardStyle(); }, "New", nullptr, "NewCard"},
      {"colour Black", [](PlayerPrefs& p) { p.SetCardColor("Black"); },
       &SettingsPopupView::cardColor, [](PlayerPrefs& p) { return p.GetCardColor(); }, "Blue",
       "Blue", "BlueBack"},
      {"colour other", [](PlayerPrefs& p) { p.SetCardColor("Pink"); },
       &SettingsPopupView::cardColor, [](PlayerPrefs& p) { return p.GetCardColor(); }, "Pink",
       "Pink", "BlueBack"},
      {"bg Red", [](PlayerPrefs& p) { p.SetGameBg("Red"); }, &SettingsPopupView::backgroundColor,
       [](PlayerPrefs& p) { return p.GetGameBg(); }, "Black", "Black", "BgBlack"},
      {"bg other", [](PlayerPrefs& p) { p.SetGameBg(""); }, &SettingsPopupView::backgroundColor,
       [](PlayerPrefs& p) { return p.GetGameBg(); }, "", nullptr, "BgGreen"},
      {"length 0", [](PlayerPrefs& p) { p.SetGameLenght(0); }, &SettingsPopupView::gameLenght,
       [](PlayerPrefs& p) { return std::to_string(p.GetGameLenght()); }, "1", "500 Points",
       "GameLength"},
      {"length 5", [](PlayerPrefs& p) { p.SetGameLenght(5); }, &SettingsPopupView::gameLenght,
       [](PlayerPrefs& p) { return std::to_string(p.GetGameLenght()); }, "0", "250 Points",
       "GameLength"},
      {"mercy 1", [](PlayerPrefs& p) { p.SetMercyRule(1); }, &SettingsPopupView::mercyRule,
       [](PlayerPrefs& p) { return std::to_string(p.GetMercyRule()); }, "0", nullptr, "TurnedOff"},
      {"mercy 0", [](PlayerPrefs& p) { p.SetMercyRule(0); }, &SettingsPopupView::mercyRule,
       [](PlayerPrefs& p) { return std::to_string(p.GetMercyRule()); }, "1", nullptr, "TurnedOn"},
      {"flow clock", [](PlayerPrefs& p) { p.SetGameFlow("clock"); }, &SettingsPopupView::gameFlow,
       [](PlayerPrefs& p) { return p.GetGameFlow(); }, "anticlock", "Anticlockwise",
       "AntiClockIcon"},
      {"flow other", [](PlayerPrefs& p) { p.SetGameFlow("x"); }, &SettingsPopupView::gameFlow,
       [](PlayerPrefs& p) { return p.GetGameFlow(); }, "clock", "Clockwise", "ClockIcon"},
      {"deck 0", [](PlayerPrefs& p) { p.SetDeckLine(0); }, &SettingsPopupView::deckLine,
       [](PlayerPrefs& p) { return std::to_string(p.GetDeckLine()); }, "1", "Two Lines",
       "TwoLines"},
      {"deck 3", [](PlayerPrefs& p) { p.SetDeckLine(3); }, &SettingsPopupView::deckLine,
       [](PlayerPrefs& p) { return std::to_string(p.GetDeckLine()); }, "0", "Single Line",
       "SingleLine"},
      {"order 1", [](PlayerPrefs& p) { p.SetCardOrder(1); }, &SettingsPopupView::cardOrder,
       [](PlayerPrefs& p) { return std::to_string(p.GetCardOrder()); }, "0", "Low First",
       "LowFirst"},
      {"type team", [](PlayerPrefs& p) { p.SetGameType("team"); }, &SettingsPopupView::gameType,
       [](PlayerPrefs& p) { return p.GetGameType(); }, "solo", "Solo", "Solo"},
      {"type solo", [](PlayerPrefs& p) { p.SetGameType("solo"); }, &SettingsPopupView::gameType,
       [](PlayerPrefs& p) { return p.GetGameType(); }, "team", "Partner", "Partner"},
      {"type unset", [](PlayerPrefs& p) { p.SetGameType(""); }, &SettingsPopupView::gameType,
       [](PlayerPrefs& p) { return p.GetGameType(); }, "solo", "Solo", "Solo"},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs prefs = Prefs();
    c.store(prefs);
    // The value was written past the popup, so the rows are redrawn from the store before the
    // press. A press that leaves its value alone, as for "Pink", is then checked against a row
    // that shows this case and not the previous one.
    settings->SettingsContent();
    Element* row = V().*c.row;
    ASSERT_TRUE(row->Click());
    EXPECT_EQ(c.stored(prefs), c.after);
    if (c.txt) {
      EXPECT_EQ(Text(row, "Txt"), c.txt);
    }
    // The fixture's Sprite helper returns by value, so the conditional gives a temporary string,
    // which the const reference keeps alive until the end of the loop body.
    const std::string& picture = row == V().cardStyle ? row->Sprite() : Sprite(row, "Icon");
    EXPECT_EQ(picture, kIcons + c.icon);
  }
}

// The chosen score is an index whose points depend on the game type: 0 and 1 mean 250 and 500 for
// partners, 120 and 240 for solo. The test moves through all four combinations by pressing the
// length and the type in turn.
TEST_F(SettingsPopupTest, GameLengthSetsTheGameUnderWayAndFollowsTheGameType) {
  Prefs().SetGameType("team");
  Prefs().SetGameLenght(0);
  Open();
  V().gameLenght->Click();
  EXPECT_EQ(chosenScore, 1);
  EXPECT_EQ(Text(V().gameLenght, "Icon/Txt"), "500");
  EXPECT_EQ(Text(V().gameLenght, "Icon/Txt/Sub"), "500");
  // The game type switches to solo: the length row and the new-game title follow at once.
  V().gameType->Click();
  // Only the type changed. Index 1 stays, and its text goes from 500 to 240.
  EXPECT_EQ(Text(V().gameLenght, "Txt"), "240 Points");
  EXPECT_EQ(presentation::NewGameTitle(Prefs().GetGameType(), chosenScore), "Solo Game - 240");
  V().gameLenght->Click();
  EXPECT_EQ(chosenScore, 0);
  EXPECT_EQ(presentation::NewGameTitle(Prefs().GetGameType(), chosenScore), "Solo Game - 120");
  V().gameType->Click();
  // The index is 0 since the last length press, so going back to partners turns 120 into 250.
  EXPECT_EQ(presentation::NewGameTitle(Prefs().GetGameType(), chosenScore), "Partner Game - 250");
}

// The cancel button puts the options back to their defaults and does not close the popup. Each
// option starts from a value other than its default, so one that the reset forgot would fail its
// check; the profile values are set to be recognised afterwards.
TEST_F(SettingsPopupTest, ResetRestoresTheOptionsAndKeepsTheProfile) {
  PlayerPrefs p = Prefs();
  p.SetPlayerName("Anna");
  p.SetPlayerAvatar("12");
  p.SetCardStyle("Classic");
  p.SetGameBg("Red");
  p.SetCardColor("Black");
  p.SetGameVolume(0);
  p.SetMercyRule(0);
  p.SetGameLenght(1);
  p.SetGameFlow("anticlock");
  p.SetDeckLine(1);
  p.SetCardOrder(1);
  p.SetGameType("solo");
  p.SetWinCount(9);
  p.SetScore(1234);
  p.SetPreviousLevel(4);
  p.SetGoalList("A10,B2,C3");
  p.SetBadgeList("B1");
  Open();
  // The fixture starts this at 0, so the 1 shows that opening the popup loads the stored length
  // into the game under way. The reset then has to change both the stored and the running value.
  EXPECT_EQ(chosenScore, 1);
  V().cancel->Click();
  EXPECT_EQ(chosenScore, 0);
  EXPECT_EQ(p.GetCardStyle(), "New");
  EXPECT_EQ(p.GetGameBg(), "Green");
  EXPECT_EQ(p.GetCardColor(), "Blue");
  EXPECT_EQ(p.GetGameVolume(), 1);
  EXPECT_EQ(p.GetMercyRule(), 1);
  EXPECT_EQ(p.GetGameLenght(), 0);
  EXPECT_EQ(p.GetGameFlow(), "clock");
  EXPECT_EQ(p.GetDeckLine(), 0);
  EXPECT_EQ(p.GetCardOrder(), 0);
  EXPECT_EQ(p.GetGameType(), "team");
  EXPECT_EQ(p.GetPlayerName(), "Anna");
  EXPECT_EQ(p.GetPlayerAvatar(), "12");
  EXPECT_EQ(p.GetWinCount(), 9);
  EXPECT_EQ(p.GetScore(), 1234);
  EXPECT_EQ(p.GetPreviousLevel(), 4);
  EXPECT_EQ(p.GetGoalList(), "A10,B2,C3");
  EXPECT_EQ(p.GetBadgeList(), "B1");
  // The rows show the defaults and the popup stays open.
  EXPECT_EQ(Text(V().gameFlow, "Txt"), "Clockwise");
  // This text needs two defaults at once, length 0 and type team; with solo left in place it would
  // read 120 Points.
  EXPECT_EQ(Text(V().gameLenght, "Txt"), "250 Points");
  EXPECT_EQ(Sprite(V().soundButton, "Icon"), kIcons + "SoundOn");
  EXPECT_EQ(V().cardStyle->Sprite(), kIcons + "NewCard");
  // Two seconds are far more than a closing takes, so a popup still open with no closing counted
  // was never told to close.
  Pass(2);
  EXPECT_TRUE(settings->IsOpen());
  EXPECT_EQ(closings, 0);
}

// A name is kept if at least four characters remain once the spaces around it are gone, and it is
// cut at sixteen. Characters count, not bytes: "Zoë" takes four bytes but is three characters long
// and is refused, while "Zoë!" passes. "  Bob  " shrinks to three and is refused, "  Kim Lee  "
// keeps its inner space, and the 21 letters from a to u end at p.
TEST_F(SettingsPopupTest, TheTypedNameIsStoredOnApplyOnlyWhenItIsKept) {
  struct Case {
    std::string typed;
    std::string stored;  // "Player Name" afterwards, starting from "Anna"
  };
  const std::vector<Case> cases = {
      {"Bob", "Anna"},
      {"Anna", "Anna"},
      {"Bobby", "Bobby"},
      {"Zoë", "Anna"},
      {"Zoë!", "Zoë!"},
      {"日本語名", "日本語名"},
      {"abcdefghijklmnopqrstu", "abcdefghijklmnop"},
      {"    ", "Anna"},
      {"  Bob  ", "Anna"},
      {"  Kim Lee  ", "Kim Lee"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Prefs().SetPlayerName("Anna");
    // The profile has its own copy of the name beside the stored one. Both start as "Anna" so that
    // both can be checked after Apply.
    PlayerProfileManager::Fields(engine).playerName = "Anna";
    Open();
    EXPECT_EQ(Text(V().playerName, "NameInput/Area/Placeholder"), "Anna");
    ASSERT_TRUE(V().playerName->Find("NameInput")->Click());
    EXPECT_TRUE(plat::TextEntry(engine).Active());
    // An empty piece and a lone byte that is not valid UTF-8 must add nothing. If the byte counted
    // as a character, "Bob" would reach four and be stored.
    for (const char* piece : {"", "\xff"})
      Type(piece);
    // Typed one character at a time, as a keyboard sends it.
    std::string rest = c.typed;
    // Cuts off one UTF-8 character per round. The bytes after the first one have 10 as their top
    // bits, so n grows while the mask gives 0x80: "ë" is C3 AB and goes out as two bytes, "日" as
    // three. Sending single bytes would hand the field broken characters.
    while (!rest.empty()) {
      std::size_t n = 1;
      while (n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80)
        ++n;
      Type(rest.substr(0, n));
      rest.erase(0, n);
    }
    V().apply->Click();
    EXPECT_EQ(Prefs().GetPlayerName(), c.stored);
    EXPECT_EQ(PlayerProfileManager::Fields(engine).playerName, c.stored);
    // Apply also ends the text entry, even when the name is refused.
    EXPECT_FALSE(plat::TextEntry(engine).Active());
    // The next round opens with a toggle, so this one has to be fully closed first.
    Pass(1.5);
    EXPECT_FALSE(presentation::Showing(V().settingPopup));
  }
}

// Enter stores the name like Apply but leaves the popup open. Backspace has to take both bytes of
// "ë" at once, giving "Zo"; removing one byte would leave half a character in the field.
TEST_F(SettingsPopupTest, EnterCommitsAndDeletionRemovesWholeCharacters) {
  Prefs().SetPlayerName("You");
  Open();
  V().playerName->Find("NameInput")->Click();
  Type("Zoë");
  EXPECT_EQ(Text(V().playerName, "NameInput/Area/Txt"), "Zoë");
  // The hint shows only while the field is empty.
  EXPECT_FALSE(V().playerName->Find("NameInput/Area/Placeholder")->ActiveSelf());
  Press(plat::TextKey::Backspace);
  EXPECT_EQ(Text(V().playerName, "NameInput/Area/Txt"), "Zo");
  // Two characters arrive in one piece here, unlike the single ones a keyboard sends, and both
  // must be taken.
  Type("ë!");
  Press(plat::TextKey::Enter);
  EXPECT_EQ(Prefs().GetPlayerName(), "Zoë!");
  EXPECT_FALSE(plat::TextEntry(engine).Active());
  // Enter keeps the popup open; the field shows the new name as its hint.
  EXPECT_TRUE(settings->IsOpen());
  EXPECT_EQ(Text(V().playerName, "NameInput/Area/Placeholder"), "Zoë!");
}

// Any stored volume but 0 counts as on. From 7 the picture is SoundOn and the press stores 0, as
// it does from 1; only 0 steps to 1. The picture must be right at opening, before anything is
// pressed.
TEST_F(SettingsPopupTest, SoundButtonShowsTheStoredStateWhenItOpens) {
  for (int stored : {0, 1, 7}) {
    SCOPED_TRACE(stored);
    Prefs().SetGameVolume(stored);
    Open();
    std::string expected = kIcons + (stored != 0 ? "SoundOn" : "SoundOff");
    EXPECT_EQ(Sprite(V().soundButton, "Icon"), expected);
    V().soundButton->Click();
    EXPECT_EQ(Prefs().GetGameVolume(), stored != 0 ? 0 : 1);
    EXPECT_EQ(Sprite(V().soundButton, "Icon"), kIcons + (stored != 0 ? "SoundOff" : "SoundOn"));
    // Closes the popup again, since the next round's opening is the same toggle.
    settings->SettingsToggle();
    Pass(1.2);
  }
}

// Follows one opening through time: the content starts 1000 units off and is in place by 0.35 s,
// the popup has grown from 0 to 1.5 by 0.65 s, and the icon has settled at 1 by 1.65 s.
TEST_F(SettingsPopupTest, OpeningBouncesAndSlidesTheContentIntoView) {
  Element* mid = V().settingsMidContent;
  // Read before the toggle, which moves the content away at once.
  plat::Vec2 rest = mid->LocalPosition();
  settings->SettingsToggle();
  EXPECT_TRUE(V().settingBlack->ActiveSelf());
  EXPECT_FLOAT_EQ(V().settingPopup->LocalScale().x, 0);
  EXPECT_FLOAT_EQ(mid->LocalPosition().y, rest.y - 1000);
  EXPECT_EQ(V().settingTitle->Text(), "Settings");
  // Somewhere in the middle of the slide; the two strict bounds leave its exact curve free.
  Pass(0.15);
  EXPECT_GT(mid->LocalPosition().y, rest.y - 1000);
  EXPECT_LT(mid->LocalPosition().y, rest.y);
  Pass(0.2);
  EXPECT_FLOAT_EQ(mid->LocalPosition().y, rest.y);
  Pass(0.3);
  EXPECT_NEAR(V().settingPopup->LocalScale().x, 1.5f, 1e-4);
  Pass(1);
  EXPECT_FLOAT_EQ(V().settingIcon->LocalScale().x, 1);
}

// The shrink ends between 0.3 s and 0.5 s after the toggle. Until then the popup stays active,
// though IsOpen is already false, and the peer hears of the closing only once it is hidden.
TEST_F(SettingsPopupTest, ClosingHidesAfterTheShrinkAndThenTellsThePeers) {
  Open();
  settings->SettingsToggle();
  EXPECT_FALSE(settings->IsOpen());
  Pass(0.3);
  EXPECT_TRUE(V().settingPopup->ActiveSelf());
  EXPECT_EQ(closings, 0);
  Pass(0.2);
  EXPECT_FALSE(V().settingPopup->ActiveSelf());
  EXPECT_FALSE(V().settingBlack->ActiveSelf());
  EXPECT_EQ(closings, 1);
}

TEST_F(SettingsPopupTest, APressWhileClosingOpensItAgain) {
  Open();
  settings->SettingsToggle();
  // Still inside the shrink, so the hiding and the message to the peer are both pending.
  Pass(0.25);
  settings->SettingsToggle();
  Pass(1.2);
  EXPECT_TRUE(settings->IsOpen());
  EXPECT_NEAR(V().settingPopup->LocalScale().x, 1.5f, 1e-4);
  // The second press must cancel what the first had pending. If the old closing ran on, the popup
  // would vanish or this count would be 1 by now.
  EXPECT_EQ(closings, 0);
  // Apply acts once: a second press while it closes does not reopen the popup.
  V().apply->Click();
  V().apply->Click();
  Pass(1.2);
  EXPECT_FALSE(V().settingPopup->ActiveSelf());
  // A plain toggle for each press would have closed the popup and opened it again, leaving it
  // visible here.
  EXPECT_EQ(closings, 1);
}

// Valid avatars run from 1 to 36, and 36 steps to 1. Any other value counts as 1: "37" is shown as
// "1" and a press gives "2".
TEST_F(SettingsPopupTest, AvatarIsShownCheckedAndSteppedThroughTheCycle) {
  struct Case {
    std::string stored, shown, stepped;
  };
  const std::vector<Case> cases = {
      {"5", "5", "6"},  {"36", "36", "1"}, {"37", "1", "2"}, {"0", "1", "2"},
      {"-4", "1", "2"}, {"abc", "1", "2"}, {"", "1", "2"},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Prefs().SetPlayerAvatar(c.stored);
    settings->SettingsContent();
    // Refreshing does more than draw: it writes the corrected avatar back to the store.
    EXPECT_EQ(Prefs().GetPlayerAvatar(), c.shown);
    EXPECT_EQ(V().playerAvatar->Sprite(), "Images/Avatars/" + c.shown);
    // The refresh has just replaced the bad value, so it is stored again to make the press itself
    // deal with it.
    Prefs().SetPlayerAvatar(c.stored);
    V().playerAvatar->Click();
    EXPECT_EQ(Prefs().GetPlayerAvatar(), c.stepped);
    EXPECT_EQ(V().playerAvatar->Sprite(), "Images/Avatars/" + c.stepped);
  }
}

TEST_F(SettingsPopupTest, PrivacyPolicyOpensTheOneAddressInTheBrowser) {
  Open();
  V().privacyPolicy->Click();
  // An assertion rather than an expectation, because the next line indexes the list.
  ASSERT_EQ(engine.Platform().OpenedUrls().size(), 1u);
  EXPECT_EQ(engine.Platform().OpenedUrls()[0], presentation::kPrivacyPolicyUrl);
  EXPECT_EQ(Text(V().privacyPolicy, "Txt"), "Privacy Policy");
}

// Pressing delete only opens a question. Answering No closes that question alone: the stored data
// and the settings popup behind it stay as they are.
TEST_F(SettingsPopupTest, DeleteDataAsksAndNoKeepsEverything) {
  Prefs().SetPlayerName("Anna");
  Prefs().SetWinCount(3);
  Open();
  V().deleteData->Click();
  // Gives the question time to appear before it is read.
  Pass(0.7);
  EXPECT_TRUE(presentation::Showing(V().deletePopup));
  EXPECT_EQ(V().deleteTxt->Text(), "Delete all your statistics, goals, badges and settings?");
  EXPECT_EQ(Text(V().deleteYes, "Txt"), "Yes");
  EXPECT_EQ(Text(V().deleteNo, "Txt"), "No");
  V().deleteNo->Click();
  Pass(1);
  EXPECT_FALSE(presentation::Showing(V().deletePopup));
  EXPECT_EQ(Prefs().GetPlayerName(), "Anna");
  EXPECT_EQ(Prefs().GetWinCount(), 3);
  EXPECT_TRUE(settings->IsOpen());
}

}  // namespace

namespace {

// Wipes the data of a player in the middle of a game. The popup hangs on the fixture's canvas and
// not on the scene, so it lives through the reload that its Yes button causes.
TEST(DeleteData, YesRemovesEveryKeyAndTheTableStartsAsOnAFirstStart) {
  SettingsFixture f;
  // The scene has to be known under this name before it can be loaded, here and again after the
  // deletion.
  f.engine.RegisterScene("Game", scenes::BuildGameScene);
  PlayerPrefs p = f.Prefs();
  p.SetAppSession();
  // Both values are stored before the scene loads, so the table starts as for somebody who has
  // played before.
  p.SetGameCount(7);
  f.engine.LoadScene("Game");
  f.Pass(3);
  p.SetPlayerName("Anna");
  p.SetWinCount(4);
  p.SetBadgeList("B1,B2");
  p.SetGoalList("A10,B2,C3");
  p.SetPreviousLevel(3);
  // Makes sure a game is really under way; otherwise the deletion of "Last Game" below would prove
  // nothing.
  ASSERT_EQ(p.GetLastGame(), "started");

  f.Open();
  f.V().deleteData->Click();
  f.Pass(0.7);
  // No time passes between this press and the checks after it, so the wipe and the restart both
  // have to happen within the click.
  ASSERT_TRUE(f.V().deleteYes->Click());
  // The table was loaded again and has started as on a new install.
  ASSERT_EQ(f.engine.CurrentScene()->Name(), "Game");
  for (const char* key :
       {"Win Count", "Badge List", "Last Game", "Previous Level", "Game Count", "Last Matches"})
    EXPECT_FALSE(f.engine.Store().HasKey(key)) << key;
  // The daily goals are drawn anew by the fresh start.
  EXPECT_NE(p.GetGoalList(), "A10,B2,C3");
  EXPECT_EQ(p.GetAppSession(), 1);
  EXPECT_EQ(p.GetPlayerName(), "You");
  EXPECT_EQ(p.GetPlayerAvatar(), "1");
  EXPECT_EQ(p.GetGameType(), "team");
  // The layout popup is looked for only after the new table has had a second to show it.
  f.Pass(1);
  plat::Element* layout =
      f.engine.CurrentScene()->Root()->Find(presentation::alignment_names::kAlignmentPopup);
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(layout->ActiveInHierarchy());
  // No cards are dealt before the first layout choice.
  EXPECT_EQ(p.GetGameCount(), 0);
}

}  // namespace

namespace {

// The typed name is a draft kept in the field, apart from the store. A refresh from the avatar
// popup and a reset through cancel both leave it alone; closing without Apply drops it.
TEST(SettingsName, TypedTextSurvivesARefreshButNotAReopening) {
  SettingsFixture f;
  f.Prefs().SetPlayerName("You");
  f.Open();
  f.V().playerName->Find("NameInput")->Click();
  f.Type("Anna");
  // The avatar popup opens and closes meanwhile, which refreshes the settings.
  f.V().avatarButton->Click();
  f.Pass(1.2);
  f.elements.avatars.applyPress->Click();
  f.Pass(1);
  EXPECT_EQ(f.Text(f.V().playerName, "NameInput/Area/Txt"), "Anna");
  f.V().cancel->Click();
  EXPECT_EQ(f.Text(f.V().playerName, "NameInput/Area/Txt"), "Anna");
  // Closed without Apply, the name is not stored, and the field is empty when it opens again.
  f.settings->SettingsToggle();
  f.Pass(1);
  // The draft was four characters long and would have been accepted, so only the missing Apply
  // keeps it out of the store.
  EXPECT_EQ(f.Prefs().GetPlayerName(), "You");
  f.Open();
  EXPECT_EQ(f.Text(f.V().playerName, "NameInput/Area/Txt"), "");
  EXPECT_TRUE(f.V().playerName->Find("NameInput/Area/Placeholder")->ActiveSelf());
}

}  // namespace

namespace {

// A popup must be visible one frame after its press, already larger than its starting scale of 0,
// and must mark the engine as needing a redraw.
TEST(SettingsFirstFrame, BothPopupsShowOnTheFirstFrameAfterTheirPress) {
  SettingsFixture f;
  f.engine.Frame();
  // Clears the flag set by building the canvas, so that a dirty engine below is due to the press.
  f.engine.ClearDirty();
  f.settings->SettingsToggle();
  f.engine.Frame();
  EXPECT_TRUE(f.V().settingPopup->ActiveInHierarchy());
  EXPECT_GT(f.V().settingPopup->LocalScale().x, 0);
  EXPECT_EQ(f.V().settingTitle->Text(), "Settings");
  EXPECT_TRUE(f.engine.Dirty());
  f.Pass(1.2);
  // Cleared once more, or the flag left by the settings popup would satisfy the last check.
  f.engine.ClearDirty();
  f.avatars->AvatarPopupToggle();
  f.engine.Frame();
  EXPECT_TRUE(f.elements.avatars.avatarPopup->ActiveInHierarchy());
  EXPECT_GT(f.elements.avatars.avatarPopup->LocalScale().x, 0);
  // The tiles inside have to be there on that frame too, not just the frame around them.
  EXPECT_TRUE(f.avatars->Tiles()[0].avatarImg->ActiveInHierarchy());
  EXPECT_TRUE(f.engine.Dirty());
}

}  // namespace
