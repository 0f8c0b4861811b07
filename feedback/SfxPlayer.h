#pragma once
// A level's own sound effects, looked up by name. Each level template that makes sounds carries
// one; its scripts call PlaySfx("meow"). Each call plays on a temporary object of its own, so
// effects overlap freely.
//
//   { "type": "SfxPlayer", "sfxs": [ { "name": "meow", "clip": "Sounds/meow" }, ... ] }
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace game {

class SfxPlayer : public engine::Component {
 public:
  struct Sfx {
    std::string name;
    std::string clip;  // resource path of the clip
  };

  std::vector<Sfx> sfxs;  // the first entry of a name wins; names compare exactly

  static constexpr float kLifeTime = 15;  // seconds the temporary "SoundEffect" object lives

  // Plays the effect once, unless sound is switched off (then nothing is made at all).
  void PlaySfx(const std::string& sfxName);
  // The clip of the first entry named `name`; "" with an error logged when there is none.
  std::string GetSfx(const std::string& name) const;
};

}  // namespace game
