// The templates of the pages, registered by the interface libraries at start-up: each library registers the
// builders of its own pages, the page manager takes them when it is created.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/common/EPage.h"
#include "ui/common/UIManagerBase.h"

namespace UI {

class PageBase;

class PageRegistry {
public:
    struct Entry {
        EPage Page{};
        Orvo::UIPageResource Builder;
        // Shows the page with sample content for a picture of it (after the page is loaded); none pushes it plainly.
        std::function<void()> ShowSample;
        // The page shows a running game, so its picture needs one.
        bool NeedsGame = false;
        // The scenes that load the page: the main menu, the game scene, or both.
        bool InMenu = true;
        bool InGame = false;
    };

    // A second registration of a page replaces the first.
    static void Register(Entry entry);
    static void Register(EPage page, Orvo::UIPageResource builder, bool inMenu = true, bool inGame = false)
    {
        Register(Entry{page, std::move(builder), {}, false, inMenu, inGame});
    }
    static const Entry* Find(EPage page);
    // In the order of the page enumeration.
    static std::vector<Entry> Entries();
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace UI
