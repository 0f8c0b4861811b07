// The scene-object, catch-and-whack and throw-and-race levels: their scripts on small levels built in
// code (which contacts, touches and timings report what), and their shipped content in the game
// (what the physics, the drags and the swipes do there).
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "app/AutoplaySolution.h"
#include "app/SolutionPlayer.h"
#include "core/CollisionTrigger.h"
#include "core/LevelEvents.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "feedback/SfxPlayer.h"
#include "levels/catch/BasketCatchEggs.h"
#include "levels/catch/BeatTheHamster.h"
#include "levels/sceneobject/FindMouseInPipe.h"
#include "levels/sceneobject/MakeDraculaFly.h"
#include "levels/sceneobject/MakeElevatorDown.h"
#include "levels/throw/CarRacing.h"
#include "levels/throw/PlayBasketBall.h"
#include "levels/throw/PlayBowling.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace game;

namespace {

// The reports raised while it lives, as "C" (completed) and "W" (wrong), each followed by "@0" when
// it was shown at the origin.
struct Reports {
  std::string list;
  Reports() {
    LevelEvents::OnAnswerWrong.Add(this, [this](Vec3 at) { Note("W", at); });
    LevelEvents::OnCompletedLevel.Add(this, [this](Vec3 at) { Note("C", at); });
  }
  ~Reports() {
    LevelEvents::OnAnswerWrong.Remove(this);
    LevelEvents::OnCompletedLevel.Remove(this);
  }
  void Note(const char* kind, Vec3 at) { list += std::string(kind) + (at == Vec3{} ? "@0 " : " "); }
  std::string Take() { return std::exchange(list, {}); }
};

// A level built in code. Its script's object carries an SfxPlayer without clips, so every sound a
// script plays leaves "Clip <name> not found!" in the log: `Sounds()` lists them in order.
class SceneScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    root = GameObject::Create("level");
    script = Add("Script");
    script->AddComponent<SfxPlayer>();
  }
  GameObject* Add(const char* name, Vec2 at = {}, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, &(parent ? parent : root)->transform());
    o->transform().localPosition = {at.x, at.y, 0};
    return o;
  }
  template <class T>
  T* Script() {
    return script->AddComponent<T>();
  }
  // Lets the script start (or time pass).
  void Step(float seconds = 0) { seconds > 0 ? run.StepSeconds(seconds) : run.Step(1); }
  std::string Sounds() {
    std::string out;
    for (auto& [level, line] : logs.lines)
      if (line.rfind("Clip ", 0) == 0) out += line.substr(5, line.find(" not found") - 5) + " ";
    logs.lines.clear();
    return out;
  }
  static void Enter(GameObject* a, GameObject* b) { CollisionTrigger::OnEnter.Raise(a, b); }
  static void Exit(GameObject* a, GameObject* b) { CollisionTrigger::OnExit.Raise(a, b); }

  HeadlessRunner run;
  Reports reports;
  testing_support::LogCapture logs;
  GameObject* root = nullptr;
  GameObject* script = nullptr;
};

// ---- scene objects --------------------------------------------------------------------------------

TEST_F(SceneScripts, DraculaFliesOnlyAfterThreeDeparturesFromTheSun) {
  auto* s = Script<MakeDraculaFly>();
  GameObject* sun = Add("sun");
  GameObject* clouds[] = {Add("cloud_1"), Add("cloud_2"), Add("cloud_3")};
  s->cloud_1 = clouds[0];
  s->cloud_2 = clouds[1];
  s->cloud_3 = clouds[2];
  s->dracula = Add("Dracula", {0.5f, -1});
  s->dark_bg = Add("DarkSky");
  Step();

  Exit(clouds[0], sun);  // the pair the wrong way round
  Exit(sun, Add("moon"));
  Exit(sun, clouds[0]);
  Enter(sun, clouds[0]);  // back on the sun ...
  EXPECT_EQ(s->movedCloud, 1);
  EXPECT_TRUE(s->dark_bg->activeSelf());
  EXPECT_EQ(reports.Take() + Sounds(), "");

  Exit(sun, clouds[0]);  // ... and off again: a second departure of the same cloud
  Exit(sun, clouds[1]);
  EXPECT_EQ(s->movedCloud, 3);
  EXPECT_EQ(reports.Take(), "C@0 ");
  EXPECT_EQ(Sounds(), "ah ");
  EXPECT_FALSE(s->dark_bg->activeSelf());
  Step(1.0f);
  EXPECT_GT(s->dracula->transform().localPosition.y, 0);
  EXPECT_LT(s->dracula->transform().localPosition.y, 8);
  Step(0.6f);
  EXPECT_EQ(s->dracula->transform().localPosition, (Vec3{0, 8, 0}));

  Exit(Add("stone"), Add("grass"));  // from now on every contact end repeats the success
  EXPECT_EQ(reports.Take(), "C@0 ");
}

TEST_F(SceneScripts, DraculaDroppedGlidesBackLaughing) {
  auto* s = Script<MakeDraculaFly>();
  s->dracula = Add("Dracula", {0.5f, -1});
  s->cloud_1 = s->cloud_2 = s->cloud_3 = s->dark_bg = Add("x");
  Step();
  s->dracula->transform().localPosition = {-2, 1, 0};
  s->DraculaMoveBack();
  EXPECT_EQ(Sounds(), "laughing ");
  Step(0.25f);
  Vec3 halfway = s->dracula->transform().localPosition;
  EXPECT_GT(halfway.x, -2);
  EXPECT_LT(halfway.x, 0.5f);
  Step(0.3f);
  EXPECT_EQ(s->dracula->transform().localPosition, (Vec3{0.5f, -1, 0}));
  EXPECT_EQ(reports.Take(), "");
}

TEST_F(SceneScripts, ElevatorButtonsOnlyClickAndTheCarKeepsItsShaft) {
  auto* s = Script<MakeElevatorDown>();
  GameObject* car = Add("elevator", {-0.7f, 1});
  GameObject* bottom = Add("bottom");
  s->elevatorTrans = car;
  Step();
  s->ButtonClick();
  EXPECT_EQ(Sounds(), "click ");
  EXPECT_EQ(reports.Take(), "");

  car->transform().localPosition = {1.5f, -0.5f, 0};  // dragged sideways and down
  Step();
  EXPECT_EQ(car->transform().localPosition, (Vec3{-0.7f, -0.5f, 0}));

  Enter(bottom, car);
  Enter(car, Add("Floor2"));
  EXPECT_EQ(reports.Take(), "");
  Enter(car, bottom);
  Enter(car, bottom);  // every arrival counts
  EXPECT_EQ(reports.Take(), "C@0 C@0 ");
}

TEST_F(SceneScripts, PipeSmokesOnlyInOrderAndTheCoveredTimeAddsUp) {
  auto* s = Script<FindMouseInPipe>();
  for (auto* field : {&s->smallFire, &s->largeFire, &s->smokeTop, &s->smokeRight, &s->smokeLeft, &s->mouse_l,
                      &s->mouse_r})
    *field = Add("part");
  GameObject* box = Add("match_box");
  GameObject* head = Add("matchstick_head");
  GameObject* wood = Add("wood");
  GameObject* left = Add("leftHole");
  Step();
  EXPECT_FALSE(s->smallFire->activeSelf());
  EXPECT_FALSE(s->mouse_l->activeSelf());

  // Out of order, nothing happens.
  Enter(wood, head);  // the match on the wood before it is struck
  Enter(wood, left);  // the cold wood in the hole
  s->TouchOnTopHole();  // covering before any smoke
  Step(0.5f);
  EXPECT_FALSE(s->largeFire->activeSelf());
  EXPECT_FALSE(s->smokeTop->activeSelf());
  EXPECT_FALSE(s->topHoleTouched);

  Enter(box, head);
  EXPECT_TRUE(s->smallFire->activeSelf());
  Enter(wood, head);
  EXPECT_TRUE(s->largeFire->activeSelf());
  Enter(wood, left);
  EXPECT_TRUE(s->smokeTop->activeSelf());

  // Covered: the smoke leaves on the right. 2 s, a lift, then 1 s more shows the mouse on the right.
  s->TouchOnTopHole();
  EXPECT_FALSE(s->smokeTop->activeSelf());
  EXPECT_TRUE(s->smokeRight->activeSelf());
  EXPECT_FALSE(s->smokeLeft->activeSelf());
  Step(2);
  s->TouchUpTopHole();
  EXPECT_TRUE(s->smokeTop->activeSelf());
  EXPECT_FALSE(s->smokeRight->activeSelf());
  Step(1);
  EXPECT_FALSE(s->mouse_r->activeSelf());  // the lifted finger stops the clock
  s->TouchOnTopHole();
  Step(1.05f);
  EXPECT_TRUE(s->mouse_r->activeSelf());
  EXPECT_FALSE(s->mouse_l->activeSelf());
  EXPECT_EQ(reports.Take(), "");
  Step(3);
  EXPECT_EQ(reports.Take(), "C@0 ");
  Step(3);
  EXPECT_EQ(reports.Take(), "");  // the mouse comes out once
}

TEST_F(SceneScripts, PipeKeepsCountingWhenTheWoodLeavesUnderTheFinger) {
  auto* s = Script<FindMouseInPipe>();
  for (auto* field : {&s->smallFire, &s->largeFire, &s->smokeTop, &s->smokeRight, &s->smokeLeft, &s->mouse_l,
                      &s->mouse_r})
    *field = Add("part");
  GameObject* wood = Add("wood");
  GameObject* right = Add("rightHole");
  Step();
  Enter(Add("match_box"), Add("matchstick_head"));
  Enter(wood, GameObject::Find("matchstick_head"));
  Enter(wood, right);
  s->TouchOnTopHole();
  EXPECT_TRUE(s->smokeLeft->activeSelf());
  Exit(wood, right);  // taken out while the finger covers the hole
  EXPECT_FALSE(s->isSmoking);
  EXPECT_FALSE(s->smokeTop->activeSelf());
  s->TouchUpTopHole();  // no smoke: the lift is ignored, the hole stays counted as covered
  Step(3.1f);
  EXPECT_TRUE(s->mouse_l->activeSelf());
  Step(3);
  EXPECT_EQ(reports.Take(), "C@0 ");
}

// ---- throws and races ------------------------------------------------------------------------------

TEST_F(SceneScripts, RaceIsWonOnlyByTheRedCarOnTheObstacleDuringTheRace) {
  auto* s = Script<CarRacing>();
  s->speed = 1.5f;
  s->greenCar = Add("green_car");
  s->redCar = Add("red_car");
  for (GameObject* car : {s->greenCar.get(), s->redCar.get()}) {
    auto* body = car->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    car->AddComponent<BoxCollider2D>();
  }
  GameObject* obstacle = Add("obstacle");
  GameObject* finish1 = Add("finish1");
  Step();
  CollisionTrigger::OnEnterCollision.Raise(obstacle, s->redCar.get());  // not racing yet
  CollisionTrigger::OnEnterCollision.Raise(finish1, s->greenCar.get());
  CollisionTrigger::OnEnterCollision.Raise(Add("finish2"), s->greenCar.get());
  Step(2.5f);
  EXPECT_EQ(reports.Take(), "");

  s->Race();
  EXPECT_EQ(Sounds(), "race ");
  EXPECT_EQ(s->rigRedCar->velocity(), (Vec2{1.5f, 0}));
  EXPECT_EQ(s->rigGreenCar->velocity(), (Vec2{1.5f, 0}));
  CollisionTrigger::OnEnterCollision.Raise(obstacle, s->redCar.get());
  Step(1.9f);
  EXPECT_EQ(reports.Take(), "");
  Step(0.2f);
  EXPECT_EQ(reports.Take(), "C@0 ");
}

// A shipped level opened in the game as a player opens it, with scripted input.
class ShippedLevel : public ::testing::Test {
 protected:
  void Open(int level) {
    std::string why;
    ASSERT_TRUE(autoplay::OpenLevel(run, level, why)) << why;
    root = autoplay::PlacedLevel();
  }
  GameObject* Find(const std::string& name) { return autoplay::FindTargetObject(name, root.get()); }
  // Plays steps written as in a solution file; the reports they raise collect in `reports`.
  void Play(const std::string& steps) {
    std::string text = R"({"solution": {"steps": )" + steps +
                       R"(, "expect": {"completedAtLeast": 1, "at": "origin"}},
                         "wrong": [{"steps": [{"wait": 1}], "expect": {"wrong": 0}}]})";
    std::vector<ContentError> errors;
    auto parsed = autoplay::ParseSolution("test", text, 1, errors);
    ASSERT_TRUE(parsed) << errors[0].ToString();
    plays.push_back(parsed->solution);
    autoplay::SolutionPlayer player(plays.back(), root);
    while (!player.finished()) {
      float start = Time.unscaledTime;
      player.BeforeFrame(start, start + run.frameTime(), Input);
      run.Step(1);
    }
    ASSERT_EQ(player.error(), "");
  }

  HeadlessRunner run;
  Reports reports;
  testing_support::LogCapture logs;
  Ref<GameObject> root;
  std::vector<autoplay::Play> plays;  // kept while their players run
};

// Before the race, the red car pushed onto its line loses all the same: a wrong answer 2 s later and
// a fresh level 2 s after that.
TEST_F(ShippedLevel, RaceRedCarPushedOverTheLineBeforeTheStartLoses) {
  Open(45);
  Ref<GameObject> first = root;
  Find("red_car")->transform().SetPosition(Find("finish2")->transform().position() + Vec3{-0.6f, 0, 0});
  Find("red_car")->GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
  run.StepSeconds(1.9f);
  EXPECT_EQ(reports.Take(), "");
  run.StepSeconds(0.3f);
  EXPECT_EQ(reports.Take(), "W@0 ");
  run.StepSeconds(2.1f);
  EXPECT_FALSE(first);
  EXPECT_NE(autoplay::PlacedLevel(), nullptr);
}

// At the speed the race gives, the red car stops at the rock instead of passing through it.
TEST_F(ShippedLevel, RaceRedCarStopsAtTheRock) {
  Open(45);
  GameObject* rock = Find("obstacle");
  GameObject* car = Find("red_car");
  rock->transform().SetPosition({0.2f, car->transform().position().y, 0});
  run.Step(2);
  Find("Script")->GetComponent<CarRacing>()->Race();
  run.StepSeconds(4);
  EXPECT_LT(car->transform().position().x, 0.2f - 0.6f);
  EXPECT_EQ(reports.Take(), "C@0 ");
}

}  // namespace
