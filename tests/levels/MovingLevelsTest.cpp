// The movers and the moving-target scripts on small levels built in code: when a rest-and-run mover
// sets off, which marker ends a run, how a patrol turns, where the mice start and what a catch stops;
// how the mosquito takes the bait, feeds, gets away and dies.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/time/Random.h"
#include "feedback/SpriteAnimator.h"
#include "levels/moving/CatchTheMouse.h"
#include "levels/moving/KillMosquito.h"
#include "levels/moving/Mouse.h"
#include "levels/moving/Patrol.h"
#include "levels/moving/TapTheAnt.h"
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

class MovingLevels : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    root = GameObject::Create("level");
  }
  GameObject* Add(const std::string& name, Vec3 at = {}) {
    GameObject* o = GameObject::Create(name, &root->transform());
    o->transform().SetPosition(at);
    return o;
  }
  // A creature with a kinematic body and the mover T.
  template <class T>
  T* Creature(const std::string& name, Vec3 at = {}) {
    GameObject* o = Add(name, at);
    o->AddComponent<Rigidbody2D>()->MakeKinematic();
    return o->AddComponent<T>();
  }
  static void Touch(Component* mover, GameObject* other) {
    Contact2D c;
    c.other = other;
    mover->OnTriggerEnter2D(c);
  }
  static Vec2 Velocity(Component* mover) { return mover->gameObject()->GetComponent<Rigidbody2D>()->velocity(); }

  HeadlessRunner run;
  testing_support::ReportLog reports;
  GameObject* root = nullptr;
};

TEST_F(MovingLevels, MouseRestsThenRunsLeftStopsAtLeftAndRunsBackAfterTheSameRest) {
  Mouse* m = Creature<Mouse>("mouse");
  m->SetParams({0, 1, 0}, {0, -1, 0});
  GameObject* left = Add("Left");
  GameObject* right = Add("Right");
  run.Step(1);
  ASSERT_TRUE(m->_loadValue);
  float rest = m->_pertiodTime;
  EXPECT_GE(rest, 1.f);
  EXPECT_LE(rest, 2.f);
  EXPECT_FALSE(m->_isMoving);

  run.StepSeconds(rest + 0.05f);
  ASSERT_TRUE(m->_isMoving);
  EXPECT_TRUE(m->isMoveToLeft);
  Vec2 v = Velocity(m);
  EXPECT_LE(v.x, -15.f);
  EXPECT_GE(v.x, -25.f);
  EXPECT_EQ(v.y, 0.f);
  EXPECT_EQ(m->transform().localScale, Vec2(1, 1));
  float y = m->transform().position().y;
  EXPECT_GE(y, -1.f);
  EXPECT_LE(y, 1.f);

  Touch(m, right);  // the marker behind does not end a run to the left
  EXPECT_TRUE(m->_isMoving);
  Touch(m, left);
  EXPECT_FALSE(m->_isMoving);
  EXPECT_EQ(Velocity(m), Vec2(0, 0));
  EXPECT_EQ(m->_pertiodTime, rest);  // drawn once, reused

  run.StepSeconds(rest - 0.1f);
  EXPECT_FALSE(m->_isMoving);
  run.StepSeconds(0.15f);
  ASSERT_TRUE(m->_isMoving);
  EXPECT_FALSE(m->isMoveToLeft);
  EXPECT_GE(Velocity(m).x, 15.f);
  EXPECT_EQ(m->transform().localScale, Vec2(-1, 1));  // mirrored to face right
  Touch(m, left);
  EXPECT_TRUE(m->_isMoving);
  Touch(m, right);
  EXPECT_FALSE(m->_isMoving);
}

TEST_F(MovingLevels, AntRangesAndItsMirrorDifferFromTheMouse) {
  auto* a = Creature<TapTheAnt::Ant>("ant");
  run.Step(1);
  EXPECT_GE(a->_pertiodTime, 1.f);
  EXPECT_LE(a->_pertiodTime, 5.f);
  a->isMoveToLeft = true;  // the next run goes right
  a->StartMove();
  EXPECT_GE(Velocity(a).x, 5.f);
  EXPECT_LE(Velocity(a).x, 10.f);
  EXPECT_EQ(a->transform().localScale, Vec2(1, -1));
}

TEST_F(MovingLevels, StoppedMoverNeverRunsAgainAndOneWithoutABodyStaysPut) {
  Mouse* m = Creature<Mouse>("mouse");
  run.Step(1);
  m->StopMove();
  run.StepSeconds(5);
  EXPECT_FALSE(m->_isMoving);
  EXPECT_EQ(Velocity(m), Vec2(0, 0));

  auto* bare = Add("bare", {1, 0, 0})->AddComponent<Mouse>();
  run.Step(1);
  bare->StartMove();
  run.StepSeconds(0.5f);
  EXPECT_EQ(bare->transform().position().x, 1.f);
}

TEST_F(MovingLevels, PatrolWalksLeftAtOnceTurnsAtItsLimitsAndContinuesTheOtherWay) {
  auto* p = Creature<Patrol>("walker");
  p->leftLimit = Add("WestPost");
  p->rightLimit = Add("EastPost");
  GameObject* decoy = Add("Left");
  run.Step(1);
  EXPECT_TRUE(p->_isMoving);
  EXPECT_EQ(Velocity(p), Vec2(-5, 0));
  Touch(p, decoy);                // only the limits' names count
  Touch(p, p->rightLimit.get());  // nor the limit behind it
  EXPECT_EQ(Velocity(p), Vec2(-5, 0));
  Touch(p, p->leftLimit.get());
  EXPECT_EQ(Velocity(p), Vec2(5, 0));
  EXPECT_EQ(p->transform().localScale, Vec2(1, 1));  // no mirroring

  p->Pause();
  EXPECT_EQ(Velocity(p), Vec2(0, 0));
  p->Continue();  // back the way it came
  EXPECT_EQ(Velocity(p), Vec2(-5, 0));
}

TEST_F(MovingLevels, MiceStartAwayFromTheSideBordersAndACaughtOneAloneStops) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    Random::Seed(seed);
    auto* s = Add("Script", {0, 0, 2})->AddComponent<CatchTheMouse>();
    s->leftBorder = Add("lb", {-4, 0, 0});
    s->rightBorder = Add("rb", {4, 0, 0});
    s->topBorder = Add("tb", {0, 1.5f, 0});
    s->bottomBorder = Add("bb", {0, -1.5f, 0});
    Mouse* mice[4];
    for (int i = 0; i < 4; ++i) {
      mice[i] = Add("mouse" + std::to_string(i))->AddComponent<Mouse>();
      mice[i]->gameObject()->AddComponent<Rigidbody2D>();  // dynamic until the level starts
    }
    s->redMouse = mice[0]->gameObject();
    s->whiteMouse = mice[1]->gameObject();
    s->blueMouse = mice[2]->gameObject();
    s->blackMouse = mice[3]->gameObject();
    run.Step(1);
    for (Mouse* m : mice) {
      Vec3 p = m->transform().position();
      EXPECT_GE(p.x, -1.f);
      EXPECT_LE(p.x, 1.f);
      EXPECT_GE(p.y, -1.5f);
      EXPECT_LE(p.y, 1.5f);
      EXPECT_EQ(p.z, 2.f);
      EXPECT_EQ(m->gameObject()->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Kinematic);
      EXPECT_EQ(m->topBorder.y, 1.5f);
    }
    run.StepSeconds(2.1f);  // every mouse is on its first run
    s->RightTap(mice[1]->gameObject());
    EXPECT_FALSE(mice[1]->_isMoving);
    EXPECT_TRUE(mice[0]->_isMoving);
    run.StepSeconds(5);
    EXPECT_FALSE(mice[1]->_isMoving);
    s->WrongTap();
    s->RightTap(s->leftBorder.get());  // no mover: completes all the same
    EXPECT_EQ(reports.Take(), "C@-2.8,-5.0 W@-2.8,-5.0 C@-2.8,-5.0");
    GameObject::Destroy(root);
    run.Step(1);
    root = GameObject::Create("level");
  }
}

TEST_F(MovingLevels, AntLevelGivesEachAntItsMoverAndAKinematicBody) {
  auto* s = Add("Script")->AddComponent<TapTheAnt>();
  s->topBorder = Add("tb", {0, 1, 0});
  s->bottomBorder = Add("bb", {0, -1, 0});
  GameObject* ants[4] = {Add("red", {-1, 0.5f, 0}), Add("blue"), Add("green"), Add("yellow")};
  s->redAnt = ants[0];
  s->blueAnt = ants[1];
  s->greenAnt = ants[2];
  s->yellowAnt = ants[3];
  run.Step(1);
  for (GameObject* a : ants) {
    auto* mover = a->GetComponent<TapTheAnt::Ant>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->bottomBorder.y, -1.f);
    ASSERT_NE(a->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(a->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Kinematic);
  }
  EXPECT_EQ(ants[0]->transform().position(), Vec3(-1, 0.5f, 0));  // kept until its first run
  s->RightTap(ants[2]);
  EXPECT_FALSE(ants[2]->GetComponent<TapTheAnt::Ant>()->_canMove);
  EXPECT_TRUE(ants[0]->GetComponent<TapTheAnt::Ant>()->_canMove);
  EXPECT_EQ(reports.Take(), "C@-2.8,-5.0");
}

// The mosquito level: a mosquito with its live and dead pictures, the bait, the blood bar and the
// flight borders (±2 by ±1). A finger goes down at the centre of the view, the world origin.
class Mosquito : public MovingLevels {
 protected:
  void SetUp() override {
    MovingLevels::SetUp();
    mosquito = Add("Mosquito", {1, 0.5f, 0});
    body = GameObject::Create("body", &mosquito->transform());
    died = GameObject::Create("died", &mosquito->transform());
    died->SetActive(false);
    detector = GameObject::Create("detector", &mosquito->transform());
    bloodBar = Add("BloodBar");
    bar = GameObject::Create("Bar", &bloodBar->transform());
    bar->transform().localScale = {0, 1};
    bloodBar->SetActive(false);
    s = Add("Script")->AddComponent<KillMosquito>();
    s->mosquito = mosquito;
    s->bloodBar = bloodBar;
    s->virtualFinger = Add("virtualFinger");
    auto* wings = Add("Wings")->AddComponent<SpriteAnimator>();
    wings->frames = {"a", "b"};
    s->animator = wings;
    s->leftBorder = Add("l", {-2, 0, 0});
    s->rightBorder = Add("r", {2, 0, 0});
    s->topBorder = Add("t", {0, 1, 0});
    s->bottomBorder = Add("b", {0, -1, 0});
    run.Step(1);
    run.RestartScript();
  }
  // Down at the centre of the view `at` seconds from now, up `held` seconds later.
  void Finger(float at, float held) {
    run.script.Press(at, 0, {540, 960});
    run.script.Release(at + held, 0, {540, 960});
  }
  // Lures the mosquito onto a finger kept down and lets the bait's relay report the landing.
  void Feed() {
    run.script.Press(0, 0, {540, 960});
    run.StepSeconds(2.1f);
    ASSERT_EQ(s->mosquitoState, KillMosquito::MosquitoState::Attack);
    s->HandleTrigger(s->virtualFinger.get(), detector);
    run.Step(1);
    ASSERT_EQ(s->mosquitoState, KillMosquito::MosquitoState::Bloodsucking);
  }
  void Lift() {
    run.RestartScript();
    run.script.Release(0, 0, {540, 960});
    run.Step(1);
  }

  GameObject *mosquito, *body, *died, *detector, *bloodBar, *bar;
  KillMosquito* s = nullptr;
};

TEST_F(Mosquito, ATapInFlightMakesItDartWithinTheBordersButNotDie) {
  s->OnTapOnMosquito();
  run.StepSeconds(0.15f);
  Vec3 p = mosquito->transform().localPosition;
  EXPECT_EQ(p, s->nextPos);
  EXPECT_TRUE(p.x >= -2 && p.x <= 2 && p.y >= -1 && p.y <= 1) << p.x << ", " << p.y;
  EXPECT_FALSE(s->killed);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_LT(s->_timer, 0.2f);  // the next hop waits a whole second again
}

TEST_F(Mosquito, OnlyAFingerHeldTwoSecondsLuresItAndItFollowsTheFinger) {
  Finger(0, 1.9f);
  bool attacked = false;
  for (int i = 0; i < 150; ++i) {
    run.Step(1);
    attacked |= s->mosquitoState != KillMosquito::MosquitoState::FreeFly;
  }
  EXPECT_FALSE(attacked);

  run.RestartScript();
  run.script.Press(0, 0, {540, 960});
  run.script.Move(2.2f, 0, {732, 960});  // one world unit to the right
  run.StepSeconds(2.1f);
  EXPECT_EQ(s->mosquitoState, KillMosquito::MosquitoState::Attack);
  EXPECT_EQ(s->virtualFinger->transform().position(), Vec3(0, 0, 0));
  run.StepSeconds(0.3f);
  EXPECT_NEAR(mosquito->transform().position().x, 1, 0.01f);
  EXPECT_NEAR(s->virtualFinger->transform().position().x, 1, 0.01f);
}

TEST_F(Mosquito, FeedingFillsTheBarAndASwatWithinASecondOfTheLiftKillsOnce) {
  Feed();
  EXPECT_FALSE(s->animator->enable);
  EXPECT_TRUE(bloodBar->activeSelf());
  run.StepSeconds(1.2f);
  EXPECT_EQ(bar->transform().localScale, Vec2(1, 1));  // full, and it stays so
  Lift();
  run.StepSeconds(0.5f);
  s->OnTapOnMosquito();
  EXPECT_FALSE(body->activeSelf());
  EXPECT_TRUE(died->activeSelf());
  EXPECT_FALSE(bloodBar->activeSelf());
  s->OnTapOnMosquito();  // the dead one is neither killed twice nor sent flying
  EXPECT_EQ(mosquito->transform().localPosition, Vec3(0, 0, 0));
  run.StepSeconds(1.9f);
  EXPECT_EQ(reports.Take(), "");
  run.StepSeconds(0.2f);
  EXPECT_EQ(reports.Take(), "C@0");
  run.StepSeconds(3);
  EXPECT_EQ(reports.Take(), "");
  EXPECT_TRUE(died->activeSelf());
}

TEST_F(Mosquito, WaitingLongerThanASecondAfterTheLiftLetsItFlyOff) {
  Feed();
  run.StepSeconds(0.5f);
  Lift();
  run.StepSeconds(0.9f);
  EXPECT_EQ(s->mosquitoState, KillMosquito::MosquitoState::Bloodsucking);
  run.StepSeconds(0.2f);
  EXPECT_EQ(s->mosquitoState, KillMosquito::MosquitoState::FreeFly);
  EXPECT_FALSE(bloodBar->activeSelf());
  EXPECT_EQ(bar->transform().localScale, Vec2(0, 1));
  EXPECT_TRUE(s->animator->enable);
  s->OnTapOnMosquito();
  run.StepSeconds(3);
  EXPECT_EQ(reports.Take(), "");
}

TEST_F(Mosquito, TheKeyKKillsItOnlyWhileItFeeds) {
  run.script.Key(0, KeyCode::K, true);
  run.script.Key(0.1f, KeyCode::K, false);
  run.StepSeconds(0.2f);
  EXPECT_FALSE(s->killed);
  Feed();
  run.RestartScript();
  run.script.Key(0, KeyCode::K, true);
  run.StepSeconds(0.1f);
  EXPECT_TRUE(s->killed);
  run.StepSeconds(2.1f);
  EXPECT_EQ(reports.Take(), "C@0");
}

}  // namespace
