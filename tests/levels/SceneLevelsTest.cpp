// The scene-object, catch-and-whack and throw-and-race levels: their scripts on small levels built in
// code (which contacts, touches and timings report what), and their shipped content in the game
// (what the physics, the drags and the swipes do there).
#include <gtest/gtest.h>

#include <map>
#include <set>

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
#include "engine/time/Random.h"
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
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

using Reports = testing_support::ReportLog;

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
  // A started basketball script whose ball floats (no gravity) at the origin, for its pushes alone.
  PlayBasketBall* Basketball() {
    auto* s = Script<PlayBasketBall>();
    s->ball = Add("Ball");
    s->ball->AddComponent<Rigidbody2D>()->gravityScale = 0;
    s->ball->AddComponent<CircleCollider2D>();
    s->scoreText = Add("Score")->AddComponent<TextRenderer>();
    s->leftSideNet = s->rightSideNet = Add("Side");
    Step();
    return s;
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
  EXPECT_EQ(reports.Take(), "C@0");
  EXPECT_EQ(Sounds(), "ah ");
  EXPECT_FALSE(s->dark_bg->activeSelf());
  Step(1.0f);
  EXPECT_GT(s->dracula->transform().localPosition.y, 0);
  EXPECT_LT(s->dracula->transform().localPosition.y, 8);
  Step(0.6f);
  EXPECT_EQ(s->dracula->transform().localPosition, (Vec3{0, 8, 0}));

  Exit(Add("stone"), Add("grass"));  // from now on every contact end repeats the success
  EXPECT_EQ(reports.Take(), "C@0");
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
  EXPECT_EQ(reports.Take(), "C@0 C@0");
}

TEST_F(SceneScripts, PipeSmokesOnlyInOrderAndTheCoveredTimeAddsUp) {
  auto* s = Script<FindMouseInPipe>();
  for (auto* field :
       {&s->smallFire, &s->largeFire, &s->smokeTop, &s->smokeRight, &s->smokeLeft, &s->mouse_l, &s->mouse_r})
    *field = Add("part");
  GameObject* box = Add("match_box");
  GameObject* head = Add("matchstick_head");
  GameObject* wood = Add("wood");
  GameObject* left = Add("leftHole");
  Step();
  EXPECT_FALSE(s->smallFire->activeSelf());
  EXPECT_FALSE(s->mouse_l->activeSelf());

  // Out of order, nothing happens.
  Enter(wood, head);    // the match on the wood before it is struck
  Enter(wood, left);    // the cold wood in the hole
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
  EXPECT_EQ(reports.Take(), "C@0");
  Step(3);
  EXPECT_EQ(reports.Take(), "");  // the mouse comes out once
}

TEST_F(SceneScripts, PipeKeepsCountingWhenTheWoodLeavesUnderTheFinger) {
  auto* s = Script<FindMouseInPipe>();
  for (auto* field :
       {&s->smallFire, &s->largeFire, &s->smokeTop, &s->smokeRight, &s->smokeLeft, &s->mouse_l, &s->mouse_r})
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
  EXPECT_EQ(reports.Take(), "C@0");
}

// ---- catch and whack -------------------------------------------------------------------------------

TEST_F(SceneScripts, EggsFallOnlyFromTheTouchAndCountWhileBothAreInTheBasket) {
  auto* s = Script<BasketCatchEggs>();
  s->basket = Add("basket", {-1, -3});
  s->egg1 = Add("egg1", {-0.5f, 1});
  s->egg2 = Add("egg2", {0.5f, 1});
  s->swipeHand = Add("Hand", {-1, -2});
  for (GameObject* egg : {s->egg1.get(), s->egg2.get()}) {
    egg->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    egg->AddComponent<CircleCollider2D>()->radius = 0.25f;
  }
  Step();
  Step(1);
  EXPECT_EQ(s->egg1->transform().position().y, 1);  // held until the basket is touched
  EXPECT_TRUE(s->swipeHand->activeSelf());
  EXPECT_NEAR(s->swipeHand->transform().position().x, -1.6f, 0.05f);  // the hand shows a swipe to the left

  s->basket->transform().SetPosition({0.5f, -1, 0});  // dragged up and sideways
  Step();
  EXPECT_EQ(s->basket->transform().position(), (Vec3{0.5f, -3, 0}));

  s->OnTouchBasket();
  EXPECT_FALSE(s->swipeHand->activeSelf());
  Step(0.3f);
  EXPECT_LT(s->egg1->transform().position().y, 0.9f);
  EXPECT_LT(s->egg2->transform().position().y, 0.9f);

  Enter(s->basket.get(), s->egg1.get());
  EXPECT_EQ(Sounds(), "bounce ");
  EXPECT_EQ(reports.Take(), "");
  Enter(s->basket.get(), s->egg2.get());
  EXPECT_EQ(reports.Take(), "C@0");
  Exit(s->basket.get(), s->egg2.get());  // bounced out and back in while the other stays
  Enter(s->basket.get(), s->egg2.get());
  EXPECT_EQ(reports.Take(), "C@0");
  Enter(Add("Ground"), s->egg1.get());
  EXPECT_EQ(s->totalEggs, 0);
  EXPECT_EQ(reports.Take(), "W@0");
}

TEST_F(SceneScripts, HamsterShowsUpInARandomHoleAndFleesToAnother) {
  std::set<int> firstHoles;
  std::map<int, std::set<int>> fled;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    Random::Seed(seed);
    GameObject* level = Add("level");
    GameObject* holder = Add("Script", {}, level);
    holder->AddComponent<SfxPlayer>();
    auto* s = holder->AddComponent<BeatTheHamster>();
    GameObject* holes[] = {Add("hole1", {-1.5f, -1}, level), Add("hole2", {0, -1}, level),
                           Add("hole3", {1.5f, -1}, level)};
    s->hole1 = holes[0];
    s->hole2 = holes[1];
    s->hole3 = holes[2];
    s->hamster = Add("hamster", {0, 2}, level);
    GameObject* head = Add("HH", {}, level);
    Step();
    EXPECT_FALSE(s->hamster->activeSelf());  // hidden for 0.3 s
    Step(0.32f);
    int first = s->activeHole;
    firstHoles.insert(first);
    EXPECT_TRUE(s->hamster->activeSelf());
    EXPECT_EQ(s->hamster->transform().position(), holes[first - 1]->transform().position());
    EXPECT_EQ(Sounds(), "bounce ");

    Enter(head, Add("Mouse", {}, level));  // the hamster struck inside its hole: nothing
    Enter(head, holes[first % 3]);         // another hole: nothing
    Step(0.35f);
    EXPECT_EQ(s->activeHole, first);
    Enter(head, holes[first - 1]);
    Step(0.35f);
    EXPECT_NE(s->activeHole, first);
    fled[first].insert(s->activeHole);
    EXPECT_EQ(Sounds(), "bounce ");
    EXPECT_EQ(reports.Take(), "");
    GameObject::Destroy(level);
    Step();
  }
  EXPECT_EQ(firstHoles, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(fled[1], (std::set<int>{2, 3}));
  EXPECT_EQ(fled[2], (std::set<int>{1, 3}));
  EXPECT_EQ(fled[3], (std::set<int>{1, 2}));
}

TEST_F(SceneScripts, HamsterPulledOutIsWhackedOnlyWithTheHammerHeld) {
  auto* s = Script<BeatTheHamster>();
  GameObject* holes[] = {Add("hole1"), Add("hole2"), Add("hole3")};
  s->hole1 = holes[0];
  s->hole2 = holes[1];
  s->hole3 = holes[2];
  s->hamster = Add("hamster");
  GameObject* mouse = Add("Mouse");
  GameObject* head = Add("HH");
  Step();
  Step(0.35f);
  Sounds();
  Exit(mouse, holes[s->activeHole % 3]);  // leaving another hole is no pulling out
  EXPECT_FALSE(s->isHamsterOutside);
  Exit(mouse, holes[s->activeHole - 1]);
  EXPECT_TRUE(s->isHamsterOutside);

  Enter(head, mouse);                     // the hammer moved without a finger on it
  Enter(head, holes[s->activeHole - 1]);  // outside, the hole is no target any more
  Step(1.2f);
  EXPECT_EQ(reports.Take() + Sounds(), "");
  s->TouchHammerState(true);
  Enter(head, mouse);
  Enter(head, mouse);
  EXPECT_EQ(Sounds(), "punch punch ");
  Step(0.9f);
  EXPECT_EQ(reports.Take(), "");
  Step(0.2f);
  EXPECT_EQ(reports.Take(), "C@0");  // once, however often it is struck
  Step(1.5f);
  EXPECT_EQ(reports.Take(), "");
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
  EXPECT_EQ(reports.Take(), "C@0");
}

// A finger in screen pixels at a world point, through the default camera.
Vec2 Screen(Vec2 world) { return Camera::MainView().WorldToScreen(world); }

TEST_F(SceneScripts, BasketCountsOnlyABallThatFallsInFromAbove) {
  auto* s = Script<PlayBasketBall>();
  GameObject* ball = Add("Ball");
  s->ball = ball;
  ball->AddComponent<Rigidbody2D>()->gravityScale = 0;
  ball->AddComponent<CircleCollider2D>();
  auto* sprite = ball->AddComponent<SpriteRenderer>();
  sprite->sortingOrder = 2;
  s->scoreText = Add("Score")->AddComponent<TextRenderer>();
  s->leftSideNet = Add("LeftSideNet", {-3, 3});
  s->rightSideNet = Add("RightSideNet", {3, 3});
  auto* left = s->leftSideNet->AddComponent<BoxCollider2D>();
  auto* right = s->rightSideNet->AddComponent<BoxCollider2D>();
  left->isTrigger = right->isTrigger = true;
  GameObject* up = Add("goUpTrigger");
  GameObject* down = Add("goDownTrigger");
  GameObject* zone = Add("scoreTrigger");
  EXPECT_EQ(s->targetScore, 5);
  Step();

  Enter(ball, zone);  // through the hoop on the way up
  s->rbBall->SetVelocity({0, -1});
  Exit(ball, up);  // out of the lower zone falling: not above the basket
  Enter(ball, zone);
  EXPECT_EQ(s->score, 0);

  for (int basket = 1; basket <= 6; ++basket) {
    s->rbBall->SetVelocity({0.5f, 3});
    Exit(ball, up);
    EXPECT_EQ(sprite->sortingOrder, 0);
    EXPECT_FALSE(left->isTrigger || right->isTrigger);
    Enter(ball, zone);
    Exit(ball, down);
    EXPECT_EQ(sprite->sortingOrder, 2);
    EXPECT_TRUE(left->isTrigger && right->isTrigger);
  }
  EXPECT_EQ(s->scoreText->text, "6");
  EXPECT_EQ(reports.Take(), "C@0 C@0");  // the fifth basket, and every one after it
}

TEST_F(SceneScripts, BasketballPushIsTheSwipeSpeedFromTheLastTouchOnTheBall) {
  auto* s = Basketball();
  Rigidbody2D* body = s->rbBall.get();

  // A flick of 2 units up in about 0.2 s.
  s->TouchOnBall();
  Input().FingerDown(0, Screen({0, 0}));
  Step();
  float start = Time().time;
  Step(0.2f);
  Input().FingerMove(0, Screen({0, 2}));
  Input().FingerUp(0, Screen({0, 2}));
  Step();
  float interval = Time().time - start;
  Step(0.05f);
  EXPECT_FALSE(s->isOnTouchBall);
  // The force acts for one 0.02 s step on the 1 kg ball.
  EXPECT_NEAR(body->velocity().y, 2 / interval * 30 * 0.02f, 0.05f);
  EXPECT_NEAR(body->velocity().x, 0, 1e-4f);

  // A touch anywhere else, lifted much later, pushes from the old start over the long time: weakly.
  body->SetVelocity({});
  Step(2);
  Input().FingerDown(1, Screen({2, 2}));
  Step();
  Input().FingerUp(1, Screen({2, 2}));
  Step();
  float late = Time().time - start;
  Step(0.05f);
  EXPECT_NEAR(body->velocity().x, 2 / late * 0.6f, 0.05f);
  EXPECT_LT(body->velocity().Length(), 1);
}

// The push is the swipe's own speed, from the times its press and lift were made: the same swipe
// throws the same at sixty frames a second, at ten, and in stalled frames.
TEST_F(SceneScripts, BasketballSwipeThrowsTheSameOnFastAndSlowFrames) {
  auto* s = Basketball();
  GameObject* ball = s->ball.get();
  Rigidbody2D* body = s->rbBall.get();
  for (float frame : {1.f / 60, 0.1f, 0.4f}) {
    SCOPED_TRACE(frame);
    run.SetFrameTime(frame);
    run.RestartScript();
    body->SetVelocity({});
    s->TouchOnBall();
    // From the ball, 0.4 right and 1.5 up in 0.12 s.
    Vec2 from = Screen(ball->transform().position().xy());
    Vec2 by = Screen({0.4f, 1.5f}) - Screen({0, 0});
    run.script.Press(0.01f, 0, from);
    run.script.Move(0.07f, 0, from + by * 0.5f);
    run.script.Release(0.13f, 0, from + by);
    run.StepSeconds(0.2f);
    run.Step(2);  // the throw's frame has passed, and the physics step that pushes
    EXPECT_FALSE(s->isOnTouchBall);
    EXPECT_NEAR(body->velocity().x, 0.4f / 0.12f * 30 * 0.02f, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 1.5f / 0.12f * 30 * 0.02f, 1e-3f);
  }
}

TEST_F(SceneScripts, BowlingThrowsOncePerSwipeAndOnlyATouchedBall) {
  auto* s = Script<PlayBowling>();
  GameObject* ball = Add("ball", {0, -3});
  s->ball = ball;
  ball->transform().localScale = {0.5f, 0.5f};
  s->pin0 = Add("pin0");
  for (auto* pin : {&s->pin1, &s->pin2, &s->pin3}) {
    *pin = Add("pin");
    (*pin)->SetActive(false);
  }
  s->target1 = Add("t1", {-0.4f, 1});
  s->target2 = Add("t2", {0.4f, 1});
  s->swipeHand = Add("Hand", {0.5f, -3});
  Step();
  EXPECT_EQ(s->endPosHand, (Vec3{0.5f, 0, 0}));

  auto swipe = [&](Vec2 from, Vec2 to) {
    Input().FingerDown(0, Screen(from));
    Step();
    Input().FingerMove(0, Screen(to));
    Step();
    Input().FingerUp(0, Screen(to));
    Step();  // the pointer and the single touch both end here
    return Tween::Kill(ball);
  };
  EXPECT_EQ(swipe({0, -3}, {0, 0}), 0);  // never touched
  s->TouchOnBall();
  EXPECT_EQ(swipe({0, -3}, {0, -3}), 0);    // a tap is no swipe
  EXPECT_EQ(swipe({0, -3}, {0.1f, 2}), 1);  // one throw, though both paths saw the swipe

  // At the pins, a small ball knocks over one of the two partial pictures; 1.5 s after the throw
  // everything is back.
  s->HandleTrigger(ball, Add("Pins"));
  EXPECT_FALSE(s->pin0->activeSelf());
  EXPECT_NE(s->pin1->activeSelf(), s->pin2->activeSelf());
  EXPECT_FALSE(s->pin3->activeSelf());
  EXPECT_EQ(swipe({0, -3}, {0, 0}), 0);  // until the ball is touched again
  Step(1.5f);
  EXPECT_TRUE(s->pin0->activeSelf());
  EXPECT_FALSE(s->pin1->activeSelf() || s->pin2->activeSelf());
  EXPECT_EQ(ball->transform().position(), (Vec3{0, -3, 0}));
  EXPECT_TRUE(s->swipeHand->activeSelf());
  Step(2.5f);
  EXPECT_FALSE(s->swipeHand->activeSelf());  // gone 4 s after the start
  EXPECT_EQ(reports.Take(), "");
}

TEST_F(SceneScripts, BowlingBallOnceBigKnocksEveryPinDown) {
  std::set<bool> partial;  // which partial picture showed, over many throws
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    Random::Seed(seed);
    GameObject* level = Add("lane");
    GameObject* holder = Add("Script", {}, level);
    auto* s = holder->AddComponent<PlayBowling>();
    GameObject* ball = Add("ball", {0, -3}, level);
    s->ball = ball;
    ball->transform().localScale = {0.5f, 0.5f};
    for (auto* pin : {&s->pin0, &s->pin1, &s->pin2, &s->pin3}) *pin = Add("pin", {}, level);
    s->target1 = s->target2 = s->swipeHand = static_cast<GameObject*>(Add("x", {}, level));
    Step();
    s->HandleTrigger(ball, Add("Pins", {}, level));
    partial.insert(s->pin1->activeSelf());
    GameObject::Destroy(level);
    Step();
  }
  EXPECT_EQ(partial, (std::set<bool>{true, false}));

  auto* s = Script<PlayBowling>();
  GameObject* ball = Add("ball", {0, -3});
  s->ball = ball;
  ball->transform().localScale = {0.5f, 0.5f};
  for (auto* pin : {&s->pin0, &s->pin1, &s->pin2, &s->pin3}) *pin = Add("pin");
  s->target1 = s->target2 = s->swipeHand = static_cast<GameObject*>(Add("x"));
  Step();
  ball->transform().localScale = {0.95f, 0.95f};
  Step();
  ball->transform().localScale = {0.5f, 0.5f};  // once big is enough
  Step();
  s->TouchOnBall();
  s->ThrowTheBall();
  ball->transform().SetPosition({0, 1, 0});
  s->HandleTrigger(ball, Add("Pins"));
  EXPECT_TRUE(s->pin3->activeSelf());
  EXPECT_FALSE(s->pin0->activeSelf() || s->pin1->activeSelf() || s->pin2->activeSelf());
  Step(1.9f);
  EXPECT_EQ(reports.Take(), "");
  Step(0.2f);
  EXPECT_EQ(reports.Take(), "C@0");
  EXPECT_TRUE(s->pin3->activeSelf());  // no reset after a strike
  EXPECT_NE(ball->transform().position(), (Vec3{0, -3, 0}));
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
      float start = Time().unscaledTime;
      player.BeforeFrame(start, start + run.frameTime(), Input());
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
  EXPECT_EQ(reports.Take(), "W@0");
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
  EXPECT_EQ(reports.Take(), "C@0");
}

// The eggs ride in the basket however fast it is slid about, and neither leaves the picture.
TEST_F(ShippedLevel, EggsStayInTheBasketSlidQuicklyToAndFro) {
  Open(28);
  Play(R"([{"press": "basket"}, {"move": {"world": [0, -2.95]}, "seconds": 0.5}, {"wait": 2.5},
           {"move": {"world": [-1.6, -2.95]}, "seconds": 0.15}, {"move": {"world": [1.6, -2.95]}, "seconds": 0.2},
           {"move": {"world": [-1.6, -2.95]}, "seconds": 0.2}, {"move": {"world": [0.5, -2.95]}, "seconds": 0.15},
           {"wait": 1}, {"release": null}, {"wait": 0.5}])");
  Vec3 basket = Find("basket")->transform().position();
  for (const char* name : {"egg1", "egg2"}) {
    Vec3 egg = Find(name)->transform().position();
    EXPECT_NEAR(egg.x, basket.x, 0.8f) << name;
    EXPECT_NEAR(egg.y, basket.y, 0.6f) << name;
  }
  EXPECT_EQ(reports.Take().find('W'), std::string::npos);
}

// Both eggs on the ground: two wrong answers, and the level starts over with the eggs held again.
TEST_F(ShippedLevel, EggsOnTheGroundAreWrongTwiceAndTheLevelStartsOver) {
  Open(28);
  Ref<GameObject> first = root;
  Play(R"([{"tap": "basket"}, {"wait": 2.6}])");
  EXPECT_EQ(reports.Take(), "W@0 W@0");
  run.StepSeconds(1.2f);  // 2 s after the first egg landed
  EXPECT_FALSE(first);
  root = autoplay::PlacedLevel();
  ASSERT_TRUE(root);
  run.StepSeconds(1);
  EXPECT_NEAR(Find("egg1")->transform().position().y, 0.7f, 1e-4f);
  EXPECT_EQ(reports.Take(), "");
}

// A slow drag from the ball hardly moves it; a quick flick throws it high; the hardest flick a
// mouse can make still leaves it inside the picture: the walls, the floor and the ceiling hold it.
TEST_F(ShippedLevel, BasketballFlickThrowsASlowDragDoesNotAndNothingPassesTheWalls) {
  Open(31);
  GameObject* ball = Find("Ball");
  auto highest = [&](const char* swipe, float seconds, Vec2* lowest = nullptr, Vec2* top = nullptr) {
    Play(swipe);
    float high = -10;
    Vec2 lo{10, 10}, hi{-10, -10};
    for (float t = 0; t < seconds; t += run.frameTime()) {
      run.Step(1);
      Vec3 p = ball->transform().position();
      high = std::max(high, p.y);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    if (lowest) *lowest = lo;
    if (top) *top = hi;
    return high;
  };
  EXPECT_LT(highest(R"([{"swipe": "Ball", "direction": [0.24, 0.97], "speed": 1.5, "distance": 1.5}])", 1.5f),
            -2.3f);
  EXPECT_GT(highest(R"([{"swipe": "Ball", "direction": [0.24, 0.97], "speed": 12.5, "distance": 1.5}])", 1.2f),
            0.9f);
  run.StepSeconds(4);
  Vec2 lo, hi;
  highest(R"([{"swipe": "Ball", "direction": [0.6, 0.8], "speed": 150, "distance": 4}])", 4, &lo, &hi);
  EXPECT_GT(lo.x, -2.65f);
  EXPECT_LT(hi.x, 2.65f);
  EXPECT_GT(lo.y, -3.2f);
  EXPECT_LT(hi.y, 1.6f);  // under the picture's top edge
}

}  // namespace
