/*
 * Builds the Lobby's elements in code and runs them through LobbyManager. BuildLobbyScene creates
 * the manager first, then fills its element pointers and binds the buttons to its methods. The two
 * switches follow one path: a tap writes the next value to the settings store, and a Show method
 * reads the store back to draw it, so the picture follows what was saved. The two mode buttons put
 * their difficulty into the model settings and load the "Game" scene.
 */
#include "presentation/lobby_scene.h"

#include <algorithm>
#include <string>

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "presentation/scene_kit.h"
#include "presentation/settings_rules.h"

namespace presentation {

namespace {

using plat::Element;
using plat::Vec2;

const std::string kLobby = "Images/Lobby/";
// How far the knob's centre lies from the middle of the switch. The knob is 195 wide, so at 97 its
// outer edge reaches 194.5, just inside the 390-wide track's half of 195.
constexpr float kKnobTravel = 97;
const plat::Color kDim = plat::Color::Rgb255(150, 170, 190);

// The empty click handler makes the element a button at once; the caller puts the real action in
// with SetOnClick. The label child must keep the name "Txt", because BuildLobbyScene finds it by
// that name.
Element* MakeModeButton(Element* canvas, const char* name, Vec2 at, const char* sprite,
                        const char* icon, const char* label) {
  Element* b = MakeElement(canvas, name, at, {480, 180}, kLobby + sprite);
  b->MakeButton({});
  MakeElement(b, "Icon", {-160, 0}, {110, 110}, kLobby + icon);
  MakeText(b, "Txt", {50, 4}, {300, 80}, label, 48, true);
  return b;
}

}  // namespace

LobbyManager::~LobbyManager() = default;

// Replaces the sample texts and pictures given by BuildLobbyScene with the stored ones. Each
// element is tested first, so one that was never set is skipped. The knob is placed without a
// tween, as nothing has been switched yet.
void LobbyManager::Start() {
  PlayerPrefs prefs(GetEngine().Store());
  if (playerAvatar) playerAvatar->SetSprite(AvatarPicture(ShownAvatar(prefs.GetPlayerAvatar())));
  // A store without a name yet (the Lobby opened before any table) shows the first-start name.
  std::string name = prefs.GetPlayerName();
  if (playerName) playerName->SetText(name.empty() ? "You" : name);
  if (playerLevel) playerLevel->SetText("Level " + std::to_string(prefs.GetPreviousLevel()));
  // A last game that still reads "started" is the unfinished one the warning speaks of.
  if (warningSection) warningSection->SetActive(prefs.GetLastGame() == "started");
  ShowGameType(false);
  ShowSound();
}

// The new type must be stored before ShowGameType runs, because that reads it from the store and
// takes no value from here.
void LobbyManager::GameTypeSwitch() {
  PlayerPrefs prefs(GetEngine().Store());
  prefs.SetGameType(NextGameType(prefs.GetGameType()));
  ShowGameType(true);
}

void LobbyManager::SoundToggle() {
  PlayerPrefs prefs(GetEngine().Store());
  prefs.SetGameVolume(NextVolumeMenu(prefs.GetGameVolume()));
  ShowSound();
}

void LobbyManager::RelaxButton() {
  Leave(model::Difficulty::Relax);
}

void LobbyManager::CompetitiveButton() {
  Leave(model::Difficulty::Competative);
}

// The first press wins. Once leaving_ is set, a second tap on either mode button can neither
// change the difficulty nor ask for the scene again. Nothing here clears the flag, so it holds for
// the manager's lifetime.
void LobbyManager::Leave(model::Difficulty difficulty) {
  if (leaving_) return;
  leaving_ = true;
  model::Settings(GetEngine()).gameDiff = difficulty;
  GetEngine().LoadScene("Game");
}

// Only the exact text "solo" counts as solo; any other stored value, an empty one included, shows
// as Partner. Solo lights the right label and puts the knob at +97, Partner lights the left one
// and puts it at -97.
void LobbyManager::ShowGameType(bool animate) {
  bool solo = PlayerPrefs(GetEngine().Store()).GetGameType() == "solo";
  if (partnerLabel) partnerLabel->SetTextColor(solo ? kDim : plat::kWhite);
  if (soloLabel) soloLabel->SetTextColor(solo ? plat::kWhite : kDim);
  if (!typeKnob) return;
  Vec2 to{solo ? kKnobTravel : -kKnobTravel, 0};
  auto& tweens = GetEngine().Tweens();
  // A slide still running from an earlier tap has to end first, or it would go on moving the knob
  // against the new target, whether that is tweened or set directly.
  tweens.Kill(typeKnob);
  if (animate)
    tweens.MoveLocal(typeKnob, to, 0.2f);
  else
    typeKnob->SetLocalPosition(to);
  GetEngine().MarkDirty();
}

void LobbyManager::ShowSound() {
  if (soundButton)
    soundButton->SetSprite(MenuSoundIcon(PlayerPrefs(GetEngine().Store()).GetGameVolume()));
}

void BuildLobbyScene(plat::Scene& scene) {
  Element* canvas = scene.Root();
  // The click handlers below capture this reference, so the manager has to exist before the
  // buttons are bound and stay alive as long as they can be tapped.
  auto& lobby = scene.AddManager<LobbyManager>();

  Element* background = MakeElement(canvas, "Background", {}, {1920, 1080}, kLobby + "Background");
  MakeElement(canvas, "Logo", {0, 380}, {360, 288}, "Images/Launch/Logo");

  Element* plate =
      MakeElement(canvas, "ProfilePlate", {0, 150}, {600, 180}, kLobby + "ProfilePlate");
  lobby.playerAvatar = MakeElement(plate, "Avatar", {-200, 0}, {136, 136}, AvatarPicture("1"));
  lobby.playerName = MakeText(plate, "Name", {80, 30}, {330, 56}, "You", 44, true);
  lobby.playerName->SetTextAlign(plat::TextAlign::Left);
  MakeElement(plate, "LevelStar", {-78, -38}, {44, 44}, kLobby + "LevelStar");
  lobby.playerLevel = MakeText(plate, "Level", {100, -38}, {300, 44}, "Level 0", 32, true);
  lobby.playerLevel->SetTextAlign(plat::TextAlign::Left);

  lobby.typeSwitch =
      MakeElement(canvas, "GameTypeSwitch", {0, -20}, {390, 82}, kLobby + "SwitchTrack");
  lobby.typeSwitch->MakeButton([&lobby] { lobby.GameTypeSwitch(); });
  lobby.typeKnob =
      MakeElement(lobby.typeSwitch, "Knob", {-kKnobTravel, 0}, {195, 72}, kLobby + "SwitchKnob");
  lobby.partnerLabel =
      MakeText(lobby.typeSwitch, "Partner", {-kKnobTravel, 2}, {190, 50}, "Partner", 30, true);
  lobby.soloLabel =
      MakeText(lobby.typeSwitch, "Solo", {kKnobTravel, 2}, {190, 50}, "Solo", 30, true);

  Element* warning =
      MakeElement(canvas, "WarningSection", {0, -125}, {960, 100}, kLobby + "Warning");
  MakeText(warning, "Txt", {45, 0}, {830, 60}, kUnfinishedGameWarning, 28, true);
  // Hidden until Start has read from the store whether a game was left unfinished.
  warning->SetActive(false);
  lobby.warningSection = warning;

  lobby.relaxButton =
      MakeModeButton(canvas, "RelaxButton", {-260, -310}, "RelaxButton", "RelaxIcon", "Relax");
  lobby.relaxButton->SetOnClick([&lobby] { lobby.RelaxButton(); });
  lobby.competitiveButton = MakeModeButton(canvas, "CompetitiveButton", {260, -310},
                                           "CompetitiveButton", "CompetitiveIcon", "Competitive");
  // Brings this longer label down from the 48 that MakeModeButton gives, within the same 300-wide
  // text box.
  lobby.competitiveButton->Find("Txt")->SetTextSize(40);
  lobby.competitiveButton->SetOnClick([&lobby] { lobby.CompetitiveButton(); });

  lobby.soundButton =
      MakeElement(canvas, "SoundButton", {}, {110, 110}, "Images/SmallSetting/SmallSettingSoundOn");
  lobby.soundButton->MakeButton([&lobby] { lobby.SoundToggle(); });

  // Everything but the background and the sound switch sits in the middle 4:3 part, which every
  // landscape screen shows whole; those two follow the screen's edges.
  auto layout = [background, sound = lobby.soundButton](Vec2 screen) {
    // Never less than 720, half the width of the 4:3 part. A 1920 by 1080 screen gives 960 and
    // puts the sound switch at (870, 450); a width below 1440 keeps it at x 630.
    float halfW = std::max(screen.x, 1440.0f) / 2;
    // The background keeps its shape and covers the whole screen.
    float cover = std::max({1.0f, screen.x / 1920.0f, screen.y / 1080.0f});
    // On a 2400 by 1080 screen cover is 1.25, so the picture becomes 2400 by 1350 and its top and
    // bottom run past the screen. The 1.0 keeps it from shrinking below its own size.
    background->SetSize({1920 * cover, 1080 * cover});
    sound->SetLocalPosition({halfW - 90, std::max(screen.y, 1080.0f) / 2 - 90});
  };
  // Gives the background and the sound switch their first places; until this call the switch sits
  // at the centre where it was created. Later changes come through the resize callback.
  layout(scene.GetEngine().ScreenSize());
  scene.OnResize(layout);
}

}  // namespace presentation
