// SDL_mixer, opened the first time an audio output opens: a session without one (no sound device, the offscreen
// runs) never maps it, nor the synthesiser, tracker and codec libraries it brings (about 2 MB resident).
// The functions are those of the library's own header, called through the table.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine::MixerLibrary {

struct Api {
    int (*OpenAudio)(int, Uint16, int, int);
    void (*CloseAudio)();
    int (*QuerySpec)(int*, Uint16*, int*);
    int (*AllocateChannels)(int);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
    Mix_Chunk* (*QuickLoad_RAW)(Uint8*, Uint32);
    void (*FreeChunk)(Mix_Chunk*);
    int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
    int (*Playing)(int);
    Mix_Chunk* (*GetChunk)(int);
    int (*HaltChannel)(int);
    int (*ExpireChannel)(int, int);
    void (*Pause)(int);
    void (*Resume)(int);
    int (*Volume)(int, int);
    int (*RegisterEffect)(int, Mix_EffectFunc_t, Mix_EffectDone_t, void*);
};

// The library, opened once; nullptr when it cannot be opened (Error() says why).
const Api* Get();
const std::string& Error();

}  // namespace engine::MixerLibrary
