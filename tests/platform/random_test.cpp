/*
 * Checks the scripted random source, which answers draws from a prepared list and records the
 * first departure from it, and checks that an engine can be switched to such a source and back. A
 * test using it makes its draws first and then asks Finished(), which is true only if the script
 * was followed to its end without a fault.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"

namespace {

using plat::ScriptedRandom;

TEST(ScriptedRandom, GivesTheScriptedDrawsInOrder) {
  // Each draw gives the low end, the high end and the answer. The high end is excluded, as the
  // table of faults below shows by refusing 3 from Range(0, 3).
  ScriptedRandom random({{0, 100, 49}, {0, 3, 2}, {1, 3, 1}});
  EXPECT_EQ(random.Range(0, 100), 49);
  EXPECT_FALSE(random.Finished());
  EXPECT_EQ(random.Range(0, 3), 2);
  EXPECT_EQ(random.Range(1, 3), 1);
  EXPECT_TRUE(random.Finished()) << random.Fault();
  EXPECT_EQ(random.Fault(), "");
}

TEST(ScriptedRandom, AnEmptyRangeGivesItsLowEnd) {
  // With equal ends there is no value below the high end, so the low end itself is accepted as an
  // exception.
  ScriptedRandom random({{4, 4, 4}});
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_TRUE(random.Finished()) << random.Fault();
}

struct FaultCase {
  const char* name;
  std::vector<ScriptedRandom::Draw> script;
  // Makes the draws of the code under test.
  void (*draw)(plat::Random& random);
  const char* fault;
};

TEST(ScriptedRandom, ReportsEveryDrawOffTheScript) {
  const FaultCase cases[] = {
      {.name = "a different call",
       .script = {{0, 100, 5}},
       .draw = [](plat::Random& r) { r.Range(0, 4); },
       .fault = "draw 1 Range(0, 4) where the script has Range(0, 100)"},
      {.name = "a value the call cannot give",
       .script = {{0, 3, 3}},
       .draw = [](plat::Random& r) { r.Range(0, 3); },
       .fault = "draw 1 Range(0, 3) cannot give the scripted 3"},
      {.name = "a value below the range",
       .script = {{1, 3, 0}},
       .draw = [](plat::Random& r) { r.Range(1, 3); },
       .fault = "draw 1 Range(1, 3) cannot give the scripted 0"},
      {.name = "one draw too many",
       .script = {{0, 2, 1}},
       .draw =
           [](plat::Random& r) {
             r.Range(0, 2);
             r.Range(0, 2);
           },
       .fault = "draw 2 Range(0, 2) past the end of the script"},
      {.name = "a draw left unmade",
       .script = {{0, 2, 1}, {0, 2, 0}},
       .draw = [](plat::Random& r) { r.Range(0, 2); },
       .fault = "1 scripted draw(s) not made"},
      {.name = "a float draw",
       .script = {},
       .draw = [](plat::Random& r) { r.Value(); },
       .fault = "an unscripted Value()"},
      {.name = "a raw draw",
       .script = {},
       .draw = [](plat::Random& r) { r.Next(); },
       .fault = "an unscripted Next()"},
      {.name = "the first fault is the one kept",
       .script = {{0, 2, 1}},
       .draw =
           [](plat::Random& r) {
             r.Range(0, 9);
             r.Value();
           },
       .fault = "draw 1 Range(0, 9) where the script has Range(0, 2)"},
  };
  for (const FaultCase& c : cases) {
    // Adds the case's name to the failures in this pass of the loop, which share the same lines of
    // code.
    SCOPED_TRACE(c.name);
    ScriptedRandom random(c.script);
    c.draw(random);
    EXPECT_FALSE(random.Finished());
    EXPECT_EQ(random.Fault(), c.fault);
  }
}

TEST(ScriptedRandom, AnswersAFaultyCallWithinItsRange) {
  // The code under test runs on after a fault, so its answer must still be a valid draw.
  ScriptedRandom random({{0, 3, 7}});
  int value = random.Range(0, 3);
  EXPECT_GE(value, 0);
  EXPECT_LT(value, 3);
  int past = random.Range(10, 12);
  EXPECT_GE(past, 10);
  EXPECT_LT(past, 12);
}

TEST(EngineRandom, DrawsFromAHandedInSourceUntilReset) {
  plat::EngineConfig config;
  config.seed = 9;
  plat::Engine engine(std::move(config));
  // A second generator with the same seed tells what the engine's own first draw should be.
  plat::Random seeded(9);
  const int first = seeded.Range(0, 1000);

  ScriptedRandom script({{0, 1000, 321}});
  // The engine is handed a pointer, so the script has to stay alive until the engine is switched
  // back.
  engine.UseRandom(&script);
  EXPECT_EQ(engine.Rng().Range(0, 1000), 321);
  EXPECT_TRUE(script.Finished()) << script.Fault();

  // Back on the seeded generator, which the scripted draw did not advance.
  engine.UseRandom(nullptr);
  EXPECT_EQ(engine.Rng().Range(0, 1000), first);
}

}  // namespace
