// The drag-and-trigger scripts on small levels built in code: which contacts, fingers and timings
// report success or a wrong answer, and what the scripts change in the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Autoplay.h"
#include "core/CollisionTrigger.h"
#include "core/LevelManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/platform/HeadlessRunner.h"
#include "feedback/SfxPlayer.h"
#include "levels/common/LevelScript.h"
#include "levels/trigger/DogCatBitting.h"
#include "levels/trigger/FindBiggestFish.h"
#include "levels/trigger/MakeLampWork.h"
#include "levels/trigger/MakeRectangle.h"
#include "levels/trigger/RescueDogCat.h"
#include "levels/trigger/WakeUpTheDog.h"
#include "support/LogCapture.h"
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

using Reports = testing_support::ReportLog;

class TriggerLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    root = GameObject::Create("level");
  }
  GameObject* Add(const char* name) { return GameObject::Create(name, &root->transform()); }
  template <class T>
  T* Script() {
    T* s = Add("Script")->AddComponent<T>();
    run.Step(1);  // Start: the contact handlers are in place from here on
    return s;
  }
  static void Enter(GameObject* first, GameObject* second) { CollisionTrigger::OnEnter.Raise(first, second); }
  // Where a report under the pointer is shown, as the report log writes it.
  static std::string AtPointer() { return Reports::Where(level::PointerPosition()); }

  HeadlessRunner run;
  Reports reports;
  GameObject* root = nullptr;
};

TEST_F(TriggerLevels, TrimmerOnTheDetectorCompletesEveryTimeAndSilencesWrongTaps) {
  auto* s = Script<MakeRectangle>();
  GameObject* trimmer = Add("trimmer");
  GameObject* detector = Add("detector");
  GameObject* hedge = Add("hedge");
  s->WrongAction();
  Enter(detector, trimmer);  // the pair the wrong way round
  Enter(trimmer, hedge);
  EXPECT_EQ(reports.Take(), "W" + AtPointer());
  Enter(trimmer, detector);
  Enter(trimmer, detector);
  s->WrongAction();
  EXPECT_EQ(reports.Take(), "C" + AtPointer() + " C" + AtPointer());

  GameObject::Destroy(s->gameObject());  // a script that is gone hears no contact
  run.Step(1);
  Enter(trimmer, detector);
  EXPECT_EQ(reports.Take(), "");
}

TEST_F(TriggerLevels, TheFishEatsOnlyTheNextInSizeAndCompletesAfterFour) {
  auto* s = Script<FindBiggestFish>();
  GameObject* eater = Add("Eater");
  eater->transform().localScale = {0.5f, 0.5f};
  s->biggestFish = eater;
  GameObject* fish[4];
  for (int i = 0; i < 4; ++i) fish[i] = Add(std::to_string(i + 1).c_str());
  GameObject* mouth = Add("Mouth");

  Enter(mouth, fish[1]);  // "2" before "1": ignored, it stays
  Enter(mouth, fish[3]);
  EXPECT_TRUE(fish[1]->activeSelf());
  EXPECT_EQ(s->fishSize, 0);
  for (GameObject* f : fish) Enter(mouth, f);
  EXPECT_EQ(reports.Take(), "C@0");
  for (GameObject* f : fish) EXPECT_FALSE(f->activeSelf()) << f->name;
  EXPECT_NEAR(eater->transform().localScale.x, 0.5f * std::pow(1.6f, 4.f), 1e-4f);
  EXPECT_NEAR(eater->transform().localScale.y, 0.5f * std::pow(1.6f, 4.f), 1e-4f);

  Enter(mouth, Add("5"));  // nothing is eaten after four
  EXPECT_EQ(s->fishSize, 4);
  s->CorrectMove();
  s->WrongMove();
  EXPECT_EQ(reports.Take(), "W" + AtPointer());
}

class LampLevel : public TriggerLevels {
 protected:
  void SetUp() override {
    TriggerLevels::SetUp();
    s = Script<MakeLampWork>();
    s->closeScissors = Add("Closed");
    s->openScissors = Add("Open");
    s->openScissors->SetActive(false);
    s->lampLight = Add("Light");
    s->lampLight->SetActive(false);
    detector = Add("detector");
    line = Add("line1");
  }
  // Two fingers 100 px apart, the second moved `by` pixels away from the first over a few frames.
  void Spread(float by) {
    float t = run.scriptTime();
    run.script.Press(t, 0, {300, 800});
    run.script.Press(t, 1, {400, 800});
    for (int i = 1; i <= 4; ++i) run.script.Move(t + i * run.frameTime(), 1, {400 + by * i / 4, 800});
    run.script.Release(t + 6 * run.frameTime(), 0, {300, 800});
    run.script.Release(t + 6 * run.frameTime(), 1, {400 + by, 800});
    run.Step(8);
  }
  MakeLampWork* s = nullptr;
  GameObject* detector = nullptr;
  GameObject* line = nullptr;
};

TEST_F(LampLevel, LettingGoOfTheClosedScissorsIsWrong) {
  s->TouchOnScissors();
  s->TouchUpScissors();
  EXPECT_EQ(reports.Take(), "W" + AtPointer());
  Enter(detector, line);  // closed scissors cut nothing
  EXPECT_EQ(reports.Take(), "");
  EXPECT_FALSE(s->lampLight->activeSelf());
}

TEST_F(LampLevel, ASpreadOpensOnlyWhileAFingerHoldsTheScissors) {
  s->speed = 0.002f;
  Spread(150);  // 150 px × 0.002: past 1.2, but nobody holds the scissors
  EXPECT_NEAR(s->scale, 1.3f, 1e-4f);
  EXPECT_FALSE(s->isOpenScissors);
  for (int i = 0; i < 3; ++i) Spread(-80);  // pinching takes the amount back, even below 1
  EXPECT_NEAR(s->scale, 0.82f, 1e-4f);

  s->TouchOnScissors();
  Spread(150);  // 0.82 + 0.3: not yet
  EXPECT_FALSE(s->isOpenScissors);
  Spread(50);
  EXPECT_TRUE(s->isOpenScissors);
  EXPECT_FALSE(s->closeScissors->activeSelf());
  EXPECT_TRUE(s->openScissors->activeSelf());

  s->TouchUpScissors();  // open now: letting go is fine
  Enter(detector, line);
  Enter(detector, line);
  EXPECT_EQ(reports.Take(), "C@0 C@0");
  EXPECT_TRUE(s->lampLight->activeSelf());
}

TEST_F(LampLevel, TheOKeyOpensTheHeldScissors) {
  run.script.Key(run.scriptTime(), KeyCode::O, true);
  run.script.Key(run.scriptTime() + run.frameTime(), KeyCode::O, false);
  run.Step(2);
  EXPECT_FALSE(s->isOpenScissors);  // not held
  s->TouchOnScissors();
  run.script.Key(run.scriptTime(), KeyCode::O, true);
  run.Step(2);
  EXPECT_TRUE(s->isOpenScissors);
}

TEST_F(TriggerLevels, ShortSniffsAddUpAndTheDogWakesTwoSecondsLater) {
  testing_support::LogCapture log;
  auto* s = Script<WakeUpTheDog>();
  s->sleepDog = Add("Sleeping");
  s->wakeUpDog = Add("Awake");
  s->wakeUpDog->SetActive(false);
  GameObject* chicken = Add("fried_chicken");
  GameObject* nose = Add("noise");
  auto exit = [&] { CollisionTrigger::OnExit.Raise(chicken, nose); };

  Enter(chicken, nose);
  EXPECT_TRUE(log.Contains(" _isSmelling True"));
  run.StepSeconds(2);
  s->WrongAction();  // shaking the dog while it sniffs does nothing
  exit();
  EXPECT_TRUE(log.Contains(" _isSmelling False"));
  run.StepSeconds(5);  // away from the nose, the time does not run on
  s->WrongAction();
  EXPECT_EQ(reports.Take(), "W" + AtPointer());
  EXPECT_TRUE(s->sleepDog->activeSelf());

  Enter(chicken, nose);
  run.StepSeconds(1.05f);
  EXPECT_FALSE(s->sleepDog->activeSelf());
  EXPECT_TRUE(s->wakeUpDog->activeSelf());
  run.StepSeconds(1.9f);
  EXPECT_EQ(reports.Take(), "");
  run.StepSeconds(0.2f);
  EXPECT_EQ(reports.Take(), "C" + AtPointer());  // under the pointer, not at the origin
  run.StepSeconds(5);
  EXPECT_EQ(reports.Take(), "") << "it wakes once";
}

class RescueLevel : public TriggerLevels {
 protected:
  void SetUp() override {
    TriggerLevels::SetUp();
    cat = Add("cat");
    cat->transform().localPosition = {-1, -1, 0};
    dog = Add("dog");
    dog->transform().localPosition = {1, -1.2f, 0};
    zone = Add("Zone");
    s = Add("Script")->AddComponent<RescueDogCat>();
    s->cat = cat;
    s->dog = dog;
    run.Step(1);
  }
  // Fingers down on the animals, then up one after the other: what each lift reported.
  std::string Release(int fingers, bool catInZone, bool dogInZone) {
    if (catInZone) Enter(zone, cat);
    if (dogInZone) Enter(zone, dog);
    for (int i = 0; i < fingers; ++i) s->TouchOn();
    std::string out;
    for (int i = 0; i < fingers; ++i) {
      s->TouchUp();
      out += "[" + reports.Take() + "]";
    }
    return out;
  }
  GameObject *cat = nullptr, *dog = nullptr, *zone = nullptr;
  RescueDogCat* s = nullptr;
};

TEST_F(RescueLevel, AnimalsKeepToTheirLineAndNeverGoBelowTheDogsStart) {
  cat->transform().SetPosition({2, -3, 0});  // dragged sideways and down
  dog->transform().SetPosition({-2, 0.5f, 0});
  run.Step(1);
  EXPECT_EQ(cat->transform().position(), (Vec3{-1, -1.2f, 0}));  // the dog's start is the floor
  EXPECT_EQ(dog->transform().position(), (Vec3{1, 0.5f, 0}));
}

TEST_F(RescueLevel, TheLastFingerUpJudges) {
  EXPECT_EQ(Release(1, false, false), "[]");    // nobody safe yet: nothing
  EXPECT_EQ(Release(2, false, false), "[][]");  // and two fingers leave the count at 0
  EXPECT_EQ(s->touches, 0);
  EXPECT_EQ(Release(2, true, true), "[][C@0]");  // the first lift decides nothing
  EXPECT_EQ(Release(1, false, false), "[C@0]");  // safe for good
}

TEST_F(RescueLevel, OneAnimalLeftBehindIsSquashed) {
  EXPECT_EQ(Release(1, true, false), "[W@0]");
  run.StepSeconds(0.55f);
  EXPECT_NEAR(dog->transform().localScale.y, 0, 1e-4f);
  EXPECT_NEAR(dog->transform().localScale.x, 1, 1e-4f);
  EXPECT_EQ(cat->transform().localScale, (Vec2{1, 1}));
}

TEST_F(RescueLevel, MeowsOfALevelWithoutASoundPlayerPlayNothing) {
  testing_support::LogCapture log;
  auto& audio = static_cast<SilentAudioBackend&>(run.engine().audio());
  run.StepSeconds(21);  // two meows due
  EXPECT_EQ(audio.playCount, 0);
  EXPECT_EQ(log.Count(log::Level::Warning), 1) << log.All();
}

// In the game the level starts over with a fresh copy 4 s after a death.
TEST(RescueDogCatInGame, ADeathReloadsTheLevelFourSecondsLater) {
  HeadlessRunner run;
  std::string why;
  ASSERT_TRUE(game::autoplay::OpenLevel(run, 40, why)) << why;
  Ref<GameObject> first = LevelManager::Instance()->currLevelObj;
  auto* s = first->GetComponentInChildren<RescueDogCat>();
  ASSERT_NE(s, nullptr);
  s->isDogRescued = true;
  s->TouchOn();
  s->TouchUp();
  run.StepSeconds(3.9f);
  EXPECT_FALSE(first.expired());
  run.StepSeconds(0.2f);
  EXPECT_TRUE(first.expired());
  GameObject* fresh = LevelManager::Instance()->currLevelObj.get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->name, "Level40");
  EXPECT_FALSE(fresh->GetComponentInChildren<RescueDogCat>()->isDogRescued);
}

class FightLevel : public TriggerLevels {
 protected:
  void SetUp() override {
    TriggerLevels::SetUp();
    cat = Add("cat");
    dog = Add("dog");
    dog->transform().localPosition = {1, -1, 0};
    auto* holder = Add("Script");
    holder->AddComponent<SfxPlayer>()->sfxs = {{"dog_cat", "Sounds/dog_cat"}, {"punch", "Sounds/punch"}};
    s = holder->AddComponent<DogCatBitting>();
    s->cat = cat;
    s->dog = dog;
    s->catStunt = Add("CatStars");
    s->catStunt->SetActive(false);
    s->dogStunt = Add("DogStars");
    s->dogStunt->SetActive(false);
    run.Step(1);
  }
  // Where the dog is after a drag of `by` this frame (the drag moves it before the script's pin).
  Vec3 DogAfterDrag(Vec3 by) {
    dog->transform().SetPosition(dog->transform().position() + by);
    run.Step(1);
    return dog->transform().position();
  }
  int Played() { return static_cast<SilentAudioBackend&>(run.engine().audio()).playCount; }
  GameObject *cat = nullptr, *dog = nullptr;
  DogCatBitting* s = nullptr;
};

TEST_F(FightLevel, TheDogMovesOnlyWhileBothAreHeld) {
  const Vec3 start{1, -1, 0};
  s->TouchOn(dog);
  EXPECT_EQ(DogAfterDrag({1, 0, 0}), start);  // one finger on the dog: it stays put
  s->TouchOn(cat);
  EXPECT_EQ(DogAfterDrag({1, 0, 0}), (Vec3{2, -1, 0}));
  s->TouchUp(cat);  // either finger up pins it again, at its start
  EXPECT_EQ(DogAfterDrag({0, 1, 0}), start);
  s->TouchOn(cat);
  EXPECT_TRUE(s->canMoveThem);
  s->TouchUp(dog);
  EXPECT_FALSE(s->canMoveThem);
  EXPECT_EQ(DogAfterDrag({0, 1, 0}), start);
}

TEST_F(FightLevel, TheBraComingOffTheCatsHeadCompletesEachTimeAndFreesTheDog) {
  GameObject* bra = Add("bra");
  GameObject* head = Add("cat_head");
  CollisionTrigger::OnExit.Raise(head, bra);  // the other way round
  EXPECT_EQ(reports.Take(), "");
  CollisionTrigger::OnExit.Raise(bra, head);
  CollisionTrigger::OnExit.Raise(bra, head);
  EXPECT_EQ(reports.Take(), "C@0 C@0");
  EXPECT_EQ(DogAfterDrag({-1, 0, 0}), (Vec3{0, -1, 0}));  // free for good, held or not
}

TEST_F(FightLevel, ABlowStunsEveryHeadItHitsForABitAndIsNoWrongAnswer) {
  GameObject* stick = Add("stick");
  GameObject* hammer = Add("hammer");
  Enter(stick, Add("cat_head"));
  Enter(stick, Add("dog_head"));
  EXPECT_TRUE(s->catStunt->activeSelf());
  EXPECT_TRUE(s->dogStunt->activeSelf());
  run.StepSeconds(1.4f);
  Enter(cat, hammer);  // the pair the wrong way round is no blow
  EXPECT_TRUE(s->catStunt->activeSelf());
  run.StepSeconds(0.2f);
  EXPECT_FALSE(s->catStunt->activeSelf());
  EXPECT_FALSE(s->dogStunt->activeSelf());
  EXPECT_EQ(reports.Take(), "");
}

TEST_F(FightLevel, TheFightIsHeardAtTheStartAndEveryFifteenSeconds) {
  int atStart = Played();
  EXPECT_EQ(atStart, 1);
  run.StepSeconds(14.9f);
  EXPECT_EQ(Played(), atStart);
  run.StepSeconds(0.2f);
  EXPECT_EQ(Played(), atStart + 1);
  run.StepSeconds(15);
  EXPECT_EQ(Played(), atStart + 2);
  GameObject::Destroy(s->gameObject());  // the noise stops with the level
  run.StepSeconds(30);
  EXPECT_EQ(Played(), atStart + 2);
}

}  // namespace
