// Every sound and music id the game plays, each made by our own synthesiser when it first plays: effects of
// menus, cards, resources, tiles and the splash, and the menu and game music.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SoundCatalogue {
public:
    struct Entry {
        std::string Id;
        std::string Category;  // "SFX" or "Music"
        bool Loop = false;
    };
    static const std::vector<Entry>& Entries();
    static bool Contains(const std::string& id);
    // Registers every sound with the audio package (initialised before); each is made when first played.
    static void RegisterAll();
    // The WAV bytes of one sound, made now (nothing for an id not in the catalogue).
    static std::vector<std::uint8_t> Make(const std::string& id);
};
