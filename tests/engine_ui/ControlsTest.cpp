// Sliders and drop-downs: values picked by the finger, their bindings from content, and the list.
#include "UiFixture.h"
#include "engine/content/Registry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace ui_test {
namespace {

// Notes what value-changed bindings pass.
struct ValueSink : Component {
  // One text per call, in the order of the calls, so tests can check order as well as values.
  std::vector<std::string> calls;
  void Index(int v) { calls.push_back("index " + std::to_string(v)); }
  // Logs whole percents, cut off rather than rounded: 0.25 becomes "amount 25".
  void Amount(float v) { calls.push_back("amount " + std::to_string(static_cast<int>(v * 100))); }
  void Changed() { calls.push_back("changed"); }
};
// Makes the three methods callable from content under these names, one taking an int, one a float
// and one nothing, to cover each kind of value binding.
void RegisterValueSink(ComponentRegistry& registry) {
  registry.Register<ValueSink>("UiTestValueSink", [](TypeBuilder<ValueSink>& r) {
    r.op("Index", &ValueSink::Index);
    r.op("Amount", &ValueSink::Amount);
    r.op("Changed", &ValueSink::Changed);
  });
}
// The comma expression calls AddTypeList for its effect and then yields true for the constant, so
// registration happens during static initialisation without any test asking for it. The attribute
// prevents a warning about the unread constant.
[[maybe_unused]] const bool kSinkRegistered = (ComponentRegistry::AddTypeList(&RegisterValueSink), true);

// Fixture with a scene holding a sink, a drop-down and a slider. The pointers are null until
// LoadControls has run, so a test that uses them calls it first.
class ControlsTest : public UiFixture {
 protected:
  void LoadControls() {
    // The drop-down has three bindings to the sink: one without "arg", one with a fixed 99 and one
    // to an operation without a parameter. Caption and fill are named by their path from the
    // scene's root, and the lookups below rely on the same names.
    content.Write("Scenes/Controls", R"({ "objects": [
      { "name": "Sink", "components": [ { "type": "UiTestValueSink" } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "name": "Language", "components": [
          { "type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
            "sizeDelta": [600, 120], "anchoredPosition": [0, -200] },
          { "type": "Image" },
          { "type": "Dropdown", "options": ["Engish", "Español", "Português", "Français"], "value": 0,
            "captionText": "Canvas/Language/Caption",
            "onValueChanged": [ { "target": "Sink", "component": "UiTestValueSink", "op": "Index" },
                                { "target": "Sink", "component": "UiTestValueSink", "op": "Index", "arg": 99 },
                                { "target": "Sink", "component": "UiTestValueSink", "op": "Changed" } ] } ],
          "children": [ { "name": "Caption", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
            { "type": "Text" } ] } ] },
        { "name": "Volume", "components": [
          { "type": "RectTransform", "sizeDelta": [600, 60] },
          { "type": "Image" },
          { "type": "Slider", "fillRect": "Canvas/Volume/Fill",
            "onValueChanged": [ { "target": "Sink", "component": "UiTestValueSink", "op": "Amount" } ] } ],
          "children": [ { "name": "Fill", "components": [
            { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0], "pivot": [0, 0.5] },
            { "type": "Image", "color": "#3d8bfd" } ] } ] } ] } ] })");
    run.LoadScene("Controls");
    sink = GameObject::Find("Sink")->GetComponent<ValueSink>();
    dropdown = GameObject::Find("Canvas/Language")->GetComponent<Dropdown>();
    slider = GameObject::Find("Canvas/Volume")->GetComponent<Slider>();
    // Runs a frame before the tests read rects or tap on them.
    run.Step();
  }
  // Screen centre of row i. Valid only while the list is open, as list() is null once it has gone.
  Vec2 ItemCenter(int i) const {
    Transform* t = dropdown->list()->transform().Find("List/Content/Item " + std::to_string(i));
    return t->gameObject()->GetComponent<RectTransform>()->ScreenCenter();
  }
  std::string Caption() const { return GameObject::Find("Canvas/Language/Caption")->GetComponent<Text>()->text; }

  // A member, so the written scene files last as long as the test. The pointers below refer to
  // components owned by the scene's objects.
  ScratchContent content;
  ValueSink* sink = nullptr;
  Dropdown* dropdown = nullptr;
  Slider* slider = nullptr;
};

TEST_F(ControlsTest, PickingAnOptionSetsTheValueAndRunsTheBindings) {
  LoadControls();
  EXPECT_EQ(Caption(), "Engish");
  Tap(CenterOf(dropdown));
  ASSERT_TRUE(dropdown->isOpen());
  // The list opens under the drop-down, one row per option, the current one marked.
  Rect own = RectOf(dropdown->gameObject());
  // y grows upwards: the list lies below the drop-down, and row 0 above row 3.
  EXPECT_LT(ItemCenter(0).y, own.y);
  EXPECT_GT(ItemCenter(0).y, ItemCenter(3).y);
  Tap(ItemCenter(2));
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_EQ(dropdown->value, 2);
  EXPECT_EQ(Caption(), "Português");
  // Without "arg" the index is passed; with one, the fixed argument; a plain operation is called.
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"index 2", "index 99", "changed"}));
  // isOpen is already false after the tap, but the list object is checked to be gone only after a
  // further frame.
  run.Step();
  EXPECT_EQ(dropdown->list(), nullptr);
}

TEST_F(ControlsTest, ClosingWithoutAChangeRunsNothing) {
  LoadControls();
  // Counts calls to the listener added in code, next to the sink's log of the bindings from
  // content.
  int code = 0;
  dropdown->valueChanged.Add([&](int) { ++code; });
  Tap(CenterOf(dropdown));
  Tap({100, 100});  // outside the list: closes it, and the press does not reach the world
  EXPECT_FALSE(dropdown->isOpen());
  Tap(CenterOf(dropdown));
  Tap(ItemCenter(0));  // the current option again
  // Sets 3 silently, so the SetValue(3) that follows is no change and must stay quiet too.
  dropdown->SetValueWithoutNotify(3);
  dropdown->SetValue(3);
  EXPECT_TRUE(sink->calls.empty());
  EXPECT_EQ(code, 0);
  dropdown->SetValue(42);  // clamped to the last option
  EXPECT_EQ(dropdown->value, 3);
  EXPECT_EQ(Caption(), "Français");  // at once, not only when next laid out
  // The first real change, from 3 to 1. A count of 1 and "index 1" as the first entry also show
  // that the clamped 42 notified nobody, since 3 was already the value.
  dropdown->SetValue(1);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(sink->calls.front(), "index 1");
}

TEST_F(ControlsTest, AListWithoutRoomBelowOpensAboveAndScrolls) {
  LoadControls();
  auto* rt = dropdown->gameObject()->GetComponent<RectTransform>();
  // Puts the drop-down 100 units above the bottom edge, too little room for the list below it.
  rt->anchorMin = rt->anchorMax = {0.5f, 0};
  rt->pivot = {0.5f, 0};
  rt->anchoredPosition = {0, 100};
  dropdown->ClearOptions();
  // Far more rows than fit on the screen, so the list has to scroll to show row 30.
  for (int i = 0; i < 40; ++i) dropdown->AddOptions({"option " + std::to_string(i)});
  dropdown->SetValueWithoutNotify(30);
  run.Step();
  Tap(CenterOf(dropdown));
  ASSERT_TRUE(dropdown->isOpen());
  Rect list = RectOf(dropdown->list()->transform().Find("List")->gameObject());
  // The drop-down is 120 high, so y + 120 is its top edge: the list starts there or higher, and
  // its own top stays within the 1920 units of the screen. The 0.01 allows for rounding.
  EXPECT_GE(list.y, RectOf(dropdown->gameObject()).y + 120 - 0.01f);
  EXPECT_LE(list.y + list.h, 1920.01f);
  // The chosen option is scrolled into view.
  EXPECT_TRUE(list.Contains(ItemCenter(30)));
  // The tap goes to the row's place on the screen, so it can only hit if the list really scrolled
  // there.
  Tap(ItemCenter(30));
  EXPECT_FALSE(dropdown->isOpen());
  EXPECT_EQ(dropdown->value, 30);
}

TEST_F(ControlsTest, ABadValueBindingIsAContentErrorNamingItsPlace) {
  // "Index" takes an int, but "arg" is a text that is not a number.
  content.Write("Scenes/BadBinding", R"({ "objects": [
    { "name": "Sink", "components": [ { "type": "UiTestValueSink" } ] },
    { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Drop", "components": [ { "type": "Dropdown",
        "onValueChanged": [ { "target": "Sink", "component": "UiTestValueSink", "op": "Index", "arg": "two" } ] } ] } ] } ] })");
  std::vector<ContentError> errors;
  // The load returns null and reports through the list, so the test can inspect the error itself.
  EXPECT_EQ(Resources::LoadUncached("Scenes/BadBinding", errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  // Indexes count from 0: the second object (Canvas), its first child (Drop), that child's first
  // component. The path ends at the property and does not name the entry within it.
  EXPECT_EQ(errors[0].jsonPath, "/objects/1/children/0/components/0/onValueChanged");
  EXPECT_NE(errors[0].message.find("expected an integer"), std::string::npos) << errors[0].message;
}

TEST_F(ControlsTest, SliderFollowsTheFinger) {
  LoadControls();
  Rect r = RectOf(slider->gameObject());  // 240 … 840 across
  run.RestartScript();
  // 150 of the bar's 600 units is a quarter, so pressing alone sets 0.25, before any move.
  run.script.Press(0, 0, {r.x + 150, r.Center().y});
  run.Step(2);
  EXPECT_NEAR(slider->value, 0.25f, 1e-4f);
  // The fill's width is read a frame after the value: 0.25 of 600 is 150.
  run.Step();
  EXPECT_NEAR(RectOf(GameObject::Find("Canvas/Volume/Fill")).w, 150, 0.01f);
  run.script.Move(0.2f, 0, {r.x + 450, r.y - 300});  // leaving the bar does not stop the drag
  run.script.Move(0.3f, 0, {r.x + 900, r.y});        // past the end: full
  run.script.Release(0.4f, 0, {r.x + 900, r.y});
  run.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(slider->value, 1);
  // One call per change: 150, 450 and 900 of 600 give 25, 75 and, clamped, 100. The release at the
  // last position changes nothing and adds no entry.
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"amount 25", "amount 75", "amount 100"}));

  // A tap near the left end would set a value close to 0 if the slider still took input.
  slider->interactable = false;
  Tap({r.x + 10, r.Center().y});
  EXPECT_FLOAT_EQ(slider->value, 1);
}

}  // namespace
}  // namespace ui_test
