// The drag-to-combine level scripts: their contact rules and timings on small levels built in code
// (contacts raised on the relay's events, as the physics step would), and the two tricks that live
// in the content as much as in the script (the pinned gift lid, the reload after a wrong gift) on
// the shipped levels, through the input layer.
#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "core/CollisionTrigger.h"
#include "core/LevelEvents.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/combine/BalanceScale.h"
#include "levels/combine/HelpHimPropose.h"
#include "levels/combine/MakeAirBalloonFly.h"
#include "levels/combine/OpenGiftBox.h"
#include "levels/combine/PutElephantToCloset.h"
#include "levels/combine/PutThemIntoCorrect.h"
#include "support/LogCapture.h"
#include "support/ReportLog.h"

using namespace engine;
using namespace game;

namespace {

// A level root holding named objects and one script; the script starts at the first step.
class CombineScripts : public ::testing::Test {
 protected:
  void SetUp() override {
    run.engine().scenes.CreateEmptyScene("Test");
    root = GameObject::Create("Level1");
  }
  // Ends the level built so far and starts an empty one, for the next case of a table.
  void NextLevel() {
    GameObject::Destroy(root);
    run.Step(1);
    root = GameObject::Create("Level1");
  }
  GameObject* Thing(const std::string& name, bool active = true) {
    auto* o = GameObject::Create(name, &root->transform());
    o->AddComponent<SpriteRenderer>();
    o->SetActive(active);
    return o;
  }
  template <class T>
  T* Script() {
    return GameObject::Create("Script", &root->transform())->AddComponent<T>();
  }
  static void Enter(GameObject* first, GameObject* second) { CollisionTrigger::OnEnter.Raise(first, second); }
  // A finger held at world (1, 0.5), where a report at the pointer shows.
  void HoldPointer() {
    run.RestartScript();
    run.script.Press(0, 0, Camera::MainView().WorldToScreen({1, 0.5f}));
    run.Step(1);
  }
  static void Exit(GameObject* first, GameObject* second) { CollisionTrigger::OnExit.Raise(first, second); }

  HeadlessRunner run;
  testing_support::ReportLog reports;
  GameObject* root = nullptr;
};

TEST_F(CombineScripts, BalanceScaleCompletesOnce2SecondsAfterTheSecondThingIsOut) {
  auto* s = Script<BalanceScale>();
  auto *ball = Thing("ball"), *elephant = Thing("elephant"), *box1 = Thing("box1"), *box2 = Thing("box2");
  s->ball = ball;
  s->elephant = elephant;
  s->balanceScale = Thing("balance", false);
  s->unBalanceScale = Thing("tilted");
  run.Step(1);

  Exit(ball, box2);  // the wrong box
  Exit(box1, ball);  // the pair the wrong way round
  Exit(ball, box1);
  EXPECT_EQ(ball->GetComponent<SpriteRenderer>()->sortingOrder, 2);
  run.StepSeconds(3);
  EXPECT_EQ(reports.Take(), "");  // only the ball is out
  EXPECT_TRUE(s->unBalanceScale->activeSelf());

  Enter(ball, box1);  // back in and out again changes nothing
  Exit(ball, box1);
  Exit(elephant, box2);
  run.Step(1);
  EXPECT_FALSE(s->unBalanceScale->activeSelf());
  EXPECT_TRUE(s->balanceScale->activeSelf());
  run.StepSeconds(1.9f);
  EXPECT_EQ(reports.Take(), "");
  run.StepSeconds(0.2f);
  EXPECT_EQ(reports.Take(), "C@0");
  Exit(elephant, box2);
  run.StepSeconds(3);
  EXPECT_EQ(reports.Take(), "");

  HoldPointer();
  s->WrongMove();  // still answered after success, under the finger
  EXPECT_EQ(reports.Take(), "W@1.0,0.5");
}

// The boy in a small level of its own: each gift, and what shows in his hands.
class HelpHimProposeScript : public CombineScripts {
 protected:
  void SetUp() override {
    CombineScripts::SetUp();
    Build();
  }
  void Build() {
    s = Script<HelpHimPropose>();
    boy = Thing("kneel_boy");
    lock = Thing("lock");
    s->mKey = Thing("key");
    s->mFlower = Thing("flower");
    s->mRing = Thing("ring");
    s->closedBox = Thing("closed_box");
    s->openedBox = Thing("opened_box", false);
    s->key = Thing("key_in_hands", false);
    s->flower = Thing("flower_in_hands", false);
    s->ring = Thing("ring_in_hands", false);
    s->box = Thing("box_in_hands", false);
    s->crazyGirl = Thing("crazy_girl");
    s->lovelyGirl = Thing("lovely_girl", false);
    s->crazyGirlAnimator = s->crazyGirl->AddComponent<SpriteAnimator>();
    s->crazyGirlAnimator->frames = {"😠", "😡"};
    s->crazyGirlAnimator->enable = false;
    run.Step(1);
  }
  HelpHimPropose* s = nullptr;
  GameObject *boy = nullptr, *lock = nullptr;
};

TEST_F(HelpHimProposeScript, TheKeyOnTheLockOpensTheBoxQuietly) {
  testing_support::LogCapture log;
  Enter(lock, s->mKey.get());
  EXPECT_TRUE(s->isBoxOpen);
  EXPECT_FALSE(s->closedBox->activeSelf());
  EXPECT_TRUE(s->openedBox->activeSelf());
  EXPECT_TRUE(s->mKey->activeSelf());  // the key is not used up
  run.StepSeconds(4);
  EXPECT_EQ(reports.Take(), "");
  EXPECT_FALSE(log.Contains("punch"));
}

TEST_F(HelpHimProposeScript, AWrongGiftAngersHerAfter1SecondAndIsWrongAfter2) {
  using Field = Ref<GameObject> HelpHimPropose::*;
  struct Case {
    const char* gift;
    Field dragged, inHands;
  } cases[] = {{"key", &HelpHimPropose::mKey, &HelpHimPropose::key},
               {"flower", &HelpHimPropose::mFlower, &HelpHimPropose::flower},
               {"closed_box", &HelpHimPropose::closedBox, &HelpHimPropose::box}};
  for (auto c : cases) {
    GameObject* dragged = (s->*c.dragged).get();
    GameObject* inHands = (s->*c.inHands).get();
    testing_support::LogCapture log;
    Enter(boy, dragged);
    EXPECT_FALSE(dragged->activeSelf()) << c.gift;
    EXPECT_TRUE(inHands->activeSelf()) << c.gift;
    run.StepSeconds(0.9f);
    EXPECT_FALSE(s->crazyGirlAnimator->enable) << c.gift;
    run.StepSeconds(0.2f);
    // No SfxPlayer in this level: the punch plays nothing, says so, and the girl still reacts.
    EXPECT_TRUE(log.Contains("plays no \"punch\"")) << c.gift;
    EXPECT_TRUE(s->crazyGirlAnimator->enable) << c.gift;
    EXPECT_EQ(reports.Take(), "") << c.gift;
    run.StepSeconds(1);
    EXPECT_EQ(reports.Take(), "W@0") << c.gift;
    NextLevel();
    Build();
  }
}

TEST_F(HelpHimProposeScript, TheRingMakesHerHappyAfter1SecondAndCompletesAfter3) {
  Enter(boy, s->mRing.get());
  EXPECT_TRUE(s->ring->activeSelf());
  run.StepSeconds(1.1f);
  EXPECT_TRUE(s->lovelyGirl->activeSelf());
  EXPECT_FALSE(s->crazyGirl->activeSelf());
  run.StepSeconds(1.8f);
  EXPECT_EQ(reports.Take(), "");
  run.StepSeconds(0.2f);
  EXPECT_EQ(reports.Take(), "C@0");
  EXPECT_FALSE(s->crazyGirlAnimator->enable);
}

TEST_F(CombineScripts, BalloonFliesOnlyFromAStruckMatchAndEachLightingReportsAgain) {
  auto* s = Script<MakeAirBalloonFly>();
  auto *head = Thing("stickHead"), *matchbox = Thing("box"), *burner = Thing("engineDetector");
  s->airBalloon = Thing("balloon");
  auto* body = s->airBalloon->AddComponent<Rigidbody2D>();
  body->bodyType = RigidbodyType2D::Kinematic;
  body->gravityScale = 0;
  s->fireEngine = Thing("fire", false);
  s->stickFire = Thing("stick_fire", false);
  run.Step(1);

  Enter(head, burner);  // unlit: nothing
  Enter(burner, head);
  run.StepSeconds(5);
  EXPECT_EQ(reports.Take(), "");
  EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);

  Enter(head, matchbox);
  EXPECT_TRUE(s->stickFire->activeSelf());
  Enter(head, burner);
  EXPECT_TRUE(s->fireEngine->activeSelf());
  EXPECT_FALSE(s->stickFire->activeSelf());
  EXPECT_EQ(body->bodyType, RigidbodyType2D::Dynamic);
  run.StepSeconds(1);
  Enter(head, burner);  // still counts as struck: a second report, 4 s after this contact
  run.StepSeconds(2.9f);
  EXPECT_EQ(reports.Take(), "");
  run.StepSeconds(0.2f);
  EXPECT_EQ(reports.Take(), "C@0");
  run.StepSeconds(1);
  EXPECT_EQ(reports.Take(), "C@0");
  HoldPointer();
  s->WrongMove();
  EXPECT_EQ(reports.Take(), "W@1.0,0.5");
}

TEST_F(CombineScripts, ElephantGoesInOnlySmallAndIntoAnOpenClosetOnANewContact) {
  struct Case {
    float scale;
    bool small;
  } cases[] = {{1, false}, {0.26f, false}, {0.25f, true}, {0.1f, true}};
  for (auto c : cases) {
    auto* s = Script<PutElephantToCloset>();
    auto *closet = Thing("closet"), *elephant = Thing("elephant");
    s->closet = closet;
    s->elephant = elephant;
    s->openCloset = "⬛";
    run.Step(1);

    Enter(closet, elephant);  // inside, big and shut
    elephant->transform().localScale = {c.scale, c.scale};
    s->OpenCloset();
    EXPECT_EQ(closet->GetComponent<SpriteRenderer>()->sprite, "⬛");
    run.Step(1);
    EXPECT_EQ(s->_isSmallElephant, c.small) << c.scale;
    elephant->transform().localScale = {1, 1};  // grown again: small stays set
    run.Step(1);
    EXPECT_EQ(s->_isSmallElephant, c.small) << c.scale;
    EXPECT_EQ(reports.Take(), "") << "no new contact yet at " << c.scale;
    Enter(elephant, closet);  // the pair the wrong way round
    Enter(closet, elephant);
    Enter(closet, elephant);
    EXPECT_EQ(reports.Take(), c.small ? "C@0" : "") << c.scale;
    NextLevel();
  }
}

TEST_F(CombineScripts, ElephantNeedsTheClosetOpen) {
  auto* s = Script<PutElephantToCloset>();
  auto *closet = Thing("closet"), *elephant = Thing("elephant");
  s->closet = closet;
  s->elephant = elephant;
  elephant->transform().localScale = {0.2f, 0.2f};
  run.Step(1);
  Enter(closet, elephant);
  EXPECT_EQ(reports.Take(), "");
  s->OpenCloset();
  Enter(closet, elephant);
  EXPECT_EQ(reports.Take(), "C@0");
}

// Contacts of PutThemIntoCorrect written as "s" (scissors into their outline), "f" (the fish into
// the apple's outline), "a" (the apple into its outline) and "F" (the fish into the scissors'
// outline, where it does not fit).
TEST_F(CombineScripts, EachThingCountsOnceAndTheFishOnlyBeforeTheApple) {
  struct Case {
    const char* contacts;
    const char* reports;
  } cases[] = {
      {"sfa", "C@0"}, {"fsa", "C@0"},  {"saf", ""},     {"sss", ""}, {"ssf", ""},
      {"aasf", ""},   {"ffsa", "C@0"}, {"sfaa", "C@0"}, {"Fsa", ""}, {"sfaasf", "C@0"},
  };
  for (auto c : cases) {
    auto* s = Script<PutThemIntoCorrect>();
    auto *scissorsOutline = Thing("scissors_outline"), *appleOutline = Thing("apple_outline");
    s->scissors = Thing("scissors");
    s->apple = Thing("apple");
    s->fish = Thing("fish");
    s->hidden_scissors = Thing("hidden_scissors", false);
    s->hidden_apple = Thing("hidden_apple", false);
    s->hidden_fish = Thing("hidden_fish", false);
    run.Step(1);
    for (const char* k = c.contacts; *k; ++k) {
      GameObject* outline = *k == 's' || *k == 'F' ? scissorsOutline : appleOutline;
      GameObject* thing = *k == 's' ? s->scissors.get() : *k == 'a' ? s->apple.get() : s->fish.get();
      Enter(outline, thing);
    }
    EXPECT_EQ(reports.Take(), c.reports) << c.contacts;
    EXPECT_LE(s->score, 3) << c.contacts;
    NextLevel();
  }
}

TEST_F(CombineScripts, APlacedThingHidesAndBouncesBackOnRelease) {
  auto* s = Script<PutThemIntoCorrect>();
  auto* outline = Thing("scissors_outline");
  s->scissors = Thing("scissors");
  s->scissors->transform().localPosition = {-1, -1, 0};
  s->apple = Thing("apple");
  s->fish = Thing("fish");
  s->hidden_scissors = Thing("hidden_scissors", false);
  s->hidden_apple = Thing("hidden_apple", false);
  s->hidden_fish = Thing("hidden_fish", false);
  run.Step(1);

  s->scissors->transform().localPosition = {1, 2, 0};  // dragged onto its outline
  Enter(outline, s->scissors.get());
  EXPECT_TRUE(s->hidden_scissors->activeSelf());
  EXPECT_TRUE(s->scissors->activeSelf());
  EXPECT_FALSE(s->scissors->GetComponent<SpriteRenderer>()->enabled());
  s->MoveBack(s->scissors.get());
  s->MoveBack(Thing("stone"));  // not one of the three: nothing
  run.StepSeconds(0.25f);
  Vec3 halfway = s->scissors->transform().localPosition;
  EXPECT_NE(halfway, (Vec3{1, 2, 0}));
  EXPECT_NE(halfway, (Vec3{-1, -1, 0}));
  run.StepSeconds(0.3f);
  EXPECT_EQ(s->scissors->transform().localPosition, (Vec3{-1, -1, 0}));
}

TEST_F(CombineScripts, ToolsAreWrongAndGoBackToWhereTheyStarted) {
  auto* s = Script<OpenGiftBox>();
  s->cover = Thing("box_cover");
  s->saw = Thing("saw");
  s->hammer = Thing("hammer");
  s->saw->transform().localPosition = {-2, 1, 0};
  s->hammer->transform().localPosition = {2, 1, 0};
  testing_support::LogCapture log;
  run.Step(1);
  s->saw->transform().localPosition = {0, 0, 0};
  s->hammer->transform().localPosition = {0, 0, 0};
  s->WrongMove(s->saw.get());
  EXPECT_EQ(reports.Take(), "W@0");
  EXPECT_TRUE(log.Has("saw pos need to move = (-2.00, 1.00, 0.00)"));
  run.StepSeconds(0.6f);
  EXPECT_EQ(s->saw->transform().localPosition, (Vec3{-2, 1, 0}));
  EXPECT_EQ(s->hammer->transform().localPosition, (Vec3{0, 0, 0}));
  s->WrongMove(s->hammer.get());
  run.StepSeconds(0.6f);
  EXPECT_EQ(s->hammer->transform().localPosition, (Vec3{2, 1, 0}));
  EXPECT_EQ(reports.Take(), "W@0");
}

// ---- on the shipped levels ----------------------------------------------------------------------

using game::autoplay::Play;

Play Steps(const std::string& steps) {
  std::vector<ContentError> errors;
  auto s = game::autoplay::ParseSolution(
      "test.json", R"({"solution": {"steps": )" + steps + R"(, "expect": {"completed": 1, "at": "origin"}},
      "wrong": [{"steps": [{"wait": 1}], "expect": {"wrong": 1, "at": "origin"}}]})",
      1, errors);
  EXPECT_TRUE(s) << (errors.empty() ? "" : errors[0].ToString());
  return s ? s->solution : Play{};
}

GameObject* Find(const std::string& path) {
  return game::autoplay::FindTargetObject(path, game::autoplay::PlacedLevel());
}

// Replays `play` on the level placed now and returns its reports, "C" and "W" in order.
std::string Replay(HeadlessRunner& run, const Play& play) {
  game::autoplay::SolutionPlayer player(play, game::autoplay::PlacedLevel());
  while (!player.finished()) {
    float t = Time().unscaledTime;
    player.BeforeFrame(t, t + run.frameTime(), Input());
    run.Step(1);
  }
  std::string out;
  for (auto& r : player.reports()) out += r.completed ? "C" : "W";
  return out;
}

class ShippedCombineLevel : public ::testing::Test {
 protected:
  void Open(int level) {
    std::string why;
    ASSERT_TRUE(game::autoplay::OpenLevel(run, level, why)) << why;
  }
  HeadlessRunner run;
};

TEST_F(ShippedCombineLevel, GiftLidMovesOnlyWhileTheBoxIsHeld) {
  Open(38);
  GameObject* lid = Find("box_cover");
  GameObject* body = Find("Body");
  ASSERT_TRUE(lid && body);
  const Vec3 start = lid->transform().position();
  auto screen = [](Vec3 world) { return Camera::MainView().WorldToScreen({world.x, world.y}); };
  auto pull = [&](float from, float to) {
    for (int i = 1; i <= 10; ++i)
      run.script.Move(0.03f * static_cast<float>(i), 0,
                      screen(start + Vec3{0, from + (to - from) * 0.1f * static_cast<float>(i), 0}));
    run.StepSeconds(0.4f);
  };

  // One finger alone: the lid stays put however far it is pulled, even into the zone above the box.
  testing_support::ReportLog reports;
  run.RestartScript();
  run.script.Press(0, 0, screen(start));
  pull(0, 1.6f);
  EXPECT_EQ(lid->transform().position(), start);
  pull(1.6f, 0.5f);
  EXPECT_EQ(reports.Take(), "");

  // A second finger on the body frees it; lifting that finger sends it back in the same frame.
  run.RestartScript();
  run.script.Press(0, 1, screen(body->transform().position()));
  pull(0.5f, 0.8f);
  EXPECT_NEAR(lid->transform().position().y, start.y + 0.8f, 0.05f);
  EXPECT_EQ(reports.Take(), "");
  run.RestartScript();
  run.script.Release(0, 1, screen(body->transform().position()));
  run.Step(1);
  EXPECT_EQ(lid->transform().position(), start);
}

TEST_F(ShippedCombineLevel, AWrongGiftReloadsTheLevel3SecondsAfterItsContact) {
  Open(9);
  GameObject* before = game::autoplay::PlacedLevel();
  GameObject* flower = Find("flower");
  ASSERT_TRUE(flower);
  EXPECT_EQ(Replay(run, Steps(R"([{"drag": "flower", "to": "kneel_boy", "seconds": 0.3}])")), "");
  EXPECT_FALSE(flower->activeSelf());
  EXPECT_EQ(Replay(run, Steps(R"([{"wait": 2.2}])")), "W");
  EXPECT_EQ(game::autoplay::PlacedLevel(), before);
  run.StepSeconds(1);
  GameObject* after = game::autoplay::PlacedLevel();
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  flower = Find("flower");
  ASSERT_TRUE(flower);
  EXPECT_TRUE(flower->activeSelf());  // a fresh copy, the flower back where it was
}

}  // namespace
