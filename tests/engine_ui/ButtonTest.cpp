// Buttons: what makes a click, what does not, and presses kept from the world.
#include "UiFixture.h"
#include "engine/content/Registry.h"

namespace ui_test {
namespace {

// Where a scripted finger goes, relative to the button: its centre, or well outside it.
enum class At { Button, Outside };

struct GestureCase {
  const char* name;
  std::vector<At> path;  // press at the first point, move through the middle ones, lift at the last
  int clicks;
};

const GestureCase kGestures[] = {
    {"press and release inside", {At::Button, At::Button}, 1},
    {"press, then leave and release outside", {At::Button, At::Outside, At::Outside}, 0},
    {"press, leave and come back before release", {At::Button, At::Outside, At::Button}, 1},
    {"press outside, then slide onto the button", {At::Outside, At::Button, At::Button}, 0},
};

class GestureTest : public UiFixture, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTest, Clicks) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  Button* b = MakeButton("b", canvas->gameObject(), {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {300, 120}, {}}, &clicks);
  run.Step();
  auto point = [&](At a) { return a == At::Button ? CenterOf(b) : Vec2{100, 100}; };
  const auto& path = GetParam().path;
  run.RestartScript();
  run.script.Press(0, 0, point(path.front()));
  for (size_t i = 1; i + 1 < path.size(); ++i) run.script.Move(0.1f * static_cast<float>(i), 0, point(path[i]));
  run.script.Release(0.1f * static_cast<float>(path.size()), 0, point(path.back()));
  run.StepSeconds(0.2f + 0.1f * static_cast<float>(path.size()));
  EXPECT_EQ(clicks, GetParam().clicks) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Gestures, GestureTest, ::testing::ValuesIn(kGestures),
                         [](const auto& c) { return "case" + std::to_string(c.index); });

class ButtonTest : public UiFixture {};

TEST_F(ButtonTest, NotInteractableButtonsDoNotClick) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  Button* b = MakeButton("b", canvas->gameObject(), {}, &clicks);
  b->interactable = false;
  run.Step();
  Tap(CenterOf(b));
  b->Click();
  EXPECT_EQ(clicks, 0);

  // A canvas group above that is not interactable has the same effect.
  b->interactable = true;
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  run.Step();
  Tap(CenterOf(b));
  EXPECT_EQ(clicks, 0);

  group->interactable = true;
  Tap(CenterOf(b));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedLookWhileTheFingerIsOnTheButton) {
  Canvas* canvas = MakeCanvas();
  Button* b = MakeButton("b", canvas->gameObject(), {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {}}, nullptr);
  b->pressedScale = 0.9f;
  auto* image = b->gameObject()->GetComponent<Image>();
  run.Step();
  Vec2 c = CenterOf(b);
  run.RestartScript();
  run.script.Press(0, 0, c);
  run.script.Move(0.2f, 0, {50, 50});
  run.Step(3);
  EXPECT_EQ(image->stateTint, b->pressedColor);
  EXPECT_NEAR(RectOf(b->gameObject()).w, 180, 0.01f);
  run.StepSeconds(0.3f);  // the finger has left the button
  EXPECT_EQ(image->stateTint, b->normalColor);
  EXPECT_NEAR(RectOf(b->gameObject()).w, 200, 0.01f);

  b->interactable = false;
  run.Step();
  EXPECT_EQ(image->stateTint, b->disabledColor);
}

TEST_F(ButtonTest, ContentBindingsRunBeforeCodeListeners) {
  std::vector<std::string> calls;
  struct Recorder : Component {
    std::vector<std::string>* out = nullptr;
    void Note(int v) { out->push_back("binding " + std::to_string(v)); }
  };
  ComponentRegistry::Get().Register<Recorder>("UiTestRecorder",
                                              [](TypeBuilder<Recorder>& r) { r.op("Note", &Recorder::Note); });

  ScratchContent content;
  content.Write("Scenes/Bind", R"({ "objects": [
    { "name": "Listener", "components": [ { "type": "UiTestRecorder" } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Button", "components": [
        { "type": "RectTransform", "sizeDelta": [300, 300] },
        { "type": "Image", "color": "#336699" },
        { "type": "Button", "onClick": [ { "target": "Listener", "component": "UiTestRecorder", "op": "Note", "arg": 7 } ] }
      ] } ] } ] })");
  run.LoadScene("Bind");
  GameObject::Find("Listener")->GetComponent<Recorder>()->out = &calls;
  Button* b = GameObject::Find("Canvas/Button")->GetComponent<Button>();
  b->clicked.Add([&] { calls.push_back("listener"); });
  Tap({540, 960});
  EXPECT_EQ(calls, (std::vector<std::string>{"binding 7", "listener"}));
}

// A world component that notes, for every finger that goes down, whether the UI claimed it.
struct WorldPointer : Component {
  std::vector<bool> claimed;
  void Update() override {
    for (auto& t : Input().touches)
      if (t.phase == TouchPhase::Began) claimed.push_back(Input().IsClaimed(t.fingerId));
  }
};

TEST_F(ButtonTest, PressesOnTheUiAreKeptFromTheWorld) {
  auto* world = GameObject::Create("World")->AddComponent<WorldPointer>();
  Canvas* canvas = MakeCanvas();
  Button* b = MakeButton("b", canvas->gameObject(), {}, nullptr);
  // A label on the button lets presses through to it; a group that does not block lets them
  // through to the world.
  GameObject* label = MakeRect("label", canvas->gameObject(), {{0, 1}, {0, 1}, {0, 1}, {300, 100}, {}});
  label->AddComponent<Text>()->text = "LVL 1";
  GameObject* ghost = MakeRect("ghost", canvas->gameObject(), {{1, 0}, {1, 0}, {1, 0}, {300, 300}, {}});
  ghost->AddComponent<Image>();
  ghost->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  b->interactable = false;  // a locked button still keeps its presses from the level
  run.Step();

  Tap(CenterOf(b), 1);
  Tap({900, 1200}, 2);  // empty screen
  Tap({150, 1870}, 3);  // the label
  Tap({930, 150}, 4);   // the non-blocking group
  EXPECT_EQ(world->claimed, (std::vector<bool>{true, false, false, false}));
}

TEST_F(ButtonTest, TheTopmostCanvasTakesThePress) {
  int low = 0, high = 0, overlay = 0;
  Canvas* a = MakeCanvas("A", 5);
  Canvas* b = MakeCanvas("B", 1);
  Canvas* c = MakeCanvas("C", 0);
  c->renderMode = CanvasRenderMode::ScreenSpaceCamera;  // camera canvases lie under overlays
  MakeButton("high", a->gameObject(), {}, &high);
  MakeButton("low", b->gameObject(), {}, &low);
  MakeButton("camera", c->gameObject(), {}, &overlay);
  run.Step();
  Tap({540, 960});
  EXPECT_EQ(high, 1);
  EXPECT_EQ(low + overlay, 0);
  a->gameObject()->SetActive(false);
  Tap({540, 960});
  EXPECT_EQ(low, 1);
  b->sortingOrder = -10;  // still an overlay: above the camera canvas
  Tap({540, 960});
  EXPECT_EQ(low, 2);
  EXPECT_EQ(overlay, 0);
}

TEST_F(ButtonTest, FingersAreFollowedOneByOne) {
  Canvas* canvas = MakeCanvas();
  int a = 0, b = 0;
  Button* left =
      MakeButton("left", canvas->gameObject(), {{.25f, .5f}, {.25f, .5f}, {.5f, .5f}, {200, 200}, {}}, &a);
  Button* right =
      MakeButton("right", canvas->gameObject(), {{.75f, .5f}, {.75f, .5f}, {.5f, .5f}, {200, 200}, {}}, &b);
  run.Step();
  run.RestartScript();
  run.script.Press(0, 1, CenterOf(left));      // held on the left button
  run.script.Press(0.1f, 2, CenterOf(right));  // a second finger taps the right one
  run.script.Release(0.2f, 2, CenterOf(right));
  run.script.Press(0.3f, 3, CenterOf(left));  // a third lands on the held button and lifts
  run.script.Release(0.4f, 3, CenterOf(left));
  run.StepSeconds(0.5f);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(a, 0);  // the held button belongs to its first finger
  run.RestartScript();
  run.script.Release(0, 1, CenterOf(left));
  run.StepSeconds(0.1f);
  EXPECT_EQ(a, 1);
}

TEST_F(ButtonTest, AButtonDeactivatedWhilePressedDoesNotClickLater) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  Button* b = MakeButton("b", canvas->gameObject(), {}, &clicks);
  run.Step();
  Vec2 c = CenterOf(b);
  run.RestartScript();
  run.script.Press(0, 0, c);
  run.script.Release(0.3f, 0, c);
  run.Step(5);
  b->gameObject()->SetActive(false);
  run.Step();
  b->gameObject()->SetActive(true);
  run.StepSeconds(0.5f);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(b->isPressed());
}

}  // namespace
}  // namespace ui_test
