/*
 * Reads and writes the player's settings, counters and lists by passing each call straight to the
 * settings store under a fixed key. No value is cached, so two accessors over one store see each
 * other's writes at once. The setters store what they are given without checking its range or
 * spelling, and the getters hand it back raw. Only SetAppSession computes its new value from the
 * stored one, and RestartThemes writes a group of settings through the ordinary setters. The three
 * free functions at the end need no store: they turn raw appearance text into a value that can be
 * drawn.
 */
#include "model/player_prefs.h"

#include <charconv>
#include <limits>

std::string PlayerPrefs::GetPlayerName() const {
  return store_.GetString(PLAYER_NAME);
}
void PlayerPrefs::SetPlayerName(std::string_view value) {
  store_.SetString(PLAYER_NAME, value);
}

// Hands back the stored text even when it is no valid avatar number; ShownAvatar makes it
// drawable.
std::string PlayerPrefs::GetPlayerAvatar() const {
  return store_.GetString(PLAYER_AVATAR);
}
void PlayerPrefs::SetPlayerAvatar(std::string_view value) {
  store_.SetString(PLAYER_AVATAR, value);
}

// A caller that draws cards passes this raw text through ShownCardStyle first, since it may be
// outside the two known styles.
std::string PlayerPrefs::GetCardStyle() const {
  return store_.GetString(CARD_STYLE);
}
void PlayerPrefs::SetCardStyle(std::string_view value) {
  store_.SetString(CARD_STYLE, value);
}

std::string PlayerPrefs::GetGameBg() const {
  return store_.GetString(GAME_BG);
}
void PlayerPrefs::SetGameBg(std::string_view value) {
  store_.SetString(GAME_BG, value);
}

std::string PlayerPrefs::GetCardColor() const {
  return store_.GetString(CARD_COLOR);
}
void PlayerPrefs::SetCardColor(std::string_view value) {
  store_.SetString(CARD_COLOR, value);
}

// The spelling matters: TurnPathFromText takes only the exact text "clock" as clockwise and reads
// all other text as anticlockwise.
std::string PlayerPrefs::GetGameFlow() const {
  return store_.GetString(GAME_FLOW);
}
void PlayerPrefs::SetGameFlow(std::string_view value) {
  store_.SetString(GAME_FLOW, value);
}

std::int32_t PlayerPrefs::GetDeckLine() const {
  return store_.GetInt(DECK_LINE);
}
void PlayerPrefs::SetDeckLine(std::int32_t value) {
  store_.SetInt(DECK_LINE, value);
}

std::int32_t PlayerPrefs::GetCardOrder() const {
  return store_.GetInt(CARD_ORDER);
}
void PlayerPrefs::SetCardOrder(std::int32_t value) {
  store_.SetInt(CARD_ORDER, value);
}

std::int32_t PlayerPrefs::GetGameVolume() const {
  return store_.GetInt(MASTER_VOLUME);
}
void PlayerPrefs::SetGameVolume(std::int32_t value) {
  store_.SetInt(MASTER_VOLUME, value);
}

std::int32_t PlayerPrefs::GetMercyRule() const {
  return store_.GetInt(MERCY_RULE);
}
void PlayerPrefs::SetMercyRule(std::int32_t value) {
  store_.SetInt(MERCY_RULE, value);
}

// The number is not checked here. LengthIndex makes it fit for the score tables: 1 stays 1, and a
// stored 7 or -2 counts as 0, the short game.
std::int32_t PlayerPrefs::GetGameLenght() const {
  return store_.GetInt(GAME_LENGHT);
}
void PlayerPrefs::SetGameLenght(std::int32_t value) {
  store_.SetInt(GAME_LENGHT, value);
}

// GameModeFromText reads this text, and whatever is not exactly "solo" becomes the team game.
std::string PlayerPrefs::GetGameType() const {
  return store_.GetString(GAME_TYPE);
}
void PlayerPrefs::SetGameType(std::string_view value) {
  store_.SetString(GAME_TYPE, value);
}

// The count has no setter that takes a value; SetAppSession is the one method here that changes
// it.
std::int32_t PlayerPrefs::GetAppSession() const {
  return store_.GetInt(APP_SESSION);
}

std::int32_t PlayerPrefs::GetSupport() const {
  return store_.GetInt(SUPPORT_US);
}
void PlayerPrefs::SetSupport(std::int32_t value) {
  store_.SetInt(SUPPORT_US, value);
}

std::int32_t PlayerPrefs::GetGameCount() const {
  return store_.GetInt(GAME_COUNT);
}
// Like the other counter setters below, this overwrites the total and does not add to it, so a
// caller that counts one more reads the old value first.
void PlayerPrefs::SetGameCount(std::int32_t value) {
  store_.SetInt(GAME_COUNT, value);
}

std::int32_t PlayerPrefs::GetWinCount() const {
  return store_.GetInt(WIN_GENERAL);
}
void PlayerPrefs::SetWinCount(std::int32_t value) {
  store_.SetInt(WIN_GENERAL, value);
}

// The key constants near here differ from the method names: this count lives under WIN_BID, the
// games won under WIN_GENERAL, and the tricks taken under BID_WIN_COUNT.
std::int32_t PlayerPrefs::GetWinRoundCount() const {
  return store_.GetInt(WIN_BID);
}
void PlayerPrefs::SetWinRoundCount(std::int32_t value) {
  store_.SetInt(WIN_BID, value);
}

std::int32_t PlayerPrefs::GetBidCount() const {
  return store_.GetInt(BID_COUNT);
}
void PlayerPrefs::SetBidCount(std::int32_t value) {
  store_.SetInt(BID_COUNT, value);
}

std::int32_t PlayerPrefs::GetBidWinCount() const {
  return store_.GetInt(BID_WIN_COUNT);
}
void PlayerPrefs::SetBidWinCount(std::int32_t value) {
  store_.SetInt(BID_WIN_COUNT, value);
}

std::int32_t PlayerPrefs::GetNilCount() const {
  return store_.GetInt(NIL_COUNT);
}
void PlayerPrefs::SetNilCount(std::int32_t value) {
  store_.SetInt(NIL_COUNT, value);
}

std::int32_t PlayerPrefs::GetGoalCount() const {
  return store_.GetInt(GOAL_COUNT);
}
void PlayerPrefs::SetGoalCount(std::int32_t value) {
  store_.SetInt(GOAL_COUNT, value);
}

std::int32_t PlayerPrefs::GetStarCount() const {
  return store_.GetInt(STAR_COUNT);
}
void PlayerPrefs::SetStarCount(std::int32_t value) {
  store_.SetInt(STAR_COUNT, value);
}

std::int32_t PlayerPrefs::GetScore() const {
  return store_.GetInt(PLAYER_SCORE);
}
void PlayerPrefs::SetScore(std::int32_t value) {
  store_.SetInt(PLAYER_SCORE, value);
}

std::int32_t PlayerPrefs::GetWinStreakCount() const {
  return store_.GetInt(WIN_STREAK);
}
void PlayerPrefs::SetWinStreakCount(std::int32_t value) {
  store_.SetInt(WIN_STREAK, value);
}

std::int32_t PlayerPrefs::GetPreWinStreak() const {
  return store_.GetInt(WIN_STREAK_PRE);
}
void PlayerPrefs::SetPreWinStreak(std::int32_t value) {
  store_.SetInt(WIN_STREAK_PRE, value);
}

std::string PlayerPrefs::GetLastGame() const {
  return store_.GetString(LAST_GAME);
}
void PlayerPrefs::SetLastGame(std::string_view value) {
  store_.SetString(LAST_GAME, value);
}

std::string PlayerPrefs::GetLastMatches() const {
  return store_.GetString(LAST_MATCHES);
}
// Replaces the whole text, so a caller adding a result must join it to the earlier ones itself;
// the goal and badge lists work the same way.
void PlayerPrefs::SetLastMatches(std::string_view value) {
  store_.SetString(LAST_MATCHES, value);
}

std::int32_t PlayerPrefs::GetPreviousLevel() const {
  return store_.GetInt(PREVIOUS_LEVEL);
}
void PlayerPrefs::SetPreviousLevel(std::int32_t value) {
  store_.SetInt(PREVIOUS_LEVEL, value);
}

std::int32_t PlayerPrefs::GetDailyWin() const {
  return store_.GetInt(DAILY_WIN);
}
void PlayerPrefs::SetDailyWin(std::int32_t value) {
  store_.SetInt(DAILY_WIN, value);
}

std::int32_t PlayerPrefs::GetDailyBidWin() const {
  return store_.GetInt(DAILY_BIDWIN);
}
void PlayerPrefs::SetDailyBidWin(std::int32_t value) {
  store_.SetInt(DAILY_BIDWIN, value);
}

std::int32_t PlayerPrefs::GetDailyNil() const {
  return store_.GetInt(DAILY_NIL);
}
void PlayerPrefs::SetDailyNil(std::int32_t value) {
  store_.SetInt(DAILY_NIL, value);
}

std::int32_t PlayerPrefs::GetDailyComplete() const {
  return store_.GetInt(DAILY_COMPLETE);
}
void PlayerPrefs::SetDailyComplete(std::int32_t value) {
  store_.SetInt(DAILY_COMPLETE, value);
}

std::string PlayerPrefs::GetGoalList() const {
  return store_.GetString(GOAL_LIST);
}
void PlayerPrefs::SetGoalList(std::string_view value) {
  store_.SetString(GOAL_LIST, value);
}

std::int32_t PlayerPrefs::GetGoalDay() const {
  return store_.GetInt(GOAL_DAY);
}
void PlayerPrefs::SetGoalDay(std::int32_t value) {
  store_.SetInt(GOAL_DAY, value);
}

std::string PlayerPrefs::GetGoalDate() const {
  return store_.GetString(GOAL_DATE);
}
void PlayerPrefs::SetGoalDate(std::string_view value) {
  store_.SetString(GOAL_DATE, value);
}

std::string PlayerPrefs::GetBadgeList() const {
  return store_.GetString(BADGE_LIST);
}
void PlayerPrefs::SetBadgeList(std::string_view value) {
  store_.SetString(BADGE_LIST, value);
}

void PlayerPrefs::SetAppSession() {
  // The count stops at the largest value rather than wrapping round. A count below 0 (written by
  // something else) is a start that has happened: it becomes 1, never counting up to the 0 of a
  // new install, whose first start would reset the player's name and settings.
  std::int32_t sessions = GetAppSession();
  // For example, -5 becomes 1 and 4 becomes 5, while the largest value stays put. The limit is
  // tested before the increment because overflowing a signed integer is undefined behaviour.
  if (sessions < 0)
    sessions = 1;
  else if (sessions < std::numeric_limits<std::int32_t>::max())
    ++sessions;
  store_.SetInt(APP_SESSION, sessions);
}

// Each setter commits on its own, so the ten values reach the store one after another and not as a
// single step.
void PlayerPrefs::RestartThemes() {
  SetCardStyle("New");
  SetGameBg("Green");
  SetCardColor("Blue");
  SetGameVolume(1);
  SetMercyRule(1);
  // Index 0 means an end score of 250 in a team game or 120 in a solo game, with a nil worth 50.
  SetGameLenght(0);
  SetGameFlow("clock");
  SetDeckLine(0);
  SetCardOrder(0);
  SetGameType("team");
}

// The comparison is exact, so "classic" in lower case is drawn as "New".
std::string ShownCardStyle(std::string_view stored) {
  return stored == "Classic" ? "Classic" : "New";
}

// "Blue" needs no test of its own because it is also the fallback.
std::string ShownCardColor(std::string_view stored) {
  return stored == "Red" || stored == "Black" ? std::string(stored) : "Blue";
}

// Accepts the text only if all of it is a plain number in range: "36" is kept, while "37", "07"
// and "12a" each give "1".
std::string ShownAvatar(std::string_view stored) {
  int n = 0;
  // A string_view need not end in a null character, so the parser is given an explicit end.
  const char* end = stored.data() + stored.size();
  auto [p, ec] = std::from_chars(stored.data(), end, n);
  // The parser stops at the first character that is no digit, so p == end rejects trailing text.
  // The emptiness test must stand before stored[0], which may not be read on empty text. A number
  // too large for int fails through ec.
  bool plain = ec == std::errc() && p == end && !stored.empty() && stored[0] != '0';
  // The parser accepts a minus sign, so "-3" gets this far and is turned away by the lower bound.
  return plain && n >= 1 && n <= 36 ? std::string(stored) : "1";
}
