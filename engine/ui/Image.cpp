/*
 * Draws a node as an emoji, a picture or a plain shape, and reports the values that drawing
 * depends on. A sprite wins over an image when both are set, and the shape is used when neither
 * is. Fully transparent results add no command.
 */
#include "engine/ui/Image.h"

#include "engine/content/Registry.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
constexpr float kEmojiAspect = 136.f / 128.f;  // width / height of the emoji bitmaps
}

void Image::Draw(DrawList& list, const UiNode& node) const {
  float scale = node.PixelScale();
  if (!sprite.empty() || !image.empty()) {
    DrawCommand cmd = BaseCommand(sprite.empty() ? DrawKind::Image : DrawKind::Emoji, node);
    if (cmd.color.a <= 0) return;
    if (sprite.empty())
      cmd.image = image;
    else
      cmd.text = sprite;
    if (preserveAspect && !sprite.empty()) {
      float w = std::abs(cmd.size.x), h = std::abs(cmd.size.y);
      // The largest emoji that fits the box: in 200 × 100 the width is min(200, 106.25) and the
      // height comes back as 100. Absolute sizes are compared because a mirrored node has a
      // negative width, whose sign is put back afterwards.
      float fitW = std::min(w, h * kEmojiAspect);
      float sign = cmd.size.x < 0 ? -1.f : 1.f;
      cmd.size = {fitW * sign, fitW / kEmojiAspect};
    }
    list.commands.push_back(std::move(cmd));
    return;
  }
  DrawCommand cmd = BaseCommand(DrawKind::Shape, node);
  // A shape with a clear fill colour is still drawn when its outline can be seen.
  if (cmd.color.a <= 0 && (outlineWidth <= 0 || outlineColor.a * node.alpha <= 0)) return;
  cmd.filled = fill;
  if (cornerRadius > 0) {
    cmd.shape = ShapeKind::RoundedRect;
    // At most half the shorter side, so that opposite corners cannot overlap.
    cmd.cornerRadius = std::min(cornerRadius * scale, std::min(std::abs(cmd.size.x), std::abs(cmd.size.y)) / 2);
  }
  if (outlineWidth > 0) {
    cmd.outlineWidth = outlineWidth * scale;
    cmd.outlineColor = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * node.alpha};
  }
  list.commands.push_back(std::move(cmd));
}

void Image::AddDrawInputs(ChangeKey& key) const {
  // The two lengths tell apart strings that join to the same bytes, such as "ab" with "c" and "a"
  // with "bc". A new field that Draw reads must be added here, or a change to it may not be
  // redrawn.
  struct {
    Color color, stateTint, outlineColor;
    float cornerRadius, outlineWidth;
    uint32_t flags, spriteSize, imageSize;
  } in{color,
       stateTint,
       outlineColor,
       cornerRadius,
       outlineWidth,
       uint32_t{fill} | uint32_t{preserveAspect} << 1,
       static_cast<uint32_t>(sprite.size()),
       static_cast<uint32_t>(image.size())};
  // Three colours of four floats, two floats and three integers make 17 words; the check proves
  // there is no padding, whose bytes would be indeterminate in the key.
  static_assert(sizeof(in) == 17 * 4);
  key.AddPlainAndBytes(in, sprite, image);
}

MF_REGISTER(Image) {
  r.base("Graphic");
  r.field("sprite", &Image::sprite);
  r.field("image", &Image::image);
  r.field("cornerRadius", &Image::cornerRadius);
  r.field("outlineWidth", &Image::outlineWidth);
  r.field("outlineColor", &Image::outlineColor);
  r.field("fill", &Image::fill);
  r.field("preserveAspect", &Image::preserveAspect);
  r.op("SetSprite", &Image::SetSprite);
}

}  // namespace engine
