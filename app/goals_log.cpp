/*
 * Puts handlers on the engine's shared goal observers that turn each notification into one JSON
 * object and pass it to `emit`. Each handler keeps its own copy of `emit`, so whatever that refers
 * to must live as long as events can fire.
 */
#include "app/goals_log.h"

#include "progress/goal_events.h"

namespace app {

void LogGoalEvents(plat::Engine& engine, std::function<void(const std::string&)> emit) {
  auto& observers = progress::GoalObservers(engine);
  auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
  observers.onGoalsDrawn = [emit, quoted](const std::string& date, const auto& goals) {
    std::string list;
    // The comma goes in only once the list has text: two goals give "a","b", none give [].
    for (const auto& g : goals)
      list += (list.empty() ? "" : ",") + quoted(g);
    emit("{\"event\":\"goals\",\"date\":" + quoted(date) + ",\"goals\":[" + list + "]}");
  };
  observers.onClaim = [emit, quoted](char slot, int reward, bool star) {
    // `std::string(1, slot)` makes a one-character text, so the slot is written as a letter and
    // not as its character code.
    emit("{\"event\":\"claim\",\"slot\":" + quoted(std::string(1, slot)) +
         ",\"reward\":" + std::to_string(reward) + ",\"star\":" + (star ? "true" : "false") + "}");
  };
  observers.onBadge = [emit, quoted](const std::string& code) {
    emit("{\"event\":\"badge\",\"code\":" + quoted(code) + "}");
  };
}

}  // namespace app
