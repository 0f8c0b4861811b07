#pragma once
// The table of the game's fixed interface sounds: which clip each AudioName plays. It sits beside
// the AudioManager; the entries are content.
//
//   { "type": "AudioAsset", "clips": [ { "name": "Music", "audioClip": "Sounds/music" }, ... ] }
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace game {

class AudioAsset : public engine::Component {
 public:
  enum class AudioName : int32_t { Music = 0, WrongAnswer = 1, Clapping = 2, Click = 3 };
  enum class Music : int32_t { MainTheme = 0 };  // no operation uses it

  struct MyAudioClip {
    AudioName name = AudioName::Music;
    std::string audioClip;  // resource path of the clip
  };

  std::vector<MyAudioClip> clips;  // the first entry of a name wins

  // The clip of the first entry named `clipName`; "" with an error logged when there is none.
  std::string GetAudioClip(AudioName clipName) const;
};

// The member's name ("Clapping"); "" for a value outside the enumeration.
const char* AudioNameName(AudioAsset::AudioName name);

}  // namespace game
