/*
 * Turns an image component into one draw command, or none when it has no path or is fully
 * transparent.
 */
#include "engine/render/ImageRenderer.h"

#include "engine/content/Registry.h"

namespace engine {

void ImageRenderer::Draw(DrawList& list, const CameraView& view) const {
  if (image.empty() || color.a <= 0) return;
  DrawCommand c = PlacedCommand(DrawKind::Image, size, view);
  c.image = image;
  list.commands.push_back(std::move(c));
}

// The colour's alpha matters twice: it tints, and at zero it makes Draw add nothing.
void ImageRenderer::AddDrawInputs(ChangeKey& key) const { key.Add(color), key.Add(image), key.Add(size); }

MF_REGISTER(ImageRenderer) {
  r.base("Renderer2D");
  r.field("image", &ImageRenderer::image);
  r.field("size", &ImageRenderer::size);
  r.op("SetImage", &ImageRenderer::SetImage);
}

}  // namespace engine
