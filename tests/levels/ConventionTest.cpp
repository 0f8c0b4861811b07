// The shared pieces of the level scripts: the pointer position, delays owned by the level content,
// angles, log texts, sound effects, the trick marker and the families' phrase tables.
#include <gtest/gtest.h>

#include "app/ContentCheck.h"
#include "core/LevelTrick.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "feedback/SfxPlayer.h"
#include "levels/common/LevelScript.h"
#include "support/LogCapture.h"
#include "support/ScratchContent.h"

using namespace engine;
using namespace game;

namespace {

// Calls the shared level helpers directly on small scenes, without any real level script. Where a
// helper wants a component as owner or caller, a Camera serves, since any component will do. Time
// moves only when a test steps the runner, so input and delays take effect at known frames. The
// later tests swap in a scratch content folder, and phrase tables written there are seen by
// lookups only after a reload.
void AddCamera(Vec3 at) {
  auto* cam = GameObject::Create("Main Camera");
  cam->AddComponent<Camera>();
  cam->transform().localPosition = at;
}

TEST(LevelConvention, PointerPositionIsTheFirstFingerInTheWorldOfTheMainCamera) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  AddCamera({1, 2, -10});
  // The screen is 1080 by 1920 with y going up and 192 pixels to a unit, so its centre is (540,
  // 960). With the camera at (1, 2) this finger is at (1 + 1, 2 - 0.5) = (2, 1.5).
  run.script.Press(0, 0, {540 + 192, 960 - 96});  // one unit right, half a unit down of the centre
  // A second finger far off in the corner, which must not affect the result.
  run.script.Press(0, 1, {0, 0});
  run.Step(1);
  Vec3 p = level::PointerPosition();
  EXPECT_NEAR(p.x, 2.f, 1e-4f);
  EXPECT_NEAR(p.y, 1.5f, 1e-4f);
  // The camera stands at z = -10, but the pointer is given on the z = 0 plane where the level's
  // objects lie.
  EXPECT_EQ(p.z, 0.f);
  // In viewport units the camera's place does not matter: a quarter across, three quarters up.
  run.script.Move(run.frameTime(), 0, {270, 1440});
  run.Step(1);
  Vec3 v = level::PointerViewportPosition();
  // 270 / 1080 = 0.25 and 1440 / 1920 = 0.75.
  EXPECT_NEAR(v.x, 0.25f, 1e-4f);
  EXPECT_NEAR(v.y, 0.75f, 1e-4f);
  EXPECT_EQ(v.z, 0.f);
}

TEST(LevelConvention, ADelayDoesNothingOnceItsLevelContentIsGone) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto* kept = GameObject::Create("Level1")->AddComponent<Camera>();
  auto* gone = GameObject::Create("Level2")->AddComponent<Camera>();
  int ran = 0;
  // The two delays add 1 and 10, so the sum tells which of them ran: 1 is the kept one alone, 11
  // would be both.
  level::Delay(kept, 0.5f, [&] { ran += 1; });
  level::Delay(gone, 0.5f, [&] { ran += 10; });
  // Destroyed while its delay is still waiting; the callback must be dropped, since in a level
  // script it would touch objects that no longer exist.
  GameObject::Destroy(gone->gameObject());
  run.StepSeconds(0.4f);
  EXPECT_EQ(ran, 0);
  run.StepSeconds(0.2f);
  EXPECT_EQ(ran, 1);
}

TEST(LevelConvention, StopDelaysDropsOnlyThatOwnersDelaysOfThatName) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto* a = GameObject::Create("A")->AddComponent<Camera>();
  auto* b = GameObject::Create("B")->AddComponent<Camera>();
  std::string ran;
  level::Delay(
      a, 0.2f, [&] { ran += "a-hide "; }, "hide");
  level::Delay(
      a, 0.3f, [&] { ran += "a-hide2 "; }, "hide");
  level::Delay(
      a, 0.2f, [&] { ran += "a-show "; }, "show");
  level::Delay(a, 0.2f, [&] { ran += "a-unnamed "; });
  level::Delay(
      b, 0.2f, [&] { ran += "b-hide "; }, "hide");
  // Drops both of a's delays named hide, including the one due later at 0.3 s. The delay of the
  // same name on b and a's other two stay.
  level::StopDelays(a, "hide");
  level::StopDelays(a, "");  // an empty name stops nothing
  run.StepSeconds(0.5f);
  // Delays due at the same moment run in the order they were set.
  EXPECT_EQ(ran, "a-show a-unnamed b-hide ");
}

TEST(LevelConvention, Angle360ReadsEveryTurnAsZeroToBelow360) {
  struct Case {
    float local, read;
  };
  // -450 plus two turns is 270. The last case is the awkward one: -1e-6 + 360 rounds to exactly
  // 360 in a float, which is outside the range and has to read as 0.
  const Case cases[] = {{0, 0}, {90, 90}, {-90, 270}, {450, 90}, {-450, 270}, {360, 0}, {-720, 0}, {-1e-6f, 0}};
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto* o = GameObject::Create("Sign");
  for (auto c : cases) {
    o->transform().localRotation = c.local;
    float a = level::Angle360(*o);
    EXPECT_NEAR(a, c.read, 1e-3f) << c.local;
    EXPECT_TRUE(a >= 0 && a < 360) << c.local << " reads " << a;
    // A remainder of a negative whole turn such as -720 can come out as -0, which passes a >= 0,
    // so the sign is checked on its own.
    EXPECT_FALSE(std::signbit(a)) << c.local;
  }
}

TEST(LevelConvention, LogTextsTakeThePlatformForms) {
  EXPECT_EQ(level::Text(true), "True");
  EXPECT_EQ(level::Text(false), "False");
  // A single float is written as short as it goes, without trailing zeros, while vector parts
  // below have two decimals each.
  EXPECT_EQ(level::Text(1.5f), "1.5");
  EXPECT_EQ(level::Text(2.f), "2");
  EXPECT_EQ(level::Text(0.1f), "0.1");
  EXPECT_EQ(level::Text(-0.25f), "-0.25");
  EXPECT_EQ(level::Text(Vec2{1, -2.5f}), "(1.00, -2.50)");
  EXPECT_EQ(level::Text(Vec3{0.126f, 3, 0}), "(0.13, 3.00, 0.00)");
}

TEST(LevelConvention, PlaySfxUsesTheLevelsPlayerAndToleratesALevelWithout) {
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  auto count = [] {
    int n = 0;
    // A playing sound shows up as a root object named SoundEffect in the active scene, so counting
    // those tells whether anything was played.
    for (auto& root : Engine::Get().scenes.GetActiveScene()->roots()) n += root->name == "SoundEffect";
    return n;
  };

  // The player on the level's root serves a script on a child.
  auto* level = GameObject::Create("Level7");
  level->AddComponent<SfxPlayer>()->sfxs = {{"meow", "Sounds/meow"}};
  auto* script = GameObject::Create("Script", &level->transform())->AddComponent<Camera>();
  level::PlaySfx(*script, "meow");
  EXPECT_EQ(count(), 1);

  // Without one: nothing plays, one line in the log however often it is asked, and again for the
  // next level placed.
  testing_support::LogCapture log;
  auto* bare = GameObject::Create("Level8");
  auto* s1 = GameObject::Create("Script", &bare->transform())->AddComponent<Camera>();
  auto* s2 = bare->AddComponent<Camera>();
  level::PlaySfx(*s1, "bark");
  // Another script but the same level, so its request must not add a second warning.
  level::PlaySfx(*s2, "bark");
  level::PlaySfx(*s1, "bark");
  // Still the one sound from meow; the three barks added none.
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(log.Count(log::Level::Warning), 1) << log.All();
  EXPECT_TRUE(log.Contains("no SfxPlayer"));
  GameObject::Destroy(bare);
  run.Step(1);
  auto* next = GameObject::Create("Level8");
  // This level has the same name as the destroyed one, so the record of what was already warned
  // about cannot go by name alone.
  level::PlaySfx(*next->AddComponent<Camera>(), "bark");
  EXPECT_EQ(log.Count(log::Level::Warning), 2) << log.All();
}

TEST(LevelConvention, LevelTrickIsReadFromContent) {
  testing_support::ScratchContent content;
  content.Write("LevelPrefabs/level90", R"({"objects": [{"name": "level90", "components": [
      {"type": "LevelTrick", "motion": true, "secondFinger": true}]}]})");
  // secondFinger is left out here, which must read as false.
  content.Write("LevelPrefabs/level91",
                R"({"objects": [{"name": "level91", "components": [{"type": "LevelTrick", "motion": true}]}]})");
  HeadlessRunner run;
  run.engine().scenes.CreateEmptyScene("Test");
  for (auto [path, motion, second] :
       {std::tuple{"LevelPrefabs/level90", true, true}, std::tuple{"LevelPrefabs/level91", true, false}}) {
    auto tpl = Resources::Load(path);
    ASSERT_TRUE(tpl) << path;
    auto* trick = Resources::Instantiate(*tpl)->GetComponent<LevelTrick>();
    ASSERT_NE(trick, nullptr) << path;
    EXPECT_EQ(trick->motion, motion) << path;
    EXPECT_EQ(trick->secondFinger, second) << path;
  }
}

// Each family of levels has a phrase table of its own beside levels.json; the game reads them all
// and the content check takes them, but a key written in two of them is an error.
TEST(LevelConvention, FamilyPhraseTablesAreReadAndCheckedTogether) {
  // Left open on purpose: each table below adds its rows and then closes both braces with "}}".
  const std::string head =
      R"({"languages": ["English", "Spanish", "Portuguese", "Vietnamese", "Japanese", "Korean", "Russian", "French"], "phrases": {)";
  // Builds one phrase with the same text eight times, one for each language in the head; a
  // language added there needs the count here raised too.
  auto row = [](const std::string& key, const std::string& text) {
    std::string r = "\"" + key + "\": [";
    for (int i = 0; i < 8; ++i) r += (i ? ", \"" : "\"") + text + "\"";
    return r + "]";
  };
  testing_support::ScratchContent content;
  content.Write("Phrases/levels", head + row("level1.riddle", "one") + "}}");
  content.Write("Phrases/levels_tap",
                head + row("level7.riddle", "seven") + ", " + row("level11.hint", "eleven") + "}}");
  content.Write("Phrases/levels_motion", head + row("level13.riddle", "thirteen") + "}}");
  Localization::Reload();
  EXPECT_EQ(Localization::Get("level1.riddle"), "one");
  EXPECT_EQ(Localization::Get("level11.hint"), "eleven");
  EXPECT_EQ(Localization::Get("level13.riddle"), "thirteen");
  std::vector<ContentError> errors;
  CheckAllContent(errors);
  // Any problem at all fails the test and is printed, so the three tables must be clean together
  // before the clash is added.
  for (auto& e : errors) ADD_FAILURE() << e.ToString();

  // level7.riddle is already in levels_tap, so this one row makes the clash.
  content.Write("Phrases/levels_hold", head + row("level7.riddle", "again") + "}}");
  errors.clear();
  CheckAllContent(errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "Phrases/levels_tap");
  // The clash is one error, not one per table: it is filed under levels_tap and its message names
  // the other table, so both places can be found.
  EXPECT_NE(errors[0].message.find("Phrases/levels_hold"), std::string::npos) << errors[0].message;
  Localization::Reload();
}

}  // namespace
