/*
 * Makes the sound table readable from content and looks clips up in it. The registered enum
 * strings turn an entry's "name" into an AudioName, and GetAudioClip searches the loaded entries
 * for that value.
 */
#include "feedback/AudioAsset.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"

namespace game {

using AudioName = AudioAsset::AudioName;
using MyAudioClip = AudioAsset::MyAudioClip;

MF_REGISTER_ENUM(AudioName, {{"Music", AudioName::Music},
                             {"WrongAnswer", AudioName::WrongAnswer},
                             {"Clapping", AudioName::Clapping},
                             {"Click", AudioName::Click}});

MF_REGISTER(MyAudioClip) {
  r.field("name", &MyAudioClip::name, true);
  r.field("audioClip", &MyAudioClip::audioClip);
}

MF_REGISTER(AudioAsset) { r.field("clips", &AudioAsset::clips); }

const char* AudioNameName(AudioName name) {
  switch (name) {
    case AudioName::Music:
      return "Music";
    case AudioName::WrongAnswer:
      return "WrongAnswer";
    case AudioName::Clapping:
      return "Clapping";
    case AudioName::Click:
      return "Click";
  }
  return "";
}

// Scans in list order, so a later duplicate is never reached. A matching entry whose path is empty
// returns "" without the error.
std::string AudioAsset::GetAudioClip(AudioName clipName) const {
  for (auto& c : clips)
    if (c.name == clipName) return c.audioClip;
  engine::log::Error("Clip {} not found!", AudioNameName(clipName));
  return {};
}

}  // namespace game
