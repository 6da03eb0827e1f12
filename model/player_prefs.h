#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store.h"

// The one gateway to the settings store: every stored key of the game, the form of its value and
// the reset of the appearance and rule settings. A key never written reads 0 or "", and every set
// is committed to the store before it returns.
//
// The accessor holds no state of its own, so any manager makes one where it needs it, as in
// `PlayerPrefs(GetEngine().Store()).GetCardStyle()`.
class PlayerPrefs {
 public:
  // An accessor over the given store, which must outlive it.
  explicit PlayerPrefs(plat::SettingsStore& store) : store_(store) {}

  // Settings: written on the first start; all but name and avatar are put back by RestartThemes.

  // The display name of the local player.
  std::string GetPlayerName() const;
  void SetPlayerName(std::string_view value);

  // The avatar number "1".."36" as text; its picture is "Images/Avatars/" + the value.
  std::string GetPlayerAvatar() const;
  void SetPlayerAvatar(std::string_view value);

  // The card face style: "New" or "Classic".
  std::string GetCardStyle() const;
  void SetCardStyle(std::string_view value);

  // The table colour: "Green", "Blue", "Red" or "Black".
  std::string GetGameBg() const;
  void SetGameBg(std::string_view value);

  // The card back colour: "Blue", "Red" or "Black".
  std::string GetCardColor() const;
  void SetCardColor(std::string_view value);

  // The turn path: "clock" or "anticlock".
  std::string GetGameFlow() const;
  void SetGameFlow(std::string_view value);

  // The hand layout: 0 a single line, 1 two lines.
  std::int32_t GetDeckLine() const;
  void SetDeckLine(std::int32_t value);

  // The hand sorting: 0 low cards first, 1 high cards first.
  std::int32_t GetCardOrder() const;
  void SetCardOrder(std::int32_t value);

  // The sound: 1 on, 0 off.
  std::int32_t GetGameVolume() const;
  void SetGameVolume(std::int32_t value);

  // The mercy rule: 1 on, 0 off.
  std::int32_t GetMercyRule() const;
  void SetMercyRule(std::int32_t value);

  // The game length: index 0 (short) or 1 (long) into the end-score tables.
  std::int32_t GetGameLenght() const;
  void SetGameLenght(std::int32_t value);

  // The game mode: "team" or "solo".
  std::string GetGameType() const;
  void SetGameType(std::string_view value);

  // Counters, records and lists: never written on the first start, so they read 0 or "" until
  // their owner first writes them.

  // The number of starts of the table scene so far; 0 means the very first start.
  std::int32_t GetAppSession() const;
  // Counts one more start of the table scene (the stored count plus one).
  void SetAppSession();

  // 1 once the in-app review has been shown successfully, else 0.
  std::int32_t GetSupport() const;
  void SetSupport(std::int32_t value);

  // The number of games started.
  std::int32_t GetGameCount() const;
  void SetGameCount(std::int32_t value);

  // The number of games won.
  std::int32_t GetWinCount() const;
  void SetWinCount(std::int32_t value);

  // The rounds in which the local player took at least the tricks bid.
  std::int32_t GetWinRoundCount() const;
  void SetWinRoundCount(std::int32_t value);

  // The bids placed by the local player.
  std::int32_t GetBidCount() const;
  void SetBidCount(std::int32_t value);

  // The tricks taken by the local player, all rounds together.
  std::int32_t GetBidWinCount() const;
  void SetBidWinCount(std::int32_t value);

  // The successful nil bids of the local player.
  std::int32_t GetNilCount() const;
  void SetNilCount(std::int32_t value);

  // The daily goals claimed.
  std::int32_t GetGoalCount() const;
  void SetGoalCount(std::int32_t value);

  // The stars earned.
  std::int32_t GetStarCount() const;
  void SetStarCount(std::int32_t value);

  // The total score of the player.
  std::int32_t GetScore() const;
  void SetScore(std::int32_t value);

  // The current win streak.
  std::int32_t GetWinStreakCount() const;
  void SetWinStreakCount(std::int32_t value);

  // Reserved: kept for the stored format, no rule of the game uses it.
  std::int32_t GetPreWinStreak() const;
  void SetPreWinStreak(std::int32_t value);

  // The state of the latest game: "" (none yet), "started" or "finished".
  std::string GetLastGame() const;
  void SetLastGame(std::string_view value);

  // The results of the latest games, "W" and "L" joined by ",".
  std::string GetLastMatches() const;
  void SetLastMatches(std::string_view value);

  // The player's current level (0 on a new install).
  std::int32_t GetPreviousLevel() const;
  void SetPreviousLevel(std::int32_t value);

  // The games won today.
  std::int32_t GetDailyWin() const;
  void SetDailyWin(std::int32_t value);

  // The tricks taken by the local player today.
  std::int32_t GetDailyBidWin() const;
  void SetDailyBidWin(std::int32_t value);

  // The successful nil bids today.
  std::int32_t GetDailyNil() const;
  void SetDailyNil(std::int32_t value);

  // The games finished today.
  std::int32_t GetDailyComplete() const;
  void SetDailyComplete(std::int32_t value);

  // The three daily goal states joined by ",".
  std::string GetGoalList() const;
  void SetGoalList(std::string_view value);

  // The day of the month (1..31) of the current daily goals; 0 before the first draw.
  std::int32_t GetGoalDay() const;
  void SetGoalDay(std::int32_t value);

  // The whole local date ("YYYY-MM-DD") on which the current daily goals were drawn, kept beside
  // the day of the month; "" before the first draw and in stores written before it was kept.
  std::string GetGoalDate() const;
  void SetGoalDate(std::string_view value);

  // The codes of the unlocked badges joined by ",".
  std::string GetBadgeList() const;
  void SetBadgeList(std::string_view value);

  // Puts the ten appearance and rule settings back to their first-start values, leaving the name,
  // the avatar, every counter, list and the level as they are.
  void RestartThemes();

 private:
  // The stored key names; they are the file format and must never change.
  static constexpr std::string_view PLAYER_NAME = "Player Name";
  static constexpr std::string_view PLAYER_AVATAR = "Player Avatar";
  static constexpr std::string_view CARD_STYLE = "Card Style";
  static constexpr std::string_view GAME_BG = "Game Bg";
  static constexpr std::string_view CARD_COLOR = "Card Color";
  static constexpr std::string_view GAME_FLOW = "Game Flow";
  static constexpr std::string_view DECK_LINE = "Deck Line";
  static constexpr std::string_view CARD_ORDER = "Card Order";
  static constexpr std::string_view MASTER_VOLUME = "Master Volume";
  static constexpr std::string_view MERCY_RULE = "Mercy Rule";
  static constexpr std::string_view GAME_LENGHT = "Game Lenght";
  static constexpr std::string_view GAME_TYPE = "Game Type";
  static constexpr std::string_view APP_SESSION = "App Session";
  static constexpr std::string_view SUPPORT_US = "Support Us";
  static constexpr std::string_view GAME_COUNT = "Game Count";
  static constexpr std::string_view WIN_GENERAL = "Win Count";
  static constexpr std::string_view WIN_BID = "Win Bid";
  static constexpr std::string_view BID_COUNT = "Bid Count";
  static constexpr std::string_view BID_WIN_COUNT = "Bid Win Count";
  static constexpr std::string_view NIL_COUNT = "Nil Count";
  static constexpr std::string_view GOAL_COUNT = "Goal Count";
  static constexpr std::string_view STAR_COUNT = "Star Count";
  static constexpr std::string_view PLAYER_SCORE = "Player Score";
  static constexpr std::string_view WIN_STREAK = "Win Streak";
  static constexpr std::string_view WIN_STREAK_PRE = "Win Streak Pre";
  static constexpr std::string_view LAST_GAME = "Last Game";
  static constexpr std::string_view LAST_MATCHES = "Last Matches";
  static constexpr std::string_view PREVIOUS_LEVEL = "Previous Level";
  static constexpr std::string_view DAILY_WIN = "Daily Win";
  static constexpr std::string_view DAILY_BIDWIN = "Daily BidWin";
  static constexpr std::string_view DAILY_NIL = "Daily Nil";
  static constexpr std::string_view DAILY_COMPLETE = "Daily Complete";
  static constexpr std::string_view GOAL_LIST = "Goal List";
  static constexpr std::string_view GOAL_DAY = "Goal Day";
  static constexpr std::string_view GOAL_DATE = "Goal Date";
  static constexpr std::string_view BADGE_LIST = "Badge List";

  plat::SettingsStore& store_;
};

// The appearance values as the screen draws them. A stored value outside its set (missing, or
// written by something else) is drawn as the first-start default, as the settings buttons
// already treat it, and stays stored until the player chooses another.
// "New" or "Classic"; else "New".
std::string ShownCardStyle(std::string_view stored);
// "Blue", "Red" or "Black"; else "Blue".
std::string ShownCardColor(std::string_view stored);
// "1".."36" (no sign, no leading zero); else "1".
std::string ShownAvatar(std::string_view stored);
