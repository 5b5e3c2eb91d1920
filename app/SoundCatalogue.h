// Every sound and music id the game plays, each made by our own synthesiser at start: effects of menus,
// cards, resources, tiles and the splash, and the menu and game music.
#pragma once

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
    // Makes every sound and registers it with the audio package (initialised before).
    static void RegisterAll();
};
