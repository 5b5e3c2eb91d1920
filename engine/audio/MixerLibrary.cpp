/*
 * Resolves SDL_mixer's functions by name at run time into one table, which Get and Error both read
 * through Library, so whichever is called first opens the library.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine::MixerLibrary {

namespace {

// The function-local static is initialised once, even with several threads calling, and its result
// is kept: a failed open is not tried again.
const LibraryTable<Api>& Library()
{
    // The name SDL_mixer 2 has kept for its ABI.
    static const LibraryTable<Api> table =
        OpenLibrary<Api>("libSDL2_mixer-2.0.so.0", "SDL_mixer", [](SharedLibrary& l, Api& a) {
            // Names are plain strings, so the compiler cannot catch one paired with the wrong
            // member.
            l.Bind("Mix_OpenAudio", a.OpenAudio);
            l.Bind("Mix_CloseAudio", a.CloseAudio);
            l.Bind("Mix_QuerySpec", a.QuerySpec);
            l.Bind("Mix_AllocateChannels", a.AllocateChannels);
            l.Bind("Mix_LoadWAV_RW", a.LoadWAV_RW);
            l.Bind("Mix_QuickLoad_RAW", a.QuickLoad_RAW);
            l.Bind("Mix_FreeChunk", a.FreeChunk);
            l.Bind("Mix_PlayChannelTimed", a.PlayChannelTimed);
            l.Bind("Mix_Playing", a.Playing);
            l.Bind("Mix_GetChunk", a.GetChunk);
            l.Bind("Mix_HaltChannel", a.HaltChannel);
            l.Bind("Mix_ExpireChannel", a.ExpireChannel);
            l.Bind("Mix_Pause", a.Pause);
            l.Bind("Mix_Resume", a.Resume);
            l.Bind("Mix_Volume", a.Volume);
            l.Bind("Mix_RegisterEffect", a.RegisterEffect);
        });
    return table;
}

}  // namespace

const Api* Get() { return Library().Get(); }

// The reference is to the static table's own string, so it outlives the call.
const std::string& Error() { return Library().error; }

}  // namespace engine::MixerLibrary
