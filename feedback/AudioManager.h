#pragma once
// The music player and the interface sounds. Sits on one object with the music's AudioSource and
// the AudioAsset table (both found there at creation). Nothing restarts the music after a scene
// change, so a manager at the root of a scene keeps its object alive across scene changes, and the
// copy in the next scene removes itself (each scene may hold one, for starting from any scene).
//
// Settings are read when used: music plays only while enableMusic is on, interface sounds only
// while enableSound is on (without a game master, the settings' defaults apply).
//
// Starting the music while a fade-out still runs cancels the fade-out: otherwise its end would
// stop the music just started, leaving it off while the setting is on.
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Routine.h"
#include "feedback/AudioAsset.h"

namespace game {

class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr float kFadeSeconds = 1;
  static constexpr float kSoundLifeTime = 10;  // seconds a temporary "Sound" object lives

  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<AudioAsset> audioAsset;

  // The music loop from its start, fading in over 1 s; nothing while music is switched off.
  void PlayMusic();
  // Fades the music out over 1 s, then stops it and clears its clip (whatever the setting).
  void StopMusic();
  // While `lowered`, the music plays on quietly under another sound (an advertising video), fades
  // and restarts included; lowering again or lifting it twice is harmless.
  void LowerMusic(bool lowered);
  static constexpr float kLoweredMusic = 0.2f;
  // One interface sound, on a temporary object; nothing at all while sound is switched off.
  void PlaySound(AudioAsset::AudioName clip);

  // One step per frame of scaled time: the volume from 0 to 1 (from 1 to 0) over `duration`.
  engine::Routine VolumeFadeIn(engine::AudioSource* source, float duration);
  engine::Routine VolumeFadeOut(engine::AudioSource* source, float duration);

  // The saved switches, read at the moment of use.
  static bool MusicEnabled();
  static bool SoundEnabled();

  void Awake() override;

 private:
  std::vector<engine::RoutineId> fadeOuts_;  // running or finished; stopping a finished one is harmless
};

}  // namespace game
