// A new engine is a new world: nothing the last one changed carries over.
#include <gtest/gtest.h>

#include <memory>

#include "TestComponents.h"
#include "engine/ads/MobileAds.h"
#include "engine/base/Time.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/ScreenShake.h"

using namespace engine;

namespace {

// Dirties nearly every kind of engine state in a first engine, lets it go out of scope, and checks
// that a second one starts from defaults. The block's end is the hinge: between the engines the
// world lookups must give null, and after it each value is read again through the same global
// accessors.
class WorldOnly : public Component {};

TEST(EngineContextTest, ASecondEngineStartsFromDefaults) {
  enginetest::FixtureContent content;
  // Weak, so that the test itself does not keep the template alive; the cache is its only owner
  // once the loading line ends.
  std::weak_ptr<const Template> cached;
  {
    HeadlessRunner first;
    first.Step(10);
    Time().timeScale = 0.5f;
    Input().FingerDown(3, {100, 200});
    Input().KeyDown(KeyCode::Space);
    Input().SetAcceleration({1, 0, 0});
    first.Step(1);
    // Makes sure the touch really arrived, or the zero count in the second engine would prove
    // nothing.
    ASSERT_EQ(Input().touchCount(), 1);
    Screen() = {540, 960};
    screenShake().Begin(Time().unscaledTime);
    ComponentRegistry::Get().Register<WorldOnly>("WorldOnly", [](TypeBuilder<WorldOnly>&) {});
    cached = Resources::Load("Good/AllFields");
    ASSERT_FALSE(cached.expired());
    Localization::SetCurrentLanguage("French");
    ads::Settings().fillDelay = 0;
    ads::MobileAds::Initialize("first");
    GameObject::DontDestroyOnLoad(GameObject::Create("Kept"));
    World().timers.Once(nullptr, 5, [] {});
    PhysicsWorld::Get();
  }
  EXPECT_TRUE(cached.expired()) << "the first world's content went with it";
  // Between engines there is no world: the parts that may run without one find nothing.
  EXPECT_EQ(FindWorld(), nullptr);
  EXPECT_EQ(FindModules(), nullptr);
  EXPECT_EQ(GameObject::Find("Kept"), nullptr);

  HeadlessRunner second;
  EXPECT_EQ(Time().frameCount, 0);
  EXPECT_EQ(Time().unscaledTime, 0.f);
  EXPECT_EQ(Time().timeScale, 1.f);
  EXPECT_EQ(Input().touchCount(), 0);
  EXPECT_FALSE(Input().GetKey(KeyCode::Space));
  EXPECT_EQ(Input().acceleration, InputState::kUpright);
  EXPECT_EQ(Screen().width, 1080);
  EXPECT_EQ(Screen().height, 1920);
  // Begin had set the first engine's start to its current time, so a value below zero shows no
  // shake was carried over.
  EXPECT_LT(screenShake().start, 0.f);
  EXPECT_EQ(ComponentRegistry::Get().Find("WorldOnly"), nullptr) << "registered in the first world only";
  EXPECT_NE(ComponentRegistry::Get().Find("Probe"), nullptr) << "the program's type lists fill every world";
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(ads::Settings().fillDelay, ads::AdsSettings{}.fillDelay);
  EXPECT_FALSE(ads::MobileAds::initialized());
  EXPECT_EQ(GameObject::Find("Kept"), nullptr) << "kept objects stay in their own world";
  EXPECT_EQ(World().timers.size(), 0u);
  // The lookup must find nothing, although PhysicsWorld::Get() had made the module in the first
  // engine.
  EXPECT_EQ(Modules().find<PhysicsWorld>(), nullptr);
}

}  // namespace
