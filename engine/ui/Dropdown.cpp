/*
 * Keeps a chosen index within a list of texts and builds the pop-up that changes it. A release
 * over the control leads to Show, which creates a separate canvas holding a press catcher and a
 * scrolling grid of buttons. A button's click goes through Pick, which closes the pop-up and hands
 * its index to SetValue for clamping, caption and notification. The list_ reference is the open
 * state: Show sets it and Hide clears it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {

constexpr int kListSortingOrder = 30000;  // over every canvas of the game
constexpr float kListPadding = 12;

RectTransform* AddRect(GameObject* o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 pos) {
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->sizeDelta = size;
  rt->anchoredPosition = pos;
  return rt;
}

}  // namespace

int Dropdown::Clamp(int v) const {
  // Without options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow.
  if (options.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::RefreshCaption() {
  // Content can set the field directly, so an index out of range is corrected here, without
  // notifying.
  value = Clamp(value);
  if (Text* t = captionText.get()) t->text = options.empty() ? "" : options[static_cast<size_t>(value)];
}

void Dropdown::ClearOptions() {
  options.clear();
  value = 0;
  RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshCaption();
}

void Dropdown::SetValueWithoutNotify(int v) {
  value = Clamp(v);
  RefreshCaption();
}

void Dropdown::SetValue(int v) {
  v = Clamp(v);
  // Compared after clamping: with three options and value 2, SetValue(9) becomes 2 and notifies
  // nobody.
  if (v == value) return;
  value = v;
  RefreshCaption();
  // The caption is already up to date when listeners run. A content binding may destroy this
  // drop-down, hence the check before valueChanged is raised.
  Ref<Dropdown> self(this);
  InvokeAll(onValueChanged, static_cast<float>(v));
  if (self) valueChanged.Raise(v);
}

void Dropdown::Pick(int index) {
  // Closed first, because the listeners SetValue runs may destroy this object or open the list
  // again.
  Hide();
  SetValue(index);
}

void Dropdown::OnRelease(const UiPointer&, bool over) {
  if (over) Show();
}

void Dropdown::UpdateLook(const UiNode&) { RefreshCaption(); }  // also after content set the fields

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The list is a root object of its own, not a child, so it has to be closed explicitly when the
  // drop-down goes.
  Hide();
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) GameObject::Destroy(l);
  // Cleared at once so that isOpen() is false from here on and Show can build a new list.
  list_ = nullptr;
}

void Dropdown::Show() {
  if (isOpen() || options.empty() || !IsInteractable()) return;
  UiModule& ui = UiModule::Get();
  // The list is placed from the laid-out node, so a drop-down that has none yet, or sits under no
  // canvas, does not open.
  const UiNode* self = ui.Find(gameObject());
  Canvas* own = gameObject()->GetComponentInParent<Canvas>();
  if (!self || !own) return;

  GameObject* root = GameObject::Create(gameObject()->name + " List");
  list_ = root;
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = kListSortingOrder;
  // The same match gives the list the same scale as the canvas the drop-down is on, so itemHeight
  // and fontSize keep their proportions.
  canvas->match = own->match;
  float scale = canvas->scaleFactor();
  Vec2 screen = canvas->size();
  Rect at = self->ScreenBounds();
  Rect ref{at.x / scale, at.y / scale, at.w / scale, at.h / scale};  // the drop-down in the list canvas

  // A full-screen catcher closes the list on a press anywhere else.
  Ref<Dropdown> me(this);
  GameObject* blocker = GameObject::Create("Blocker", &root->transform());
  AddRect(blocker, {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
  // Invisible, but still a graphic that can take presses.
  blocker->AddComponent<Image>()->color = Color::Clear();
  // The handlers hold a Ref instead of this, as the list can outlive the drop-down.
  blocker->AddComponent<Button>()->clicked.Add([me] {
    if (Dropdown* d = me.get()) d->Hide();
  });

  // The list: below the drop-down if it fits there, otherwise above it; it scrolls when long.
  int n = static_cast<int>(options.size());
  // Show has returned on empty options, so n is at least 1 and the bounds are in order.
  int visible = std::clamp(maxVisibleItems, 1, n);
  float height = static_cast<float>(visible) * itemHeight + 2 * kListPadding;
  // y grows upwards, so ref.y is the room below. Eight items of 120 need 984: with ref.y = 500,
  // ref.h = 120 and a screen height of 1920, the 1300 above is the larger room and the list opens
  // upwards.
  bool below = ref.y - height >= 0 || ref.y > screen.y - (ref.y + ref.h);
  // Where neither side has room for the full height, the list shrinks to the side chosen.
  height = std::min(height, below ? ref.y : screen.y - (ref.y + ref.h));
  GameObject* list = GameObject::Create("List", &root->transform());
  // The pivot is the edge that touches the drop-down: the list's top when below, its bottom when
  // above.
  AddRect(list, {0, 0}, {0, 0}, {0, below ? 1.f : 0.f}, {ref.w, height}, {ref.x, below ? ref.y : ref.y + ref.h});
  auto* bg = list->AddComponent<Image>();
  bg->color = listColor;
  bg->cornerRadius = 24;
  bg->outlineWidth = 4;
  bg->outlineColor = {0.75f, 0.75f, 0.75f, 1};
  auto* scroll = list->AddComponent<ScrollRect>();

  GameObject* content = GameObject::Create("Content", &list->transform());
  scroll->content = AddRect(content, {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {});
  auto* grid = content->AddComponent<GridLayout>();
  grid->columns = 1;
  grid->cellSize = {ref.w - 2 * kListPadding, itemHeight};
  grid->spacing = {0, 0};
  grid->padding = {kListPadding, kListPadding};

  for (int i = 0; i < n; ++i) {
    GameObject* item = GameObject::Create("Item " + std::to_string(i), &content->transform());
    AddRect(item, {}, {}, {.5f, .5f}, {}, {});
    auto* img = item->AddComponent<Image>();
    img->color = i == value ? selectedColor : itemColor;
    img->cornerRadius = 16;
    item->AddComponent<Button>()->clicked.Add([me, i] {
      if (Dropdown* d = me.get()) d->Pick(i);
    });
    GameObject* label = GameObject::Create("Label", &item->transform());
    AddRect(label, {0, 0}, {1, 1}, {.5f, .5f}, {-60, 0}, {});
    auto* text = label->AddComponent<Text>();
    text->text = options[static_cast<size_t>(i)];
    text->fontSize = fontSize;
    text->color = textColor;
    text->alignment = TextAnchor::MiddleLeft;
    text->wrap = false;
  }
  // The chosen option in view.
  if (n > visible) {
    // The list's objects are new, so they are laid out before the scroll position is set.
    ui.Layout();
    // 1 is the top and 0 the bottom: the first option gives 1, the last 0. n exceeds visible,
    // which is at least 1, so the divisor is not zero.
    scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(value) / static_cast<float>(n - 1));
  }
}

MF_REGISTER(Dropdown) {
  r.base("Selectable");
  r.field("options", &Dropdown::options);
  r.field("value", &Dropdown::value);
  r.field("captionText", &Dropdown::captionText);
  r.field("onValueChanged", &Dropdown::onValueChanged);
  r.field("itemHeight", &Dropdown::itemHeight);
  r.field("fontSize", &Dropdown::fontSize);
  r.field("maxVisibleItems", &Dropdown::maxVisibleItems);
  r.field("listColor", &Dropdown::listColor);
  r.field("itemColor", &Dropdown::itemColor);
  r.field("selectedColor", &Dropdown::selectedColor);
  r.field("textColor", &Dropdown::textColor);
  r.op("SetValue", &Dropdown::SetValue);
  r.op("Show", &Dropdown::Show);
  r.op("Hide", &Dropdown::Hide);
}

}  // namespace engine
