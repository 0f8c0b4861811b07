#pragma once
// Dropdown: a choice among text options. The caption text shows the chosen option; a click opens
// the list of options over every canvas, below the drop-down (above it when there is no room),
// scrolling when it is long. Picking an option closes the list and, when the value changes, runs
// onValueChanged (content, with the index) and then valueChanged (code). A press outside the
// list closes it without a change.
#include <string>
#include <vector>

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueBinding.h"

namespace engine {

class Text;

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  int value = 0;
  Ref<Text> captionText;
  std::vector<ValueBinding> onValueChanged;
  Event<int> valueChanged;

  // The open list's look, in reference units.
  float itemHeight = 120;
  float fontSize = 56;
  int maxVisibleItems = 8;
  Color listColor{1, 1, 1, 1};
  Color itemColor{1, 1, 1, 1};
  Color selectedColor{0.6f, 200 / 255.f, 1, 1};
  Color textColor{0.2f, 0.2f, 0.2f, 1};

  void ClearOptions();
  void AddOptions(const std::vector<std::string>& more);
  // Clamped to the options; notifies only when the value changes.
  void SetValue(int v);
  void SetValueWithoutNotify(int v);

  void Show();
  void Hide();
  bool isOpen() const { return static_cast<bool>(list_); }
  // The open list's root object (for tests and look tweaks), or null.
  GameObject* list() const { return list_.get(); }

  void OnRelease(const UiPointer& p, bool over) override;
  void UpdateLook(const UiNode& node) override;
  void OnDisable() override;

 private:
  void Pick(int index);
  int Clamp(int v) const;
  void RefreshCaption();

  Ref<GameObject> list_;
};

}  // namespace engine
