#pragma once
// ImageRenderer: a PNG under content/ (by resource path, ".png" added when missing) stretched over
// `size` world units at the object's place, tinted by the colour.
#include <string>

#include "engine/render/Renderer2D.h"

namespace engine {

class ImageRenderer : public Renderer2D {
 public:
  std::string image;
  Vec2 size{1, 1};

  void SetImage(const std::string& path) { image = path; }
  void Draw(DrawList& list, const CameraView& view) const override;
  void AddDrawInputs(ChangeKey& key) const override;
};

}  // namespace engine
