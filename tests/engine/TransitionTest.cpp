// Transition lists and animator triggers set in content: a panel fading in and out, a trigger bound
// to a button.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TransitionAnimation.h"
#include "engine/platform/HeadlessRunner.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace enginetest;

namespace {

class TransitionTest : public ::testing::Test {
 protected:
  TransitionTest() : run(1, 0.1f) {
    run.engine().scenes.CreateEmptyScene("Test");
    auto tpl = Resources::Load("Prefabs/FadePanel");
    EXPECT_TRUE(tpl);
    // A failed EXPECT does not leave the constructor, so root may stay null. That is why each test
    // asserts root first.
    if (tpl) root = Resources::Instantiate(*tpl);
  }
  // Finds inactive children too, which GameObject::Find does not; Panel starts out inactive. A
  // name that is not in the prefab would be dereferenced as null.
  GameObject* Child(const char* name) { return root->transform().Find(name)->gameObject(); }
  FixtureContent content;
  HeadlessRunner run;
  GameObject* root = nullptr;
};

TEST_F(TransitionTest, FadeInThenFadeOut) {
  ASSERT_TRUE(root);
  GameObject* panel = Child("Panel");
  auto* alpha = panel->GetComponent<FadeProbe>();
  // The fade-in begins through the button's content binding.
  Child("Button")->GetComponent<Probe>()->onFire.Invoke();
  EXPECT_TRUE(panel->activeSelf()) << "activation without a delay happens at once";
  EXPECT_FLOAT_EQ(panel->transform().localPosition.y, -2) << "a delayed step shows its start at once";
  run.Step(2);
  // The fade lasts 0.4 s, so two frames of 0.1 s bring it halfway, and the scale follows its own
  // ease at the same half.
  EXPECT_NEAR(alpha->alpha, 0.5f, 1e-5f);
  EXPECT_NEAR(panel->transform().localScale.x, Evaluate(Ease::OutBack, 0.5f), 1e-4f);
  EXPECT_FLOAT_EQ(panel->transform().localPosition.y, -2);
  run.Step(1);
  // The move waits 0.2 s and then takes 0.2 s, so at 0.3 s it is halfway from -2 to 0, and it ends
  // together with the fade.
  EXPECT_NEAR(panel->transform().localPosition.y, -2 + 2 * Evaluate(Ease::Decelerate, 0.5f), 1e-4f);
  run.Step(1);
  EXPECT_FLOAT_EQ(alpha->alpha, 1);
  EXPECT_EQ(panel->transform().localScale, Vec2(1, 1));
  EXPECT_NEAR(panel->transform().localPosition.y, 0, 1e-5f);

  auto* button = Child("Button")->GetComponent<Probe>();
  // This fade takes 0.2 s: alpha is 0.5 after one frame and 0 after two. Only then is the panel
  // switched off and "closed" reported to the button.
  EXPECT_TRUE(TransitionAnimation::BeginTransitionsOn(Child("FadeOut")));
  run.Step(1);
  EXPECT_NEAR(alpha->alpha, 0.5f, 1e-5f) << "fading from where the panel is";
  EXPECT_TRUE(panel->activeSelf());
  run.Step(1);
  EXPECT_FLOAT_EQ(alpha->alpha, 0);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(button->calls, std::vector<std::string>{"Say closed"});
}

TEST_F(TransitionTest, BeginningAgainRestartsAndDestroyStops) {
  ASSERT_TRUE(root);
  GameObject* panel = Child("Panel");
  auto* alpha = panel->GetComponent<FadeProbe>();
  auto* fadeIn = Child("FadeIn")->GetComponent<TransitionAnimation>();
  fadeIn->BeginTransitions();
  run.Step(3);
  // Begun again at 0.3 of 0.4 s. If the first run went on beside the new one, the next frame would
  // bring it to its end, while a single new run gives 0.1 / 0.4 = 0.25.
  fadeIn->BeginTransitions();
  EXPECT_FLOAT_EQ(alpha->alpha, 0) << "the start value shows again";
  run.Step(1);
  EXPECT_NEAR(alpha->alpha, 0.25f, 1e-5f) << "one run, not two";
  GameObject::Destroy(Child("FadeIn"));
  run.Step(1);
  // Taken after the frame that carries out the destruction. A run still alive would move alpha on
  // during the next three frames.
  float stopped = alpha->alpha;
  run.Step(3);
  EXPECT_FLOAT_EQ(alpha->alpha, stopped);

  // Steps naming an object that is gone are skipped, not turned on the list's own object.
  GameObject::Destroy(panel);
  // Lets the destruction finish, so the list below meets an object that is really gone.
  run.Step(1);
  TransitionAnimation::BeginTransitionsOn(Child("FadeOut"));
  run.Step(3);
  // FadeOut ends by switching the panel off. Had that step fallen back on the list's own object,
  // FadeOut would be inactive now. The step that reaches the button still runs.
  EXPECT_TRUE(Child("FadeOut")->activeSelf());
  EXPECT_EQ(Child("Button")->GetComponent<Probe>()->calls, std::vector<std::string>{"Say closed"});
}

TEST_F(TransitionTest, AnimatorTriggers) {
  ASSERT_TRUE(root);
  testing_support::LogCapture logs;
  GameObject* panel = Child("Panel");
  auto* animator = panel->GetComponent<Animator>();
  animator->SetTrigger("Pulse");
  EXPECT_EQ(animator->playing(), "") << "an inactive animator takes no trigger";
  panel->SetActive(true);
  // The pulse values below count from a scale of 1, so it is set here rather than left to the
  // prefab.
  panel->transform().localScale = {1, 1};

  Child("PulseButton")->GetComponent<Probe>()->onFire.Invoke();  // SetTrigger("Pulse") from content
  EXPECT_EQ(animator->playing(), "Pulse");
  run.Step(1);
  // The way up goes from 1 to 1.5 in 0.2 s, so one frame gives 1.25. The same value at 0.4 s is on
  // the way back down.
  EXPECT_NEAR(panel->transform().localScale.x, 1.25f, 1e-5f);
  run.Step(2);  // 0.3 s: up at 0.2, then the pause
  EXPECT_NEAR(panel->transform().localScale.x, 1.5f, 1e-5f);
  run.Step(1);
  EXPECT_NEAR(panel->transform().localScale.x, 1.25f, 1e-5f);

  animator->SetTrigger("Spin");  // stops the pulse where it is
  EXPECT_EQ(animator->playing(), "Spin");
  EXPECT_FLOAT_EQ(panel->transform().localRotation, 0);
  run.Step(2);
  EXPECT_NEAR(panel->transform().localRotation, 45, 1e-4f);
  // The scale is still where the pulse was cut off: the new trigger neither finishes the old
  // animation nor resets it.
  EXPECT_NEAR(panel->transform().localScale.x, 1.25f, 1e-5f);
  run.Step(2);
  EXPECT_EQ(animator->playing(), "");

  // An unknown trigger is reported in the log with the names of the object and the trigger.
  animator->SetTrigger("Nope");
  EXPECT_TRUE(logs.Contains("ANIMATOR: \"Panel\" has no trigger \"Nope\"")) << logs.All();
}

}  // namespace
