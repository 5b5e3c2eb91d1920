/*
 * Loads the game data, opens an offscreen display and draws every card the pool lists into
 * numbered PNG grids. ScreenshotCards does the setup, splits the ids into project cards and
 * corporations and cuts each list into sheets. For each sheet a helper builds a canvas, fills it,
 * steps the driver, saves the picture and takes the canvas down again, so sheets are made strictly
 * one after another on the same display. Project cards borrow their views from the shared pool,
 * which must exist by then, while corporations get views of their own.
 */
#include "main/CardSheets.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/LocalizationInterface.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "flow/FlowContent.h"
#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CorporationCard.h"

namespace AppStartup {
namespace {

// One grid layout. Columns times Rows is the number of cards on a sheet, and the grid with its
// gaps of 12 has to fit the picture: Columns * (CardWidth + 12) + 12 may not exceed the width, and
// likewise for the rows and the height.
struct SheetKind {
    const char* Prefix;
    bool Big;
    int Columns, Rows;
    float CardWidth, CardHeight;
};

// Renders the cards of one sheet, saves it and gives the views back.
bool WriteSheet(const SheetKind& kind, const std::vector<int>& ids, std::size_t first, const std::string& path,
                engine::HeadlessDriver& driver, int width, int height)
{
    auto* pool = UI::Cards::CardPool::Instance();
    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas("Sheet", {static_cast<float>(width), static_cast<float>(height)});
    engine::UiFactory::CreatePanel(canvas->GetTransform(), "Back", engine::UiFactory::GetTheme().panel, 0.f);
    // Child 0 is the panel just made, because the new canvas has no other child yet. It is
    // stretched over the whole picture.
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(canvas->GetTransform()->GetChild(0)), 0.f, 0.f,
                             static_cast<float>(width), static_cast<float>(height));
    std::vector<UI::Cards::BaseCardPreview*> views;
    const float gap = 12.f;
    // The second test ends the last sheet early: with 95 ids and 40 places, the sheet starting at
    // 80 fills 15 slots and leaves the rest bare.
    for (int slot = 0; slot < kind.Columns * kind.Rows && first + slot < ids.size(); ++slot) {
        auto* parameters = UI::Cards::BaseCardPreview::Parameters::Create();
        parameters->CardID = ids[first + slot];
        parameters->IsFromCompendium = true;
        // The cast on one branch gives both branches a common type, since the two view classes
        // differ.
        UI::Cards::BaseCardPreview* view =
            kind.Big ? static_cast<UI::Cards::BaseCardPreview*>(pool->GetCard<UI::Cards::BigCardPreview>(parameters))
                     : pool->GetCard<UI::Cards::CardPreview>(parameters);
        // A card without a view leaves a hole in the grid. The places of the others come from the
        // slot number, so they don't shift.
        if (!view) continue;
        view->GetTransform()->SetParent(canvas->GetTransform(), false);
        auto* rect = dynamic_cast<engine::RectTransform*>(view->GetTransform());
        // Slots run left to right, then down. On the small sheet slot 13 is column 3, row 1, so it
        // lands at x = 12 + 3 * 180 = 552 and y = 12 + 248 = 260.
        engine::UiFactory::Place(rect, gap + (slot % kind.Columns) * (kind.CardWidth + gap),
                                 gap + (slot / kind.Columns) * (kind.CardHeight + gap), kind.CardWidth,
                                 kind.CardHeight);
        views.push_back(view);
    }
    // The new views get their steps before the picture is taken; saving straight after building
    // would come before any step had run with them.
    driver.Step(3);
    const bool saved = engine::Display::SavePng(path);
    // The views are children of the canvas but belong to the pool, so they are handed back before
    // the canvas is destroyed.
    for (auto* view : views) pool->ResetCard(view);
    engine::Object::Destroy(canvas->GetGameObject());
    driver.Step(1);
    return saved;
}

// Renders the corporations of one sheet, each in its own view, saves it and drops the views.
bool WriteCorporationSheet(const std::vector<int>& ids, std::size_t first, std::size_t perSheet,
                           const std::string& path, engine::HeadlessDriver& driver, int width, int height)
{
    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas("Sheet", {static_cast<float>(width), static_cast<float>(height)});
    engine::UiFactory::CreatePanel(canvas->GetTransform(), "Back", engine::UiFactory::GetTheme().panel, 0.f);
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(canvas->GetTransform()->GetChild(0)), 0.f, 0.f,
                             static_cast<float>(width), static_cast<float>(height));
    const float gap = 12.f;
    const int columns = 5;
    std::vector<UI::Cards::CorporationCard*> views;
    for (std::size_t slot = 0; slot < perSheet && first + slot < ids.size(); ++slot) {
        UI::Cards::CorporationCard* view = UI::Cards::CorporationCard::Create(canvas->GetTransform());
        // Corporations are listed under negative ids, so the sign is turned to get the enum value:
        // id -3 becomes type 3.
        view->Initialize(static_cast<ECorporationType>(-ids[first + slot]), std::nullopt, nullptr, false);
        // Ten corporations make two rows of five: slot 7 goes to column 2, row 1.
        const int column = static_cast<int>(slot) % columns, row = static_cast<int>(slot) / columns;
        engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(view->GetTransform()),
                                 gap + column * (UI::Cards::CorporationCard::Width + gap),
                                 gap + row * (UI::Cards::CorporationCard::Height + gap),
                                 UI::Cards::CorporationCard::Width, UI::Cards::CorporationCard::Height);
        views.push_back(view);
    }
    driver.Step(3);
    const bool saved = engine::Display::SavePng(path);
    // Each view is reset while its parent canvas still exists.
    for (UI::Cards::CorporationCard* view : views) view->ResetInstance();
    engine::Object::Destroy(canvas->GetGameObject());
    driver.Step(1);
    return saved;
}

}  // namespace

// A missing folder, data set or display ends the run with 1 before any sheet is begun. Later a
// sheet that can't be saved doesn't stop the others, but the result is still 1.
int ScreenshotCards(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code keeps this call from throwing. The directory test below decides, so a folder
    // that already exists is accepted.
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
        std::fprintf(stderr, "solwend: cannot make the folder %s\n", folder.c_str());
        return 1;
    }
    RegisterModelContent();
    RegisterFlowContent();
    std::shared_ptr<ContentDatabase> database;
    std::shared_ptr<QV_GameDataSet> dataSet =
        QV_GameDataSet::LoadFromDirectory(engine::Assets::GetRoot(), &database, "GameDataSet.json");
    if (!dataSet) {
        std::fprintf(stderr, "solwend: no game data set under %s\n", engine::Assets::GetRoot().c_str());
        return 1;
    }
    // The small grid fills this size exactly: 10 * (168 + 12) + 12 = 1812 and 4 * (236 + 12) + 12
    // = 1004. The big one needs 5 * 348 + 12 = 1752 by 2 * 484 + 12 = 980, so it fits too. A
    // change to a card size, a gap or a grid has to be checked against both.
    const int width = 1812, height = 1004;
    engine::HeadlessDriver driver;
    // Below this line there is no return before the Close at the end; a new early exit would have
    // to close the display itself.
    if (!engine::Display::OpenOffscreen(width, height)) return 1;
    engine::UiSystem::Install();
    engine::Display::Install();
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    // WriteSheet fetches the pool through Instance(), so it is created ahead of the first sheet.
    auto* pool = UI::Cards::CardPool::Create(dataSet);
    // Project cards on the small and big sheets; the corporations, each in its own view, on their own sheets.
    std::vector<int> ids, corporations;
    for (int id : pool->CardListId()) (id < 0 ? corporations : ids).push_back(id);
    const SheetKind kinds[] = {{"small", false, 10, 4, 168.f, 236.f}, {"big", true, 5, 2, 336.f, 472.f}};
    int sheets = 0;
    bool ok = true;
    for (const SheetKind& kind : kinds) {
        const std::size_t perSheet = static_cast<std::size_t>(kind.Columns * kind.Rows);
        for (std::size_t first = 0, n = 1; first < ids.size(); first += perSheet, ++n) {
            char name[64];
            // Numbers start at 1 and are padded to at least two digits, as in small-01.png; the
            // hundredth sheet would simply get three.
            std::snprintf(name, sizeof name, "%s-%02zu.png", kind.Prefix, n);
            // &= calls the function even when ok is already false, so one failed sheet doesn't
            // skip the rest as && would.
            ok &= WriteSheet(kind, ids, first, (fs::path(folder) / name).string(), driver, width, height);
            ++sheets;
        }
    }
    for (std::size_t first = 0, n = 1; first < corporations.size(); first += 10, ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "corporation-%02zu.png", n);
        ok &= WriteCorporationSheet(corporations, first, 10, (fs::path(folder) / name).string(), driver, width, height);
        ++sheets;
    }
    std::printf("solwend: %zu cards and %zu corporations on %d sheets in %s\n", ids.size(), corporations.size(), sheets,
                folder.c_str());
    engine::TweenManager::KillAll();
    engine::Display::Close();
    return ok ? 0 : 1;
}

}  // namespace AppStartup
