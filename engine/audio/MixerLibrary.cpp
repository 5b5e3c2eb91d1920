#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace engine::MixerLibrary {

namespace {

struct Loaded {
    Api api{};
    bool ok = false;
    std::string error;
};

template <class F>
bool Bind(void* library, const char* name, F& into, std::string& error)
{
    into = reinterpret_cast<F>(dlsym(library, name));
    if (!into && error.empty()) error = std::string("SDL_mixer has no ") + name;
    return into != nullptr;
}

Loaded Open()
{
    Loaded l;
    // The name SDL_mixer 2 has kept for its ABI.
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        l.error = std::string("cannot open SDL_mixer: ") + (why ? why : "not found");
        return l;
    }
    Api& a = l.api;
    bool ok = Bind(library, "Mix_OpenAudio", a.OpenAudio, l.error);
    ok &= Bind(library, "Mix_CloseAudio", a.CloseAudio, l.error);
    ok &= Bind(library, "Mix_QuerySpec", a.QuerySpec, l.error);
    ok &= Bind(library, "Mix_AllocateChannels", a.AllocateChannels, l.error);
    ok &= Bind(library, "Mix_LoadWAV_RW", a.LoadWAV_RW, l.error);
    ok &= Bind(library, "Mix_QuickLoad_RAW", a.QuickLoad_RAW, l.error);
    ok &= Bind(library, "Mix_FreeChunk", a.FreeChunk, l.error);
    ok &= Bind(library, "Mix_PlayChannelTimed", a.PlayChannelTimed, l.error);
    ok &= Bind(library, "Mix_Playing", a.Playing, l.error);
    ok &= Bind(library, "Mix_GetChunk", a.GetChunk, l.error);
    ok &= Bind(library, "Mix_HaltChannel", a.HaltChannel, l.error);
    ok &= Bind(library, "Mix_ExpireChannel", a.ExpireChannel, l.error);
    ok &= Bind(library, "Mix_Pause", a.Pause, l.error);
    ok &= Bind(library, "Mix_Resume", a.Resume, l.error);
    ok &= Bind(library, "Mix_Volume", a.Volume, l.error);
    ok &= Bind(library, "Mix_RegisterEffect", a.RegisterEffect, l.error);
    l.ok = ok;
    return l;
}

const Loaded& Library()
{
    static const Loaded loaded = Open();
    return loaded;
}

}  // namespace

const Api* Get()
{
    const Loaded& l = Library();
    return l.ok ? &l.api : nullptr;
}

const std::string& Error() { return Library().error; }

}  // namespace engine::MixerLibrary
