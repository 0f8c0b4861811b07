// A frame's draw list is built again only where something changed: a still scene lays out no canvas
// and builds no world commands, and after any change the list is exactly what a build from scratch
// gives.
#include <algorithm>

#include "UiFixture.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace ui_test {
namespace {

// A world (a camera, a sprite and a text under a moving parent, a shape) and a canvas (a panel with a
// group, an image, a label and a button).
class RedrawTest : public UiFixture {
 public:
  RedrawTest() {
    RenderModule::Get();  // headless, the list is built once something asks for it
    camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    holder = GameObject::Create("Holder");
    sprite = GameObject::Create("Egg", &holder->transform())->AddComponent<SpriteRenderer>();
    sprite->sprite = "🥚";
    words = GameObject::Create("Words", &holder->transform())->AddComponent<TextRenderer>();
    words->text = "How many?";
    shape = GameObject::Create("Ground")->AddComponent<ShapeRenderer>();
    shape->size = {4, 1};

    canvas = MakeCanvas();
    panel = MakeRect("Panel", canvas->gameObject(), {{0, 0}, {1, 1}, {.5f, .5f}, {}, {}});
    group = panel->AddComponent<CanvasGroup>();
    image =
        MakeRect("Box", panel, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {400, 300}, {0, 200}})->AddComponent<Image>();
    image->cornerRadius = 40;
    label = MakeRect("Label", image->gameObject(), {{0, 0}, {1, 1}, {.5f, .5f}, {}, {}})->AddComponent<Text>();
    label->text = "Level 1";
    button = MakeButton("Next", panel, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {300, 120}, {0, -400}}, nullptr);
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->pressedScale = 0.9f;
    run.Step(2);
  }

  // The list as built this frame, and as a build from scratch gives it.
  static DrawList Built() { return RenderModule::Get().drawList(); }
  static DrawList Fresh() {
    UiModule::Get().Invalidate();
    RenderModule::Get().Invalidate();
    RenderModule::Get().Build();
    return RenderModule::Get().drawList();
  }
  static uint64_t Layouts() { return UiModule::Get().canvasLayouts(); }
  static uint64_t Draws() { return UiModule::Get().canvasDraws(); }
  static uint64_t WorldBuilds() { return RenderModule::Get().worldBuilds(); }

  Camera* camera;
  GameObject* holder;
  SpriteRenderer* sprite;
  TextRenderer* words;
  ShapeRenderer* shape;
  Canvas* canvas;
  GameObject* panel;
  CanvasGroup* group;
  Image* image;
  Text* label;
  Button* button;
};

TEST_F(RedrawTest, AStillSceneLaysOutAndBuildsNothing) {
  DrawList before = Built();
  ASSERT_EQ(before.commands.size(), 6u);  // the sprite, the text and the shape; the box, its label, the button
  uint64_t layouts = Layouts(), draws = Draws(), builds = WorldBuilds();
  run.Step(30);
  EXPECT_EQ(Layouts(), layouts);
  EXPECT_EQ(Draws(), draws);
  EXPECT_EQ(WorldBuilds(), builds);
  EXPECT_EQ(Built().commands, before.commands);
  EXPECT_EQ(Fresh().commands, before.commands);
}

struct Change {
  const char* what;
  std::function<void(RedrawTest&)> apply;
  bool layout, world;   // which part must be built again: the canvas's layout (and draws), the world's
  bool draws = layout;  // the canvas's draws (without a layout: what a graphic reads besides its node)
};

class RedrawChangeTest : public RedrawTest, public ::testing::WithParamInterface<size_t> {
 public:
  static std::vector<Change> Cases() {
    return {
        {"world parent moved", [](RedrawTest& t) { t.holder->transform().localPosition.x += 0.5f; }, false, true},
        {"world parent turned", [](RedrawTest& t) { t.holder->transform().localRotation = 30; }, false, true},
        {"sprite changed", [](RedrawTest& t) { t.sprite->sprite = "🐣"; }, false, true},
        {"world text changed", [](RedrawTest& t) { t.words->text = "How many now?"; }, false, true},
        {"shape faded", [](RedrawTest& t) { t.shape->color.a = 0.5f; }, false, true},
        {"shape points set",
         [](RedrawTest& t) {
           t.shape->shape = ShapeKind::Polygon;
           t.shape->points = {{0, 0}, {1, 0}, {0, 1}};
         },
         false, true},
        {"world object hidden", [](RedrawTest& t) { t.sprite->gameObject()->SetActive(false); }, false, true},
        {"renderer disabled", [](RedrawTest& t) { t.words->SetEnabled(false); }, false, true},
        {"sorting order", [](RedrawTest& t) { t.shape->sortingOrder = -1; }, false, true},
        {"camera moved", [](RedrawTest& t) { t.camera->transform().localPosition.y = 1; }, false, true},
        {"world object made",
         [](RedrawTest& t) {
           GameObject::Create("Chick", &t.holder->transform())->AddComponent<SpriteRenderer>()->sprite = "🐥";
         },
         false, true},
        {"rect moved",
         [](RedrawTest& t) { t.image->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x = 50; },
         true, false},
        {"rect transform scaled",
         [](RedrawTest& t) {
           t.image->transform().localScale = {1.5f, 1.5f};
         },
         true, false},
        {"label changed", [](RedrawTest& t) { t.label->text = "Level 2"; }, false, false, true},
        {"image recoloured",
         [](RedrawTest& t) {
           t.image->color = {1, 0, 0, 1};
         },
         false, false, true},
        {"label aligned", [](RedrawTest& t) { t.label->alignment = TextAnchor::UpperLeft; }, false, false, true},
        {"image given a sprite", [](RedrawTest& t) { t.image->sprite = "⭐"; }, false, false, true},
        // The button's look sets its graphic's tint in the layout pass.
        {"button recoloured",
         [](RedrawTest& t) {
           t.button->normalColor = {0, 1, 0, 1};
         },
         false, false, true},
        {"group faded", [](RedrawTest& t) { t.group->alpha = 0.4f; }, true, false},
        // The objects are laid out in the same order as before, but the button is now placed in the label.
        {"button moved into the label",
         [](RedrawTest& t) { t.button->transform().SetParent(&t.label->transform(), false); }, true, false},
        {"ui object hidden", [](RedrawTest& t) { t.label->gameObject()->SetActive(false); }, true, false},
        {"graphic disabled", [](RedrawTest& t) { t.image->SetEnabled(false); }, true, false},
        {"group added to a laid-out object",
         [](RedrawTest& t) { t.image->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.3f; }, true, false},
        // A component that comes or goes lays out its object's canvas again, whatever its kind.
        {"renderer added to a ui object",
         [](RedrawTest& t) { t.label->gameObject()->AddComponent<SpriteRenderer>()->sprite = "🐔"; }, true, true},
        {"object made below a graphic",
         [](RedrawTest& t) { MakeRect("Deep", t.label->gameObject(), {})->AddComponent<Text>()->text = "deep"; },
         true, false},
        {"ui object destroyed", [](RedrawTest& t) { GameObject::Destroy(t.label->gameObject()); }, true, false},
        {"ui object made",
         [](RedrawTest& t) {
           MakeRect("Star", t.panel, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {80, 80}, {}})
               ->AddComponent<Image>()
               ->sprite = "⭐";
         },
         true, false},
        {"screen resized",
         [](RedrawTest&) {
           Screen() = {540, 960};
         },
         true, true},
    };
  }
};

TEST_P(RedrawChangeTest, BuildsAgainOnlyWhatChangedAndExactly) {
  Change c = Cases()[GetParam()];
  SCOPED_TRACE(c.what);
  uint64_t layouts = Layouts(), draws = Draws(), builds = WorldBuilds();
  c.apply(*this);
  run.Step();
  DrawList built = Built();
  EXPECT_EQ(Layouts() > layouts, c.layout);
  EXPECT_EQ(Draws() > draws, c.draws);
  EXPECT_EQ(WorldBuilds() > builds, c.world);
  EXPECT_EQ(built.commands, Fresh().commands);
  // And still again from the next frame on.
  run.Step();
  layouts = Layouts(), draws = Draws(), builds = WorldBuilds();
  run.Step(3);
  EXPECT_EQ(Layouts(), layouts);
  EXPECT_EQ(Draws(), draws);
  EXPECT_EQ(WorldBuilds(), builds);
}

INSTANTIATE_TEST_SUITE_P(Changes, RedrawChangeTest, ::testing::Range<size_t>(0, RedrawChangeTest::Cases().size()));

// Frames that change one after another (a tween, a pressed button) are each drawn exactly.
TEST_F(RedrawTest, EveryFrameOfATweenAndAPressIsExact) {
  Tween::Scale(image->gameObject(), {0.2f, 0.2f}, 0.3f, Ease::Smooth);
  Tween::LocalMove(holder, {2, 1, 0}, 0.3f);
  Vec2 at = CenterOf(button);
  run.RestartScript();
  run.script.Press(0.1f, 0, at);
  run.script.Release(0.25f, 0, at);
  std::vector<Color> tints;
  for (int i = 0; i < 24; ++i) {
    run.Step();
    ASSERT_EQ(Built().commands, Fresh().commands) << "frame " << i;
    tints.push_back(Built().commands.back().color);
  }
  // The press showed: the button was drawn in its pressed colour for a while.
  EXPECT_NE(std::find(tints.begin(), tints.end(), button->pressedColor), tints.end());
  EXPECT_EQ(tints.back(), button->normalColor);
}

// Components removed (at the end of the frame) and one of another kind added a frame later (perhaps
// at the same address) are laid out and drawn as they are now.
TEST_F(RedrawTest, ComponentsRemovedOrSwappedForAnotherKindAreDrawnAsTheyAre) {
  GameObject* labelled = label->gameObject();
  group->alpha = 0.5f;
  run.Step();
  GameObject::Destroy(label);
  GameObject::Destroy(group);
  run.Step(2);
  DrawList built = Built();
  EXPECT_EQ(built.commands, Fresh().commands);
  EXPECT_EQ(built.commands.back().color.a, 1) << "the group is gone";
  auto* star = labelled->AddComponent<Image>();
  star->sprite = "⭐";
  uint64_t layouts = Layouts();
  run.Step();
  EXPECT_GT(Layouts(), layouts);
  EXPECT_EQ(Built().commands, Fresh().commands);
}

// The world's drawing passes over trees that hold no renderer or camera (a canvas's), so it must
// hear of every renderer that comes into such a tree, however it comes, and of every one that goes.
TEST_F(RedrawTest, RenderersInsideAUiTreeAreDrawnHoweverTheyCome) {
  testing_support::ScratchContent content;
  content.Write("Prefabs/Chick",
                R"({ "objects": [ { "name": "Chick", "children": [ { "name": "Body", "components": [
                     { "type": "SpriteRenderer", "sprite": "🐥" } ] } ] } ] })");
  auto drawn = [](const char* emoji) {
    const auto& list = Built().commands;
    return std::count_if(list.begin(), list.end(), [&](const DrawCommand& c) { return c.text == emoji; });
  };
  GameObject* ui = canvas->gameObject();
  EXPECT_FALSE(ui->hasWorldDrawnBelow());

  auto* star = MakeRect("Star", panel, {})->AddComponent<SpriteRenderer>();
  star->sprite = "⭐";
  holder->transform().SetParent(&image->transform());
  auto tpl = Resources::Load("Prefabs/Chick");
  ASSERT_TRUE(tpl);
  GameObject* chick = Resources::Instantiate(*tpl, &label->transform());
  run.Step();
  EXPECT_EQ(drawn("⭐"), 1);
  EXPECT_EQ(drawn("🥚"), 1);
  EXPECT_EQ(drawn("🐥"), 1);

  GameObject::Destroy(star);
  GameObject::Destroy(chick);
  holder->transform().SetParent(nullptr);
  run.Step(2);  // what is destroyed goes at the end of the frame
  EXPECT_EQ(drawn("⭐"), 0);
  EXPECT_EQ(drawn("🐥"), 0);
  EXPECT_EQ(drawn("🥚"), 1);
  EXPECT_FALSE(ui->hasWorldDrawnBelow()) << "the canvas is passed over again";

  // And one that comes later is seen as well.
  label->gameObject()->AddComponent<SpriteRenderer>()->sprite = "🐔";
  run.Step();
  EXPECT_EQ(drawn("🐔"), 1);
}

}  // namespace
}  // namespace ui_test
