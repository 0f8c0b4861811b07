#pragma once
// Selectable: the base of UI controls that take presses (Button, Slider, Dropdown, ScrollRect). The
// UI module hands a press to the nearest control on or above the graphic that was hit, and follows
// that finger until it lifts:
//   OnPress    the finger went down over the control;
//   OnPotentialDrag  the finger went down over a control inside this one, which may take the drag
//              later (a scroll view stops gliding);
//   OnDrag     the finger moved (controls that handle drags, or the press owner before it gives up);
//   OnRelease  the finger lifted; `over` tells whether it was still over the control;
//   OnCancel   the press ended without a release: the finger was cancelled, the control was
//              deactivated, or a scroll view above took the drag.
#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

struct UiNode;

struct UiPointer {
  int fingerId = 0;
  Vec2 screen;       // pixels
  Vec2 pressScreen;  // where the finger went down
  Vec2 delta;        // pixels since the last call
};

class Selectable : public Component {
 public:
  bool interactable = true;

  void SetInteractable(bool on) { interactable = on; }
  // Its own flag, every canvas group above it, and active.
  bool IsInteractable() const;
  // A finger is down on it (and, for the look, still over it).
  bool isPressed() const { return pressFinger_ >= 0; }
  bool isPointerOver() const { return pressFinger_ >= 0 && over_; }

  // Scroll views and sliders take drags; a press on a plain control inside a scroll view turns into
  // a scroll once the finger travels.
  virtual bool handlesDrag() const { return false; }
  virtual void OnPress(const UiPointer& p) {}
  virtual void OnPotentialDrag(const UiPointer& p) {}
  virtual void OnDrag(const UiPointer& p) {}
  virtual void OnRelease(const UiPointer& p, bool over) {}
  virtual void OnCancel() {}
  // Called in every layout pass with the control's node, before its children are laid out: sets
  // the pressed and disabled looks and places parts (a slider's fill and handle).
  virtual void UpdateLook(const UiNode& node) {}

  void OnDisable() override;

 private:
  friend class UiModule;
  int pressFinger_ = -1;
  bool over_ = false;
};

}  // namespace engine
