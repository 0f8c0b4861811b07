// The physics and gesture components as level content writes them: every field and binding read
// from a file, then played.
#include "PhysicsFixture.h"

#include "engine/content/Resources.h"
#include "engine/gesture/Draggable.h"
#include "engine/gesture/PinchScale.h"
#include "engine/gesture/PointerEvents.h"
#include "support/ScratchContent.h"

namespace physics_test {
namespace {

// Globals, because the Basket is created from the level content and the test holds no pointer to
// it.
int g_hits = 0;
std::string g_lastObject;

class Basket : public Component {
 public:
  // Records the object passed by the binding; a null argument still counts as a hit but leaves the
  // name empty.
  void Touch(GameObject* what) {
    ++g_hits;
    g_lastObject = what ? what->name : "";
  }
};

// The name given here is what the "op" entry in the level's onTap binding refers to.
MF_REGISTER(Basket) { r.op("Touch", &Basket::Touch); }

// A test program links all its objects, so its own types can register as it starts.
[[maybe_unused]] const bool kBasketRegistered =
    (engine::ComponentRegistry::AddTypeList(&RegisterBasketType), true);

const char* kLevel = R"({ "objects": [ { "name": "level", "children": [
  { "name": "script", "components": [ { "type": "Basket" } ] },
  { "name": "egg", "position": [0, 2],
    "components": [
      { "type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3, "freezeRotation": true },
      { "type": "CircleCollider2D", "radius": 0.4, "offset": [0, 0.1], "isTrigger": true, "bounciness": 0.2 },
      { "type": "PointerEvents", "tapMaxTime": 0.5,
        "onTap": [ { "target": "level/script", "component": "Basket", "op": "Touch", "arg": "level/egg" } ] },
      { "type": "PinchScale", "minScale": 0.5, "maxScale": 1.5 } ] },
  { "name": "ground", "position": [0, -4],
    "components": [ { "type": "PolygonCollider2D", "points": [[-3, 0], [3, 0], [3, 1], [-3, 1]], "friction": 0.9 },
                    { "type": "BoxCollider2D", "size": [6, 0.2], "offset": [0, -0.5] },
                    { "type": "Draggable" } ] } ] } ] })";

TEST_F(PhysicsFixture, LevelContentBuildsBodiesCollidersAndBindings) {
  std::shared_ptr<const Template> tpl;
  {
    // The scratch content lives only in this inner scope. The shared pointer outside keeps the
    // loaded template usable for Instantiate after it is gone.
    testing_support::ScratchContent content;
    content.Write("LevelPrefabs/eggs", kLevel);
    tpl = Resources::Load("LevelPrefabs/eggs");
  }
  ASSERT_TRUE(tpl);
  Resources::Instantiate(*tpl);

  auto* egg = GameObject::Find("egg");
  ASSERT_TRUE(egg);
  auto* rb = egg->GetComponent<Rigidbody2D>();
  auto* circle = egg->GetComponent<CircleCollider2D>();
  EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_EQ(rb->gravityScale, 0.5f);
  EXPECT_EQ(rb->mass, 3);
  EXPECT_TRUE(rb->freezeRotation);
  EXPECT_TRUE(circle->isTrigger);
  EXPECT_EQ(circle->bounciness, 0.2f);
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  EXPECT_EQ(egg->GetComponent<PinchScale>()->maxScale, 1.5f);
  EXPECT_EQ(egg->GetComponent<PointerEvents>()->tapMaxTime, 0.5f);
  // The centre is at 2 + 0.1 and the radius is 0.4, so the circle reaches 2.5. Without the offset
  // it would stop at 2.4 and miss this point.
  EXPECT_TRUE(circle->OverlapPoint({0, 2.45f}));  // the offset moved it up
  auto* ground = GameObject::Find("ground");
  EXPECT_EQ(ground->GetComponent<PolygonCollider2D>()->friction, 0.9f);
  // The polygon covers y from -4 to -3. The box is centred at -4.5 with half height 0.1, so it
  // covers -4.6 to -4.4 and alone holds -4.45.
  EXPECT_EQ(world().OverlapPointAll({0, -4.45f}).size(), 1u);  // only the box reaches below
  EXPECT_TRUE(ground->GetComponent<Draggable>());

  run.RestartScript();
  run.script.Press(0.1f, 0, ToScreen({0, 2}));
  // Held for 0.3 seconds, within the tapMaxTime of 0.5 set by the content, so it counts as a tap.
  run.script.Release(0.4f, 0, ToScreen({0, 2}));
  run.StepSeconds(0.6f);
  EXPECT_EQ(g_hits, 1);
  EXPECT_EQ(g_lastObject, "egg");
  EXPECT_EQ(egg->transform().position().y, 2);  // kinematic: gravity does not pull it
  rb->MakeDynamic();
  run.StepSeconds(0.5f);
  // With gravityScale 0.5 the fall is about 0.5 * 4.9 * 0.25 = 0.6 units, from 2 to near 1.4.
  EXPECT_LT(egg->transform().position().y, 1.7f);
}

}  // namespace
}  // namespace physics_test
