/*
 * Makes the core settings and clears or prints them together through one list of bare pointers.
 * Until OnEnable has run, that list is empty.
 */
#include "app/BaseSetting.h"

namespace CorvaneNet::Foundation {

namespace {
template <typename S>
void Ensure(std::unique_ptr<S>& slot, const char* name, std::vector<IBaseSetting*>& list)
{
    // A setting that already exists is kept, and its subscribers with it.
    if (!slot) slot = std::make_unique<S>(name);
    list.push_back(slot.get());
}
}  // namespace

void ApplicationSettings::OnEnable()
{
    // Emptied first, so that enabling again does not list a setting twice.
    _baseSettings.clear();
    Ensure(_music, "Core.Music", _baseSettings);
    Ensure(_musicState, "Core.MusicState", _baseSettings);
    Ensure(_sfx, "Core.Sfx", _baseSettings);
    Ensure(_sfxState, "Core.SfxState", _baseSettings);
    Ensure(_animationLevel, "Core.AnimationLevel", _baseSettings);
    Ensure(_fullScreen, "Core.FullScreen", _baseSettings);
}

void ApplicationSettings::Clear()
{
    for (auto* s : _baseSettings) s->Clear();
}

std::string ApplicationSettings::ToString() const
{
    std::string out;
    for (auto* s : _baseSettings) out += Orvo::Format("[{0}] ", s->ToString());
    return out;
}

}  // namespace CorvaneNet::Foundation
