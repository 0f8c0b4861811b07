#pragma once
// Image: fills its rect with a colour (a rectangle with optional rounded corners and outline), or
// shows an emoji sprite or a PNG image tinted by the colour.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  std::string sprite;      // an emoji; empty: a plain shape
  std::string image;       // resource path of a PNG under content/; used when sprite is empty
  float cornerRadius = 0;  // reference units; at least half the short side gives a pill or circle
  float outlineWidth = 0;  // reference units; 0: none
  Color outlineColor = Color::Black();
  bool fill = true;            // false: outline only
  bool preserveAspect = true;  // sprites and images keep their proportions inside the rect

  void SetSprite(const std::string& emoji) { sprite = emoji; }

  void Draw(DrawList& list, const UiNode& node) const override;
  void AddDrawInputs(ChangeKey& key) const override;
};

}  // namespace engine
