#pragma once
// A sound player on an object: one clip (a resource path such as "Sounds/music"), looped or not, at a
// volume, plus any number of overlapping one-shots. Every sound of the source stops when it is
// disabled or destroyed.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::string clip;          // resource path of the clip Play plays; "" for none
  bool loop = false;         // Play repeats the clip until stopped
  float volume = 1;          // 0 … 1; a change reaches the playing sounds at the end of the frame
  bool playOnAwake = false;  // Play each time the source is enabled
  // A further factor on every sound of the source, for lowering it a while without touching
  // `volume`, which fades own (the music under a video). Reaches the sounds as `volume` does.
  float ducking = 1;

  // The clip from its start (a clip already playing starts over).
  void Play();
  // Another clip once, over whatever plays, at volume × volumeScale.
  void PlayOneShot(const std::string& clipPath, float volumeScale = 1);
  // The clip and every one-shot.
  void Stop();
  // The clip or a one-shot is sounding.
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float Effective() const { return volume * ducking; }

  VoiceId voice_ = 0;
  std::vector<std::pair<VoiceId, float>> oneShots_;  // voice, volume scale
  float appliedVolume_ = 1;
};

}  // namespace engine
