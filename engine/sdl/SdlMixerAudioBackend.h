#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// SDL_mixer on the machine's audio device; the silent backend when `headless` or when no device can
// be opened (then with one warning).
std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless);

}  // namespace engine
