// Decodes sound files with the browser build's SDL_mixer, the way the game loads a clip
// (Mix_LoadWAV into the mixer's format), and prints how many sample frames each became.
// tests/app/browser_test.py opens it in the browser through MixerFrameCount.html, which passes the
// arguments from the address, and compares the counts with the files' own lengths.
//
//     RATE CHANNELS FILE...
//
// The mixer is opened at RATE and CHANNELS exactly (SDL converts to the device's format); each line
// of output is "FRAMES FILE", or "error FILE: REASON".
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s RATE CHANNELS FILE...\n", argv[0]);
    return 2;
  }
  const int rate = std::atoi(argv[1]), channels = std::atoi(argv[2]);
  if (SDL_Init(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    std::fprintf(stderr, "Mix_Init: no Ogg decoder: %s\n", Mix_GetError());
    return 1;
  }
  if (Mix_OpenAudioDevice(rate, MIX_DEFAULT_FORMAT, channels, 1024, nullptr, 0) != 0) {
    std::fprintf(stderr, "cannot open the mixer at %d Hz, %d channels: %s\n", rate, channels, Mix_GetError());
    return 1;
  }
  int failed = 0;
  for (int i = 3; i < argc; ++i) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(argv[i])) {
      std::printf("%u %s\n", chunk->alen / (2u * static_cast<unsigned>(channels)), argv[i]);
      Mix_FreeChunk(chunk);
    } else {
      std::printf("error %s: %s\n", argv[i], Mix_GetError());
      ++failed;
    }
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
  return failed == 0 ? 0 : 1;
}
