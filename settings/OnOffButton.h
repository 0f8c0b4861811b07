#pragma once
// A switch of the settings panel (music, sound, vibration): an image showing the on or off sprite.
// A click flips its own state, writes it to the settings record, applies it at once (the music
// starts or fades out) and saves the record.
#include <cstdint>
#include <string>

#include "engine/object/Component.h"
#include "engine/ui/Image.h"

namespace game {

class OnOffButton : public engine::Component {
 public:
  enum class Type : int32_t { Music = 0, Sound = 1, Vibration = 2 };

  Type type = Type::Music;
  std::string onImage;   // emoji
  std::string offImage;  // emoji
  // Shown over the picture while the switch is off (a stroke through it), so off reads at a glance.
  engine::Ref<engine::GameObject> offMark;
  engine::Ref<engine::Image> currentImage;  // on its own object, taken at start
  bool _enable = true;

  void Start() override;
  void ChangeStateByClick();  // bound to the switch's button in content
  void SetEnable(bool enable);
  void UpdateInternalState();
  void UpdateUI();
};

}  // namespace game
