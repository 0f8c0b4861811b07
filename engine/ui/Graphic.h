#pragma once
// Graphic: the base of UI components that draw into their object's rect (Image, Text). A graphic
// with raycastTarget takes presses at its rect: the press does not reach what lies below, and goes
// to the nearest control (button, slider, drop-down, scroll view) on its object or above it.
#include "engine/anim/AlphaTarget.h"
#include "engine/object/Component.h"
#include "engine/render/ChangeKey.h"
#include "engine/render/DrawList.h"

namespace engine {

struct UiNode;

class Graphic : public Component, public AlphaTarget {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // Multiplied into color when drawn; set by a control for its pressed and disabled looks.
  Color stateTint = Color::White();

  float GetAlpha() const override { return color.a; }
  void SetAlpha(float a) override { color.a = math::Clamp01(a); }

  // Adds this graphic's commands for its laid-out node.
  virtual void Draw(DrawList& list, const UiNode& node) const = 0;
  // Adds to `key` every value of this graphic that Draw reads (the node is the layout's part), so
  // that an unchanged canvas is not drawn again. A graphic that does not say what it reads is taken
  // as changed in every frame.
  virtual void AddDrawInputs(ChangeKey& key) const { key.AddUnknown(); }

 protected:
  // color × stateTint × the node's group alpha.
  Color DrawColor(const UiNode& node) const;
  // A command with the node's centre, size, rotation and clip filled in.
  DrawCommand BaseCommand(DrawKind kind, const UiNode& node) const;
};

}  // namespace engine
