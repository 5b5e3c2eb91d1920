/*
 * Turns the tutorials' JSON into tutorial objects and refuses the whole document at the first
 * mistake. Text is parsed, then read from the outside in: the list, each tutorial, its steps, and
 * their dependencies and jumps. Each level wraps its JSON object in a Fields, which checks types
 * and rejects unknown names, and passes down a growing path for use in messages. Mistakes travel
 * as Failure exceptions up to TutorialContent::Read, which turns them into an error text and an
 * empty result.
 */
#include "extras/tutorial/TutorialContent.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "extras/tutorial/QV_Tutorial.h"
#include "extras/tutorial/TutorialDependencies.h"
#include "foundation/EnumInfo.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"

namespace Fennick::TutorialModule {

namespace {

using nlohmann::json;

// The exception for any mistake in the content. Read catches this type and no other, so helpers
// that find bad data should throw it rather than let a library exception pass.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One object of the file: its fields are taken by name and any field left over is an error.
class Fields {
public:
    // Keeps a reference to the JSON, not a copy, so the object must outlive this reader. The where
    // text is the path that starts its messages.
    Fields(const json& object, std::string where) : m_Object(object), m_Where(std::move(where))
    {
        if (!object.is_object()) throw Failure(m_Where + ": needs an object");
    }
    // The check for leftover fields runs when the reader goes out of scope, so all known fields
    // must have been asked for by then. Destructors are noexcept by default, and without
    // noexcept(false) the throw would end the program.
    ~Fields() noexcept(false)
    {
        // During the unwinding of another exception a second throw would call std::terminate. The
        // first mistake is the one reported.
        if (std::uncaught_exceptions() > 0) return;
        // "$type" is exempt because ReadDependency reads it straight from the JSON, without going
        // through Find.
        for (const auto& [key, value] : m_Object.items())
            if (key != "$type" && !m_Used.count(key)) throw Failure(m_Where + ": no field named " + key);
    }
    const std::string& Where() const { return m_Where; }
    // Notes the name as known even when the field is absent, then returns null. The typed readers
    // all go through here, which is what keeps the leftover check correct.
    const json* Find(const std::string& name)
    {
        m_Used.insert(name);
        auto it = m_Object.find(name);
        return it == m_Object.end() ? nullptr : &*it;
    }
    // An absent field leaves value as it was, so the default of the target struct stands; the
    // other typed readers do the same. A present field must have the right type: 3 is accepted,
    // while 3.0, "3" and null are refused.
    void Int(const std::string& name, int& value)
    {
        if (const json* field = Find(name)) {
            if (!field->is_number_integer()) throw Failure(m_Where + "." + name + ": needs an integer");
            value = field->get<int>();
        }
    }
    // Whole numbers are accepted too, so 2 reads as 2.0.
    void Float(const std::string& name, float& value)
    {
        if (const json* field = Find(name)) {
            if (!field->is_number()) throw Failure(m_Where + "." + name + ": needs a number");
            value = field->get<float>();
        }
    }
    void Bool(const std::string& name, bool& value)
    {
        if (const json* field = Find(name)) {
            if (!field->is_boolean()) throw Failure(m_Where + "." + name + ": needs true or false");
            value = field->get<bool>();
        }
    }
    void Text(const std::string& name, std::string& value)
    {
        if (const json* field = Find(name)) {
            if (!field->is_string()) throw Failure(m_Where + "." + name + ": needs a text");
            value = field->get<std::string>();
        }
    }
    // A list in the file replaces the default entries instead of adding to them, and an empty list
    // clears them.
    void Ints(const std::string& name, std::vector<int>& values)
    {
        if (const json* field = Find(name)) {
            if (!field->is_array()) throw Failure(m_Where + "." + name + ": needs a list of integers");
            values.clear();
            for (const json& entry : *field) {
                if (!entry.is_number_integer()) throw Failure(m_Where + "." + name + ": needs a list of integers");
                values.push_back(entry.get<int>());
            }
        }
    }
    template <typename E>
    void Enum(const std::string& name, E& value)
    {
        // Members are written by name; a number is refused even if it matches a member's value.
        if (const json* field = Find(name)) value = ParseEnum<E>(*field, m_Where + "." + name);
    }
    template <typename E>
    void Enums(const std::string& name, std::vector<E>& values)
    {
        if (const json* field = Find(name)) {
            if (!field->is_array()) throw Failure(m_Where + "." + name + ": needs a list of names");
            values.clear();
            for (const json& entry : *field) values.push_back(ParseEnum<E>(entry, m_Where + "." + name));
        }
    }
    // Static and given its own path, so that Enums can use it for list entries that have no field
    // name of their own.
    template <typename E>
    static E ParseEnum(const json& field, const std::string& where)
    {
        if (!field.is_string()) throw Failure(where + ": needs a member name");
        const auto parsed = Orvo::EnumInfo<E>::Parse(field.get<std::string>());
        if (!parsed) throw Failure(where + ": no member named " + field.get<std::string>());
        return *parsed;
    }

private:
    const json& m_Object;
    std::string m_Where;
    std::set<std::string> m_Used;
};

// A file the tutorials name by its path under the assets: a relative path that stays inside them, to a regular
// file of at most 16 MiB.
std::filesystem::path ContentFile(const std::string& relative, const std::string& where)
{
    const std::filesystem::path path(relative);
    bool inside = !relative.empty() && path.is_relative();
    // Compares whole path parts. "a/../b.json" is refused although it would end up inside the
    // assets, while a file name that merely contains two dots passes.
    for (const auto& part : path)
        if (part == "..") inside = false;
    if (!inside) throw Failure(where + ": needs a path inside the assets, not " + relative);
    const std::filesystem::path file = std::filesystem::path(engine::Assets::GetRoot()) / path;
    // With an error code the filesystem calls report trouble without throwing, so it becomes a
    // Failure that Read can catch.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw Failure(where + ": no file " + relative + " in the assets");
    // The limit is 16 * 1,048,576 = 16,777,216 bytes, and a file of exactly that size is accepted.
    // If the size cannot be read, ec is set and the file is refused with the same message.
    if (std::filesystem::file_size(file, ec) > (16u << 20) || ec)
        throw Failure(where + ": " + relative + " is too large to read");
    return file;
}

std::string ReadContentText(const std::string& relative, const std::string& where)
{
    // Binary mode keeps the bytes as they are, with no translation of line ends.
    std::ifstream in(ContentFile(relative, where), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Tests the file stream and not the text stream. An empty file sets the fail bit on the text
    // stream because nothing was inserted, yet it is a valid read and gives an empty text.
    if (!in && !in.eof()) throw Failure(where + ": cannot read " + relative);
    return text.str();
}

// A set of AI weights, a content file of its own.
std::shared_ptr<const AIValuesDataSet> ReadAIValues(const std::string& relative, const std::string& where)
{
    // Called for its checks alone: it throws if the path leaves the assets or the file is missing
    // or too large. The loader below takes the root and the relative path itself.
    ContentFile(relative, where);
    RegisterModelContent();
    // A database for this one file, so any error it holds concerns this file. Logging is off
    // because the first diagnostic goes into the Failure message instead.
    ContentDatabase content;
    content.SetLogErrors(false);
    json data;
    if (!LoadContentJsonFile(engine::Assets::GetRoot(), relative, data) || !content.AddAssetJson(relative, data))
        throw Failure(where + ": " + relative + " is not a content file");
    // References are resolved before the lookup, so errors from that step are counted in the test
    // below.
    content.ResolveReferences();
    auto values = content.Find<AIValuesDataSet>(relative);
    if (!values || content.HasErrors())
        throw Failure(where + ": " + relative + " holds no AI weights" +
                      (content.HasErrors() ? ": " + content.Diagnostics().front().ToString() : std::string()));
    // The shared pointer keeps the weights alive after the local database is destroyed.
    return values;
}

// The names are matched exactly against this hand-written table, so a new HUD element can be used
// in the file only after it gets a row here. A value that is not a string falls through to the
// same error, and dump() shows it as written.
EHudPageElements ParseHudElement(const json& field, const std::string& where)
{
    static const std::pair<const char*, EHudPageElements> names[] = {
        {"Callouts", EHudPageElements::Callouts},
        {"PlayerTabs", EHudPageElements::PlayerTabs},
        {"GlobalParameters", EHudPageElements::GlobalParameters},
        {"ActionButtons", EHudPageElements::ActionButtons},
        {"PlayerTray", EHudPageElements::PlayerTray},
        {"CheckGameStateToggle", EHudPageElements::CheckGameStateToggle},
        {"Deck", EHudPageElements::Deck},
        {"GameOptionsButtons", EHudPageElements::GameOptionsButtons}};
    if (field.is_string())
        for (const auto& [name, value] : names)
            if (field.get<std::string>() == name) return value;
    throw Failure(where + ": no HUD element named " + field.dump());
}

// CreateDependency makes the object from its kind name, and the casts below find out which fields
// that kind takes. A kind without a branch still loads, but then any field besides "$type" is an
// error when f is destroyed. A new kind with fields therefore needs a branch. The first cast that
// succeeds wins, so a class derived from another listed one has to be tested before its base.
std::shared_ptr<TutorialDependency> ReadDependency(const json& object, const std::string& where)
{
    // The key is tested before it is read, because operator[] on a const JSON object must not be
    // given a missing key.
    if (!object.is_object() || !object.contains("$type") || !object["$type"].is_string())
        throw Failure(where + ": needs the dependency kind in $type");
    const std::string kind = object["$type"].get<std::string>();
    std::shared_ptr<TutorialDependency> dependency = CreateDependency(kind);
    if (!dependency) throw Failure(where + ": no dependency kind named " + kind);
    Fields f(object, where + " (" + kind + ")");
    if (auto* d = dynamic_cast<ButtonClickDependency*>(dependency.get())) {
        f.Enum("m_ButtonType", d->m_ButtonType);
        f.Bool("m_RemoveListeners", d->m_RemoveListeners);
    } else if (auto* d = dynamic_cast<BuyAchievementDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
        std::string category;
        f.Text("m_Category", category);
        // An absent or empty category is let through and becomes Milestone on the next line,
        // whatever the object held before. Any other word is refused.
        if (!category.empty() && category != "Award" && category != "Milestone")
            throw Failure(f.Where() + ".m_Category: needs Award or Milestone");
        d->m_Category = category == "Award" ? EAchievementCategory::Award : EAchievementCategory::Milestone;
        f.Enum("m_AwardType", d->m_AwardType);
        f.Enum("m_MilestoneType", d->m_MilestoneType);
    } else if (auto* d = dynamic_cast<BuyCardDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<BuyStandardProjectDependency*>(dependency.get())) {
        f.Enum("m_Type", d->m_Type);
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<ClickTextPopupDependency*>(dependency.get())) {
        f.Bool("AllowClickingOnBlocker", d->AllowClickingOnBlocker);
    } else if (auto* d = dynamic_cast<ConvertResourceActionDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<ForceCardAvailableDependency*>(dependency.get())) {
        f.Enum("m_PageToUpdate", d->m_PageToUpdate);
        f.Ints("m_AvailableCardIds", d->m_AvailableCardIds);
        f.Ints("m_SelectedCardIds", d->m_SelectedCardIds);
    } else if (auto* d = dynamic_cast<ForceCorporationDependency*>(dependency.get())) {
        f.Enum("m_CorporationType", d->m_CorporationType);
    } else if (auto* d = dynamic_cast<PageHiddenDependency*>(dependency.get())) {
        f.Enum("m_PageType", d->m_PageType);
    } else if (auto* d = dynamic_cast<PageShownDependency*>(dependency.get())) {
        f.Enum("m_PageType", d->m_PageType);
    } else if (auto* d = dynamic_cast<PlaceTileDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
        f.Enum("m_Type", d->m_Type);
    } else if (auto* d = dynamic_cast<SelectCardDependency*>(dependency.get())) {
        f.Int("m_CardId", d->m_CardId);
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<SelectCorporationDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<SelectNextCardDependency*>(dependency.get())) {
        f.Int("m_CardId", d->m_CardId);
    } else if (auto* d = dynamic_cast<ShowHudElementDependency*>(dependency.get())) {
        // HUD elements have their own name table instead of EnumInfo, so the field is fetched by
        // hand. Going through Find still marks it as known.
        if (const json* element = f.Find("m_HudElement"))
            d->m_HudElement = ParseHudElement(*element, f.Where() + ".m_HudElement");
        f.Bool("m_Show", d->m_Show);
        f.Float("WaitTime", d->WaitTime);
    } else if (auto* d = dynamic_cast<ShowPageDependency*>(dependency.get())) {
        f.Enum("m_Page", d->m_Page);
        f.Bool("m_DoShow", d->m_DoShow);
        f.Bool("m_DoAddToHistory", d->m_DoAddToHistory);
    } else if (auto* d = dynamic_cast<SkipPassTurnDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<StartPhaseDependency*>(dependency.get())) {
        f.Text("m_StateTypeName", d->m_StateTypeName);
    } else if (auto* d = dynamic_cast<UseActionDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
        f.Bool("IsBlueCardAction", d->IsBlueCardAction);
        f.Int("m_CardId", d->m_CardId);
    } else if (auto* d = dynamic_cast<UseCardDependency*>(dependency.get())) {
        f.Int("m_CardId", d->m_CardId);
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<WaitForPlayerTabButtonDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<WaitForActionToFinishDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<WaitForPlayerTurnDependency*>(dependency.get())) {
        f.Int("PlayerLocalID", d->PlayerLocalID);
    } else if (auto* d = dynamic_cast<HorseRaceDependency*>(dependency.get())) {
        f.Bool("isFinalResult", d->isFinalResult);
        f.Enum("scoreType", d->scoreType);
    } else if (auto* d = dynamic_cast<SelectActionPopupDependency*>(dependency.get())) {
        // The current value is loaded first, so an absent field writes the same type back
        // unchanged.
        int type = static_cast<int>(d->m_Type);
        f.Int("m_Type", type);  // the action type's number
        d->m_Type = static_cast<EActionType>(type);
    } else if (auto* d = dynamic_cast<ScrollbarDependency*>(dependency.get())) {
        f.Float("ScrollValue", d->ScrollValue);
        f.Enum("ScrollbarType", d->ScrollbarType);
    }
    return dependency;
}

// Keeps two cases apart: an absent or null field gives no list at all, while [] gives a list with
// nothing in it. Each entry's path includes its index, as in
// "tutorials.Tutorials[0].Steps[2].Dependencies[1]", so a message leads straight to the faulty
// entry.
std::optional<TutorialDependencyList> ReadDependencies(Fields& f, const std::string& name)
{
    const json* field = f.Find(name);
    if (!field || field->is_null()) return std::nullopt;
    if (!field->is_array()) throw Failure(f.Where() + "." + name + ": needs a list of dependencies");
    TutorialDependencyList list;
    for (std::size_t i = 0; i < field->size(); ++i)
        list.push_back(ReadDependency((*field)[i], f.Where() + "." + name + "[" + std::to_string(i) + "]"));
    return list;
}

// Fields missing from the file keep the defaults of QV_TutorialStep. A new step setting needs its
// line here, or the file that uses it will be refused for an unknown field. The index is the
// step's zero-based place in the list.
std::shared_ptr<QV_TutorialStep> ReadStep(const json& object, const std::string& where, int index, int stepCount)
{
    auto step = std::make_shared<QV_TutorialStep>();
    Fields f(object, where);
    f.Text("Name", step->Name);
    step->Dependencies = ReadDependencies(f, "Dependencies");
    if (const json* jumps = f.Find("StepJumps"); jumps && !jumps->is_null()) {
        if (!jumps->is_array()) throw Failure(where + ".StepJumps: needs a list");
        // Creates the list even if the file's is empty, so [] differs from an absent or null
        // StepJumps.
        step->StepJumps.emplace();
        for (std::size_t i = 0; i < jumps->size(); ++i) {
            auto jump = std::make_shared<TutorialStepJump>();
            // One reader per jump. It is destroyed at the end of each pass, which is when unknown
            // fields of that jump are reported.
            Fields j((*jumps)[i], where + ".StepJumps[" + std::to_string(i) + "]");
            j.Int("TargetJumpToStep", jump->TargetJumpToStep);
            jump->Dependencies = ReadDependencies(j, "Dependencies");
            // Targets count from zero like index: the fifth step has index 4 and is refused if it
            // names 4. The check comes after both fields are read, so it also covers a target left
            // at its default.
            if (jump->TargetJumpToStep == index) throw Failure(j.Where() + ": a step cannot jump to itself");
            (void)stepCount;
            step->StepJumps->push_back(jump);
        }
    }
    f.Bool("AllowBacktracking", step->AllowBacktracking);
    f.Bool("PauseGameFlowOnStep", step->PauseGameFlowOnStep);
    f.Text("AmplitudeStepID", step->AmplitudeStepID);
    f.Bool("ResInc_Use", step->ResInc_Use);
    f.Bool("ResInc_ForceSetRes", step->ResInc_ForceSetRes);
    f.Int("ResInc_TargetPlayerID", step->ResInc_TargetPlayerID);
    f.Int("ResInc_CardID", step->ResInc_CardID);
    f.Bool("ResInc_IsProd", step->ResInc_IsProd);
    f.Enum("ResInc_Type", step->ResInc_Type);
    f.Int("ResInc_Quantity", step->ResInc_Quantity);
    f.Enum("PopupType", step->PopupType);
    f.Bool("ShowTitle", step->ShowTitle);
    f.Text("TitleTermId", step->TitleTermId);
    f.Bool("OverrideForMobile", step->OverrideForMobile);
    f.Enum("MobilePopupType", step->MobilePopupType);
    f.Text("MobileMessageTermId", step->MobileMessageTermId);
    f.Bool("ShowMessage", step->ShowMessage);
    f.Text("MessageTermId", step->MessageTermId);
    f.Bool("ShowButton", step->ShowButton);
    f.Text("ButtonLabelTermId", step->ButtonLabelTermId);
    f.Bool("ForceTilePosition", step->ForceTilePosition);
    f.Ints("ForcedTilePositions", step->ForcedTilePositions);
    f.Bool("BlockUIButtons", step->BlockUIButtons);
    f.Enum("AllowedButton", step->AllowedButton);
    f.Bool("AllowClickOnlyOnSelectedCard", step->AllowClickOnlyOnSelectedCard);
    f.Bool("ActivateBlocker", step->ActivateBlocker);
    f.Bool("UseBlackOpacity", step->UseBlackOpacity);
    f.Bool("SpecificCardSelection", step->SpecificCardSelection);
    f.Ints("AvailableCardIds", step->AvailableCardIds);
    f.Ints("SelectableCardIds", step->SelectableCardIds);
    f.Ints("SelectedAvailableCardIds", step->SelectedAvailableCardIds);
    f.Enums("SelectedCorporationCards", step->SelectedCorporationCards);
    f.Bool("ShowArrowOnlyForSpecificCard", step->ShowArrowOnlyForSpecificCard);
    f.Enums("SelectedHestrelsTiles", step->SelectedHestrelsTiles);
    f.Enum("ArrowType", step->ArrowType);
    f.Bool("ArrowIsCallToAction", step->ArrowIsCallToAction);
    f.Bool("ArrowIsBasedOnPlayerId", step->ArrowIsBasedOnPlayerId);
    f.Int("ArrowPlayerId", step->ArrowPlayerId);
    f.Bool("HideHUDBlackOverlay", step->HideHUDBlackOverlay);
    f.Bool("ClosePage", step->ClosePage);
    f.Enum("PageToClose", step->PageToClose);
    f.Bool("SkipActionConfirmation", step->SkipActionConfirmation);
    f.Int("ForcedBluePlayerActionID", step->ForcedBluePlayerActionID);
    f.Int("ForcedActionMultipleChoiceIndex", step->ForcedActionMultipleChoiceIndex);
    f.Bool("OverrideAIValuesDataSet", step->OverrideAIValuesDataSet);
    // The file gives a path, while the step holds the loaded weights. They are read whenever a
    // path is given, even with the override off, so a bad path fails at load time and not in the
    // middle of a tutorial.
    std::string weights;
    f.Text("AIValuesDataSet", weights);
    if (!weights.empty()) step->AIValuesDataSet = ReadAIValues(weights, where + ".AIValuesDataSet");
    // Switching the override on without weights would leave the step with nothing to use, so it is
    // refused. Weights without the override are accepted.
    if (step->OverrideAIValuesDataSet && !step->AIValuesDataSet)
        throw Failure(where + ": OverrideAIValuesDataSet needs the AIValuesDataSet to stand in");
    return step;
}

// No field is required: an empty object gives a player with the struct's defaults. Numbers are
// checked for their type only, so any limits on them have to be kept elsewhere.
QV_CustomPlayer ReadPlayer(const json& object, const std::string& where)
{
    QV_CustomPlayer player;
    Fields f(object, where);
    f.Text("name", player.name);
    f.Enum("AgentType", player.AgentType);
    f.Enum("AILevel", player.AILevel);
    f.Int("VovavedavuroRating", player.VovavedavuroRating);
    f.Int("VictoryPoints", player.VictoryPoints);
    f.Int("NumMegaCredits", player.NumMegaCredits);
    f.Int("NumSteel", player.NumSteel);
    f.Int("NumTitanium", player.NumTitanium);
    f.Int("NumPlants", player.NumPlants);
    f.Int("NumEnergy", player.NumEnergy);
    f.Int("NumHeat", player.NumHeat);
    f.Int("NumMegaCreditProduction", player.NumMegaCreditProduction);
    f.Int("NumSteelProduction", player.NumSteelProduction);
    f.Int("NumTitaniumProduction", player.NumTitaniumProduction);
    f.Int("NumPlantProduction", player.NumPlantProduction);
    f.Int("NumEnergyProduction", player.NumEnergyProduction);
    f.Int("NumHeatProduction", player.NumHeatProduction);
    f.Bool("SkipCardsSelection", player.SkipCardsSelection);
    f.Ints("CardIDs", player.CardIDs);
    f.Ints("PlayedCardIDs", player.PlayedCardIDs);
    return player;
}

// As with players, absent fields keep their defaults. The lists given in the file replace the
// default lists whole.
std::shared_ptr<QV_CustomSetupData> ReadSetupData(const json& object, const std::string& where)
{
    auto record = std::make_shared<QV_CustomSetupData>();
    Fields f(object, where);
    f.Enum("GameVariant", record->GameVariant);
    f.Bool("UseOndrelPhase", record->UseOndrelPhase);
    f.Bool("UseDrovia", record->UseDrovia);
    f.Bool("UseDroviaSolarPhase", record->UseDroviaSolarPhase);
    f.Bool("UseHestrels", record->UseHestrels);
    f.Bool("IsDraftUsed", record->IsDraftUsed);
    f.Bool("UseBeginnerCorp", record->UseBeginnerCorp);
    f.Bool("ShuffleCorporations", record->ShuffleCorporations);
    f.Bool("ShufflePlayers", record->ShufflePlayers);
    f.Int("GameSeed", record->GameSeed);
    f.Enum("BoardType", record->BoardType);
    f.Int("OxygenLevel", record->OxygenLevel);
    f.Int("TemperatureLevel", record->TemperatureLevel);
    f.Int("GenerationLevel", record->GenerationLevel);
    f.Enums("CardsDecks", record->CardsDecks);
    f.Enums("CorporationDecks", record->CorporationDecks);
    f.Bool("SkipCorpoSelection", record->SkipCorpoSelection);
    f.Enums("InitialTopDeckCorporations", record->InitialTopDeckCorporations);
    f.Ints("InitialTopDeckCards", record->InitialTopDeckCards);
    f.Ints("PlacedOceansIDs", record->PlacedOceansIDs);
    if (const json* players = f.Find("CustomPlayers")) {
        if (!players->is_array()) throw Failure(where + ".CustomPlayers: needs a list");
        // Players come from the file in the order written there, and none of the default ones
        // survive, even if the list is empty.
        record->CustomPlayers.clear();
        for (std::size_t i = 0; i < players->size(); ++i)
            record->CustomPlayers.push_back(
                ReadPlayer((*players)[i], where + ".CustomPlayers[" + std::to_string(i) + "]"));
    }
    return record;
}

// ID and Steps are the two required fields. Steps may be an empty list, but it has to be present.
std::shared_ptr<QV_Tutorial> ReadTutorial(const json& object, const std::string& where)
{
    auto tutorial = std::make_shared<QV_Tutorial>();
    Fields f(object, where);
    f.Text("ID", tutorial->ID);
    // Catches both an absent ID and an empty one, since the text starts out as the struct's
    // default and must not be empty after the read.
    if (tutorial->ID.empty()) throw Failure(where + ": needs an ID");
    f.Int("HumanPlayerId", tutorial->HumanPlayerId);
    f.Int("GameTime", tutorial->GameTime);
    f.Int("GameSeed", tutorial->GameSeed);
    f.Text("TitleLocalization", tutorial->TitleLocalization);
    if (const json* setup = f.Find("Setup")) {
        // This reader's scope is the if block, so unknown fields inside Setup are reported as the
        // block closes, before the rest of the tutorial is read.
        Fields s(*setup, where + ".Setup");
        s.Ints("NonAllowedAITilePlacement", tutorial->Setup.NonAllowedAITilePlacement);
        s.Ints("InitialCards", tutorial->Setup.InitialCards);
        s.Enums("corporationTypes", tutorial->Setup.corporationTypes);
    }
    if (const json* record = f.Find("CustomSetupData"))
        tutorial->CustomSetupData = ReadSetupData(*record, where + ".CustomSetupData");
    // Save names a file in the assets, but the tutorial keeps that file's contents, so the file is
    // not needed again later.
    std::string save;
    f.Text("Save", save);
    if (!save.empty()) tutorial->Save = ReadContentText(save, where + ".Save");
    const json* steps = f.Find("Steps");
    if (!steps || !steps->is_array()) throw Failure(where + ".Steps: needs a list of steps");
    for (std::size_t i = 0; i < steps->size(); ++i)
        tutorial->StepList.push_back(ReadStep((*steps)[i], where + ".Steps[" + std::to_string(i) + "]",
                                              static_cast<int>(i), static_cast<int>(steps->size())));
    return tutorial;
}

}  // namespace

// The reader f lives inside the try block, so a leftover field found by its destructor is caught
// as well, even though the return value has been built by then. The error text is written only on
// failure, and a failure in one tutorial discards those already read.
std::optional<TutorialList> TutorialContent::Read(const json& document, std::string& error)
{
    try {
        Fields f(document, "tutorials");
        const json* list = f.Find("Tutorials");
        if (!list || !list->is_array()) throw Failure("tutorials.Tutorials: needs a list");
        TutorialList tutorials;
        for (std::size_t i = 0; i < list->size(); ++i)
            tutorials.push_back(ReadTutorial((*list)[i], "tutorials.Tutorials[" + std::to_string(i) + "]"));
        return tutorials;
    } catch (const Failure& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

std::optional<TutorialList> TutorialContent::ReadText(const std::string& text, std::string& error)
{
    // The last argument turns parse exceptions off; bad text gives a discarded value instead,
    // tested on the next line. The document is a local that outlives the call to Read, as the
    // Fields references require.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    return Read(document, error);
}

// Passes the whole file to ReadText and puts the file's path in front of any error, so the message
// names first the file and then the place inside it.
std::optional<TutorialList> TutorialContent::LoadFromAssets(std::string& error)
{
    const std::filesystem::path file = std::filesystem::path(engine::Assets::GetRoot()) / ASSET_PATH;
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto tutorials = ReadText(text.str(), error);
    if (!tutorials) error = file.string() + ": " + error;
    return tutorials;
}

}  // namespace Fennick::TutorialModule
