#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "services/rating_dialog.h"
#include "services/review_controller.h"
#include "services/scripted_services.h"
#include "services/service_set.h"

namespace {

using services::ReviewController;
using services::ScriptedReviewService;

struct ReviewTable {
  plat::Engine engine;
  ScriptedReviewService* review = nullptr;
  int shownEvents = 0;

  ReviewTable(int gameCount, int support) {
    engine.Log().SetSink({});
    auto scripted = std::make_unique<ScriptedReviewService>(engine);
    review = scripted.get();
    services::Services(engine).review = std::move(scripted);
    services::Services(engine).onReview = [this](std::string_view) { ++shownEvents; };
    PlayerPrefs prefs(engine.Store());
    prefs.SetGameCount(gameCount);
    prefs.SetSupport(support);
    engine.RegisterScene("Game", [](plat::Scene& scene) { scene.AddManager<ReviewController>(); });
    engine.LoadScene("Game");
  }
  ReviewController& Controller() { return *engine.CurrentScene()->FindManager<ReviewController>(); }
  int Support() { return PlayerPrefs(engine.Store()).GetSupport(); }
  void Prompt() {
    Controller().StartReviewInAppPopup();
    engine.Advance(2);
  }
};

TEST(ReviewPrompt, AsksFromFourGamesOnAndStoresSupportOnlyWhenBothStepsSucceed) {
  struct Case {
    const char* name;
    int gameCount;
    int support;
    services::ReviewError requestError;
    services::ReviewError launchError;
    int requests;
    int launches;
    int supportAfter;
  };
  const Case cases[] = {
      {"three games", 3, 0, {}, {}, 0, 0, 0},
      {"four games", 4, 0, {}, {}, 1, 1, 1},
      {"many games", 40, 0, {}, {}, 1, 1, 1},
      {"already rated", 9, 1, {}, {}, 0, 0, 1},
      {"request fails", 4, 0, "service unavailable", {}, 1, 0, 0},
      {"launch fails", 4, 0, {}, "dialog refused", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReviewTable t(c.gameCount, c.support);
    t.review->requestError = c.requestError;
    t.review->launchError = c.launchError;
    t.Prompt();
    EXPECT_EQ(t.review->requests, c.requests);
    EXPECT_EQ(static_cast<int>(t.review->launchedTickets.size()), c.launches);
    EXPECT_EQ(t.shownEvents, c.launches);
    EXPECT_EQ(t.Support(), c.supportAfter);
    EXPECT_FALSE(t.Controller()._playReviewInfo.has_value());
  }
}

TEST(ReviewPrompt, WaitsHalfASecondAndLaunchesWithTheTicketOfItsRequest) {
  ReviewTable t(4, 0);
  t.Controller().StartReviewInAppPopup();
  t.engine.Advance(0.45);
  EXPECT_EQ(t.review->requests, 0);
  t.engine.Advance(0.1);
  EXPECT_EQ(t.review->requests, 1);
  t.engine.Advance(0.2);
  ASSERT_EQ(t.review->launchedTickets.size(), 1u);
  EXPECT_EQ(t.review->launchedTickets[0], "ticket-1");
}

TEST(ReviewPrompt, AFailedFlowAsksAgainLaterAndACompletedOneNeverAgain) {
  ReviewTable t(5, 0);
  t.review->launchError = "dialog refused";
  t.Prompt();
  EXPECT_EQ(t.Support(), 0);
  t.review->launchError.reset();
  t.Prompt();
  EXPECT_EQ(t.Support(), 1);
  t.Prompt();
  EXPECT_EQ(t.review->requests, 2);
}

struct DialogTable {
  plat::Engine engine;
  std::unique_ptr<services::RatingDialogService> dialog;
  explicit DialogTable(std::string address)
      : dialog(std::make_unique<services::RatingDialogService>(engine, std::move(address))) {
    engine.Log().SetSink({});
  }
};

TEST(RatingDialog, RequestingNeedsAStoreAddress) {
  for (const char* address : {"", "https://store.example/spades"}) {
    SCOPED_TRACE(address);
    DialogTable t(address);
    auto request = t.dialog->RequestReviewFlow();
    EXPECT_FALSE(request.Ready()) << "answers on a later frame";
    t.engine.Frame();
    ASSERT_TRUE(request.Ready());
    EXPECT_EQ(request.Get().error.has_value(), std::string(address).empty());
  }
}

TEST(RatingDialog, ShowsItsQuestionAndEndsOnEitherAnswerRateOpeningTheStore) {
  namespace names = services::rating_names;
  for (bool rate : {true, false}) {
    SCOPED_TRACE(rate ? "Rate" : "Not now");
    DialogTable t("https://store.example/spades");
    auto launch = t.dialog->LaunchReviewFlow({"rating-dialog"});
    plat::Element* dialog = t.engine.PersistentRoot()->Find(names::kRoot);
    ASSERT_NE(dialog, nullptr);
    plat::Element* panel = dialog->Find(names::kPanel);
    EXPECT_EQ(panel->Find(names::kTitle)->Text(), "Enjoying Spades?");
    EXPECT_EQ(panel->Find("Rate/Txt")->Text(), "Rate");
    EXPECT_EQ(panel->Find("NotNow/Txt")->Text(), "Not now");
    // Tapping the fourth star lights four of the five.
    ASSERT_TRUE(panel->Find("Star4")->Click());
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(panel->Find("Star" + std::to_string(i))->Sprite(),
                i <= 4 ? "Images/Review/StarOn" : "Images/Review/StarOff");
    EXPECT_FALSE(launch.Ready());
    ASSERT_TRUE(panel->Find(rate ? names::kRate : names::kNotNow)->Click());
    ASSERT_TRUE(launch.Ready());
    EXPECT_FALSE(launch.Get().has_value()) << "the flow ran, whatever the answer";
    t.engine.Frame();
    EXPECT_EQ(t.engine.PersistentRoot()->Find(names::kRoot), nullptr);
    EXPECT_EQ(t.engine.Platform().OpenedUrls(),
              rate ? std::vector<std::string>{"https://store.example/spades"}
                   : std::vector<std::string>{});
  }
}

TEST(RatingDialog, ThePromptRunsThroughTheDialogAndStoresSupport) {
  ReviewTable t(4, 0);
  services::Services(t.engine).review =
      std::make_unique<services::RatingDialogService>(t.engine, "https://store.example/spades");
  t.Controller().reviewManager = services::Services(t.engine).review.get();
  t.Controller().StartReviewInAppPopup();
  t.engine.Advance(1);
  plat::Element* dialog = t.engine.PersistentRoot()->Find(services::rating_names::kRoot);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(t.Support(), 0);
  ASSERT_TRUE(dialog->Find("Panel/NotNow")->Click());
  t.engine.Advance(0.1);
  EXPECT_EQ(t.Support(), 1);
}

}  // namespace
