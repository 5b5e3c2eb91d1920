// The developer page's commands, category by category in the order the page lists them. Each entry runs an operation
// of its holder (the cheats, the custom game set-up, the achievements, the network cheats, the page itself) with the
// values of its form, read back from their texts.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

#include "extras/achievements/AchievementManager.h"
#include "app/ApplicationManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "extras/cheats/CardGalleries.h"
#include "extras/cheats/DebugAICheats.h"
#include "extras/cheats/DebugCardCheats.h"
#include "extras/cheats/DebugGameCheats.h"
#include "extras/cheats/DebugPage.h"
#include "extras/debug/DebugExperimentalCheats.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "extras/debug/DebugNetworkCheats.h"
#include "foundation/Log.h"
#include "model/QV_CardTypes.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardPool.h"

namespace Fennick::DebugModule {

namespace {

using K = DebugParameter::EKind;
using T = EDebugType;
using C = EDebugCategory;
using Values = std::vector<std::string>;

// An empty or unreadable text is 0.
int Number(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const char* begin = text.data();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    // Leading blanks are skipped above because from_chars does not accept them. Reading stops at
    // the first character that does not fit, so "12 x" gives 12, while "+5" and a number too large
    // for int give 0.
    if (std::from_chars(begin, end, value).ec != std::errc()) return 0;
    return value;
}

// Read with a point as the decimal separator, whatever the locale.
float Decimal(const std::string& text)
{
    float value = 0.f;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    // A comma ends the number: "1.5" gives 1.5, but "1,5" gives 1.
    if (std::from_chars(begin, end, value).ec != std::errc()) return 0.f;
    return value;
}

// An enumeration value by its name or its number.
template <typename E>
std::optional<E> Enum(const std::string& text)
{
    // The name is tried first, so a value whose name could be read as a number is still found by
    // its name.
    if (auto value = Orvo::EnumInfo<E>::Parse(text)) return value;
    // Number turns unreadable text into 0. Without this test a misspelt name would silently select
    // the value numbered 0.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return std::nullopt;
    const int number = Number(text);
    // The number must belong to a listed value, so the result is never an enumerator that does not
    // exist.
    for (E value : Orvo::EnumInfo<E>::Values())
        if (static_cast<int>(value) == number) return value;
    return std::nullopt;
}

// Turns a function that lists enumeration values into one that lists their names, which Enum can
// read back.
template <typename E>
std::function<Values()> NamesOf(std::vector<E> (*list)())
{
    // Only the function pointer is kept. The list is fetched at each call, so the choices follow
    // the state of the game and not that at declaration.
    return [list] {
        Values names;
        for (E value : list()) names.push_back(Orvo::EnumInfo<E>::GetName(value));
        return names;
    };
}

// The same for seat and card ids, written as decimal text that Number reads back. Since the list
// is fetched at each call, entries can be declared before any game is running.
std::function<Values()> IdsOf(std::vector<int> (*list)())
{
    return [list] {
        Values ids;
        for (int id : list()) ids.push_back(std::to_string(id));
        return ids;
    };
}

// A parameter picked from a list that is produced on demand. The names given to parameters do not
// reach the handlers, which read their values by position.
DebugParameter Choice(std::string name, std::function<Values()> list)
{
    return {std::move(name), K::Choice, std::move(list)};
}
// Whole and Switch have no list of choices. Their values arrive as text too: Whole is read with
// Number, and Switch is compared with "true".
DebugParameter Whole(std::string name) { return {std::move(name), K::Number, {}}; }
DebugParameter Switch(std::string name) { return {std::move(name), K::Bool, {}}; }

// Adapts an operation that reports nothing to the form a command needs, by returning an empty text
// after it. Commands with something to say are declared without it.
std::function<std::string(const Values&)> Run(std::function<void(const Values&)> body)
{
    return [body = std::move(body)](const Values& values) {
        body(values);
        return std::string();
    };
}

// Common route for commands other than toggles. The order of the parameters is the order in which
// the method finds its values, so a change to one needs the same change to the other. Leaving out
// validate declares the command without a check.
void Declare(T type, C category, std::string title, std::function<std::string(const Values&)> method,
             std::vector<DebugParameter> parameters = {}, std::function<bool()> validate = nullptr)
{
    // The fields are filled by position and must follow the order of the command's type. The null
    // one is where a toggle puts its state reader.
    DebugCommands::Declare({type, category, std::move(title), false, nullptr, std::move(method), std::move(parameters),
                            std::move(validate)});
}

// A toggle carries a function that reads the current state besides the one that sets it. Only the
// text "true" switches on; any other text, or no value at all, switches off.
void DeclareToggle(C category, std::string title, std::function<bool()> state, std::function<void(bool)> set)
{
    DebugCommands::Declare({T::Toggle,
                            category,
                            std::move(title),
                            false,
                            std::move(state),
                            [set = std::move(set)](const Values& values) {
                                set(!values.empty() && values[0] == "true");
                                return std::string();
                            },
                            {},
                            nullptr});
}

// A note is a command without a method: its title is the text to show.
void DeclareNote(C category, std::string text) { Declare(T::Comment, category, std::move(text), nullptr); }

void DeclareMainMenu()
{
    // The counter is looked up at each call, as it may come or go after the declaration. Without
    // one the toggle reads as off and setting it has no effect.
    DeclareToggle(
        C::MainMenu, "Toggle FPS Counter",
        [] { return UI::DebugFPSCounter::First() && UI::DebugFPSCounter::First()->IsFPSActive(); },
        [](bool on) {
            if (UI::DebugFPSCounter* counter = UI::DebugFPSCounter::First()) counter->ToggleFPSCounter(on);
        });
    Declare(T::Auto, C::MainMenu, "Change animation speed",
            [](const Values& values) {
                // The chosen name is matched against a fresh list, and the first speed with that
                // name wins. Null entries are passed over here as well as in the list of choices.
                for (const auto& speed : DebugGameCheats::GetAnimationSpeedFactor())
                    if (speed && speed->Name == values.at(0)) {
                        DebugGameCheats::ChangeAnimationSpeed(speed);
                        return std::string();
                    }
                // Reached when the named speed is no longer in the list or was never there; the
                // text tells the user instead of failing silently.
                return std::string("no animation speed named ") + values.at(0);
            },
            {Choice("aAnimationSpeedFactor", [] {
                Values names;
                for (const auto& speed : DebugGameCheats::GetAnimationSpeedFactor())
                    if (speed) names.push_back(speed->Name);
                return names;
            })});
    // The time scale commands take no form values, so their handlers ignore the argument.
    Declare(T::Auto, C::MainMenu, "Speed +", Run([](const Values&) { DebugPageCommands::AddTimeScale(); }));
    Declare(T::Auto, C::MainMenu, "Speed -", Run([](const Values&) { DebugPageCommands::RemoveTimeScale(); }));
    Declare(T::Auto, C::MainMenu, "Speed Reset", Run([](const Values&) { DebugPageCommands::ResetTimeScale(); }));
    Declare(T::Auto, C::MainMenu, "StartFreeCam", Run([](const Values&) { DebugPageCommands::StartFreeCam(); }));
}

void DeclareGameSetup()
{
    DeclareNote(C::GameSetup,
                "Commands bellow can safely be used in network games as long as all devices use the same debug setup.");
    DeclareNote(C::GameSetup,
                "Commands bellow can safely be used with saved games as long as the same debug setup is used when "
                "launching and resuming game.");
    // The switch for the whole custom set-up; its reader also serves as the check for the two
    // card-by-card commands at the end of this function.
    DeclareToggle(
        C::GameSetup, "Use custom setup", [] { return DebugInitGameCheats::UseCustomGame(); },
        [](bool on) { DebugInitGameCheats::ToggleUseCustomGame(on); });
    // The empty braces stand for no parameters; they are needed to reach the validate argument
    // after them.
    Declare(T::Trigger, C::GameSetup, "Start Game", Run([](const Values&) { DebugInitGameCheats::StartGame(); }), {},
            DebugInitGameCheats::StartGame_Validate);
    Declare(T::Trigger, C::GameSetup, "Reset Game Data",
            Run([](const Values&) { DebugInitGameCheats::NewGameDataSet(); }), {},
            DebugInitGameCheats::NewGameDataSet_Validate);
    // Declared without Run, so that the text AddTileCards returns reaches the page.
    Declare(
        T::Auto, C::GameSetup, "Add All Tile Cards",
        [](const Values& values) { return DebugInitGameCheats::AddTileCards(Number(values.at(0))); },
        {Choice("aPlayerID", IdsOf(DebugInitGameCheats::GetPlayerPossibleIdList))},
        DebugInitGameCheats::AddTileCards_Validate);
    Declare(
        T::Auto, C::GameSetup, "Add All Cards With Tag",
        [](const Values& values) {
            // A tag that cannot be read adds nothing and returns an empty text.
            const auto tag = Enum<ETagType>(values.at(1));
            return tag ? DebugInitGameCheats::AddTagCards(Number(values.at(0)), *tag) : std::string();
        },
        {Choice("aPlayerID", IdsOf(DebugInitGameCheats::GetPlayerPossibleIdList)),
         Choice("aTagType", NamesOf(DebugInitGameCheats::GetTagTypeList))},
        DebugInitGameCheats::AddTagCards_Validate);
    // An empty or unreadable field arrives as 0, since Number has no way to report an error.
    Declare(T::Auto, C::GameSetup, "SetMaxActionsPerTurn",
            Run([](const Values& values) { DebugInitGameCheats::SetMaxActionsPerTurn(Number(values.at(0))); }),
            {Whole("aNewActionsPerTurn")}, DebugInitGameCheats::SetMaxActionsPerTurn_Validate);
    // The starting hands and the corporation deck of the custom game, card by card.
    Declare(
        T::Auto, C::GameSetup, "Set Card To Player Setup",
        [](const Values& values) {
            // The seat is typed as a number here and not picked from a list; it is passed on as
            // read.
            return DebugInitGameCheats::SetCardToPlayerSetup(Number(values.at(0)), Number(values.at(1)));
        },
        {Whole("aPlayerID"), Whole("aCardId")}, DebugInitGameCheats::UseCustomGame);
    Declare(
        T::Auto, C::GameSetup, "Put Corporation On Top",
        [](const Values& values) {
            // Parsed directly and not through Enum, so the fallback that looks a value up by its
            // number does not apply.
            const auto corporation = Orvo::EnumInfo<ECorporationType>::Parse(values.at(0));
            if (!corporation) return std::string("no corporation named ") + values.at(0);
            // The first free place of the top of the deck, else one more.
            auto& top = DebugInitGameCheats::CustomSetupData().InitialTopDeckCorporations;
            // None marks a free place. With a top of None, A, None, a new corporation B lands in
            // the first place; with A, C and no None it is added as the third.
            auto free = std::find(top.begin(), top.end(), ECorporationType::None);
            if (free != top.end()) *free = *corporation;
            else top.push_back(*corporation);
            // The answer lists the whole top in order, without the free places: A, None, B reads
            // as "A,B".
            std::string summary;
            for (ECorporationType type : top)
                if (type != ECorporationType::None)
                    summary += (summary.empty() ? "" : ",") + Orvo::EnumInfo<ECorporationType>::GetName(type);
            return summary;
        },
        {{"aCorporation", K::Text, {}}}, DebugInitGameCheats::UseCustomGame);
}

void DeclareGameplay()
{
    // One list function is shared by the entries below; each gets its own copy, and each copy asks
    // for the seats anew when called.
    const auto players = IdsOf(DebugGameCheats::GetPlayerList);
    Declare(T::Auto, C::Gameplay, "Add Resources",
            [](const Values& values) {
                // The values follow the parameter list below: seat, resource, production switch,
                // amount. An unreadable resource skips the call, so no other resource is changed
                // by mistake.
                const auto type = Enum<EResourceType>(values.at(1));
                if (type)
                    DebugGameCheats::AddResources(Number(values.at(0)), *type, values.at(2) == "true",
                                                  Number(values.at(3)));
                return std::string();
            },
            {Choice("aPlayerID", players), Choice("aResourceType", NamesOf(DebugGameCheats::GetProdResourceList)),
             Switch("aIsProduction"), Whole("aAmount")});
    Declare(T::Auto, C::Gameplay, "Add Tag",
            [](const Values& values) {
                // Number cannot fail but Enum can, so only the tag is tested; an unreadable amount
                // goes through as 0.
                if (const auto tag = Enum<ETagType>(values.at(1)))
                    DebugGameCheats::AddTags(Number(values.at(0)), *tag, Number(values.at(2)));
                return std::string();
            },
            {Choice("aPlayerID", players), Choice("aTagType", NamesOf(DebugGameCheats::GetTags)), Whole("aAmount")});
    Declare(T::Auto, C::Gameplay, "Add All Tags",
            Run([](const Values& values) { DebugGameCheats::AddAllTags(Number(values.at(0)), Number(values.at(1))); }),
            {Choice("aPlayerID", players), Whole("aAmount")});
    Declare(T::Auto, C::Gameplay, "Add All Tags To All Player",
            Run([](const Values& values) { DebugGameCheats::AddAllTagsToAllPlayers(Number(values.at(0))); }),
            {Whole("aAmount")});
    // Concerns the game as a whole, so it has no seat and its value 0 is the parameter to change.
    Declare(T::Auto, C::Gameplay, "Change Global Parameter",
            [](const Values& values) {
                if (const auto parameter = Enum<EGlobalParameter>(values.at(0)))
                    DebugGameCheats::ChangeGlobalParameter(*parameter, Number(values.at(1)));
                return std::string();
            },
            {Choice("aGlobalParameter", NamesOf(DebugGameCheats::GetGlobalParameters)), Whole("aAmount")});
    Declare(T::Auto, C::Gameplay, "Max out all Global Parameters",
            Run([](const Values&) { DebugGameCheats::MaxOutGlobalParameters(); }));
    Declare(T::Auto, C::Gameplay, "Conditions to be able to play all cards",
            Run([](const Values&) { DebugGameCheats::ConditionsToBeAbleToPlayAllCards(); }));
    // This threshold takes a fraction and is read with Decimal; the event system's one below is a
    // whole number.
    Declare(T::Auto, C::Gameplay, "Drag Threshold",
            Run([](const Values& values) { DebugGameCheats::DragThreshold(Decimal(values.at(0))); }),
            {{"aValue", K::Decimal, {}}});
    Declare(T::Auto, C::Gameplay, "Event System Drag Threshold",
            Run([](const Values& values) { DebugGameCheats::EventSystemDragThreshold(Number(values.at(0))); }),
            {Whole("aValue")});
}

// The galleries of every card view, over everything else.
std::function<std::string(const Values&)> Gallery(bool corporations)
{
    // Nothing is built while the commands are being declared. Each run of the returned function
    // makes a new canvas with a new gallery on it.
    return [corporations](const Values&) {
        UI::Cards::CardPool* pool = UI::Cards::CardPool::Instance();
        // The galleries show the pool's own data set, so without a pool or its data there is
        // nothing to show, and the user gets a message. The test comes before the canvas is made,
        // so no empty canvas is left behind.
        if (!pool || !pool->DataSet) return std::string("no card pool");
        engine::Canvas* canvas =
            engine::UiFactory::CreateCanvas(corporations ? "CorporationGalleryCanvas" : "CardGalleryCanvas");
        canvas->sortingOrder = 500;
        engine::Transform* over = canvas->GetTransform();
        // Kept as a plain pointer for the close handler below. The button sits under this canvas,
        // so it cannot be pressed once the canvas is gone.
        engine::GameObject* canvasObject = canvas->GetGameObject();
        // Each loader sits on its gallery's backdrop, so its game object is the gallery's root.
        // The search for "Bar/CloseButton" starts there and depends on the names that the backdrop
        // gives its children.
        engine::GameObject* gallery =
            corporations ? UI::CardGalleries::BuildCorporationGallery(over, pool->DataSet)->GetGameObject()
                         : UI::CardGalleries::BuildCardGallery(over, pool->DataSet)->GetGameObject();
        // Closing the gallery takes its canvas along.
        engine::Event<>& close = gallery->GetTransform()
                                     ->Find("Bar/CloseButton")
                                     ->GetGameObject()
                                     ->GetComponent<engine::Button>()
                                     ->OnClick();
        // The backdrop's own handler destroys only the backdrop and would leave an empty canvas on
        // top. It is removed, and the new one destroys the canvas with everything under it.
        close.Clear();
        close.Subscribe([canvasObject] { engine::Object::Destroy(canvasObject); });
        // The developer panel closes so that the gallery is seen whole.
        if (UI::DebugPage* page = UI::DebugPage::First(); page && page->m_DebugIsActive) page->OnDebugButtonTriggered();
        return std::string();
    };
}

void DeclareCards()
{
    // The card cheats pass this on to DebugGameCheats, so both categories offer the same seats.
    const auto players = IdsOf(DebugCardCheats::GetPlayerList);
    Declare(T::Auto, C::Cards, "Add Card",
            Run([](const Values& values) { DebugCardCheats::AddCard(Number(values.at(0)), Number(values.at(1))); }),
            {Choice("aPlayerID", players), Whole("aCardID")});
    Declare(T::Auto, C::Cards, "Clear Player Hand",
            Run([](const Values& values) { DebugCardCheats::ClearPlayerHand(Number(values.at(0))); }),
            {Choice("aPlayerID", players)});
    // The choices list only cards that can hold a resource, which is the same test AddCardResource
    // makes before it changes anything.
    Declare(T::Auto, C::Cards, "Add Card Resource", Run([](const Values& values) {
                DebugCardCheats::AddCardResource(Number(values.at(0)), Number(values.at(1)), Number(values.at(2)));
            }),
            {Choice("aPlayerID", players), Choice("aCardID", IdsOf(DebugCardCheats::GetCardsThatCanHoldResources)),
             Whole("aAmount")});
    // The last id is excluded: 10 and 13 add three cards.
    Declare(T::Auto, C::Cards, "Add Card From To", Run([](const Values& values) {
                DebugCardCheats::AddCardFromTo(Number(values.at(0)), values.at(1) == "true", Number(values.at(2)),
                                               Number(values.at(3)));
            }),
            {Choice("aPlayerID", players), Switch("aToEraseHand"), Whole("aFromCardID"), Whole("aToCardID")});
    Declare(T::Auto, C::Cards, "Add Every Card To Hand",
            Run([](const Values& values) { DebugCardCheats::AddEveryCardToHand(Number(values.at(0))); }),
            {Choice("PlayerID", players)});
    // An unreadable amount arrives as 0 and is refused there with a logged error.
    Declare(T::Auto, C::Cards, "Add Card To Hand Multiple Times", Run([](const Values& values) {
                DebugCardCheats::AddCardToHandMultipleTimes(Number(values.at(0)), Number(values.at(1)),
                                                            Number(values.at(2)));
            }),
            {Choice("playerID", players), Whole("cardID"), Whole("amount")});
    Declare(T::Auto, C::Cards, "Replace Cards In Hand", Run([](const Values& values) {
                DebugCardCheats::ReplaceCardsInHand(Number(values.at(0)), Number(values.at(1)));
            }),
            {Choice("playerID", players), Whole("cardID")});
    Declare(T::Auto, C::Cards, "Leave Only One Card With Tag In Action And Discarded Cards Decks",
            Run([](const Values& values) {
                // Without a readable tag the piles are not touched. The test matters here, because
                // the operation empties both piles before refilling them.
                if (const auto tag = Enum<ETagType>(values.at(0)))
                    DebugCardCheats::LeaveOnlyOneCardWithTagInActionAndDiscardedCardsDecks(*tag);
            }),
            {Choice("aTagType", NamesOf(DebugCardCheats::GetTagList))});
    Declare(T::Auto, C::Cards, "Clear Action And Discarded Cards Decks",
            Run([](const Values&) { DebugCardCheats::ClearActionAndDiscardedCardsDecks(); }));
    // Gallery is called once per entry to make its handler; the flag chooses between project cards
    // and corporations.
    Declare(T::Trigger, C::Cards, "Card Gallery", Gallery(false));
    Declare(T::Trigger, C::Cards, "Corporation Gallery", Gallery(true));
}

void DeclareAchievements()
{
    using AchievementModule::AchievementManager;
    Declare(T::Auto, C::Achievements, "Trigger all achievements",
            Run([](const Values&) { AchievementManager::TriggerAllAchievements(); }));
    Declare(T::Auto, C::Achievements, "Trigger achievement", Run([](const Values& values) {
                // The names offered come from the manager's own list, and Enum turns the chosen
                // one back into its value; an unreadable one triggers nothing.
                if (const auto id = Enum<EAchievement>(values.at(0))) AchievementManager::TriggerAchievements(*id);
            }),
            {Choice("aAchievement", NamesOf(AchievementManager::GetAchievementsList))});
    Declare(T::Auto, C::Achievements, "Unlock all achievements",
            Run([](const Values&) { AchievementManager::UnlockAllAchievements(); }));
}

void DeclareOthers()
{
    // The first value is read as a fraction and the second as a whole number of executions. The
    // entry after it stops the simulation.
    Declare(T::Auto, C::Network, "Simulate Rapid Disconnection and Reconnection", Run([](const Values& values) {
                DebugNetworkCheats::RapidDisconnectReconnect(Decimal(values.at(0)), Number(values.at(1)));
            }),
            {{"timeBetweenDisconnectAndReconnect", K::Decimal, {}}, Whole("numberOfExecutions")});
    Declare(T::Auto, C::Network, "Stop Simulating Rapid Disconnection and Reconnection",
            Run([](const Values&) { DebugNetworkCheats::StopRapidDisconnectReconnect(); }));

    // The state reader and the setter are passed as they are, since their signatures already match
    // what a toggle needs.
    DeclareToggle(C::Experimental, "Is Human Replaced By AI", DebugExperimentalCheats::IsHumanReplacedByAI,
                  DebugExperimentalCheats::ToggleIsHumanReplacedByAI);
    DeclareNote(C::Experimental, "Do not exceed x16 speed when playing with AIs");
    DeclareNote(C::Experimental,
                "Must be enabled on every devices for online games. Do not speed-up when starting an online game.");

    // The choices hold only the seats played by an AI agent. The card ids travel as raw text,
    // because DebugAICheats splits and checks the list itself.
    Declare(T::Auto, C::AI, "Add Card To Hand And Force To Play It", Run([](const Values& values) {
                DebugAICheats::AddCardToHandAndForceToPlayIt(Number(values.at(0)), values.at(1));
            }),
            {Choice("aAIPlayerID", IdsOf(DebugAICheats::GetAIPlayerList)), {"aCardIDs", K::Plain, {}}});

    Declare(T::Auto, C::Logs, "PrintGameInfoInLog",
            Run([](const Values&) { DebugPageCommands::PrintGameInfoInLog(); }));
    Declare(T::Auto, C::Logs, "PrintGameDataInLog",
            Run([](const Values&) { DebugPageCommands::PrintGameDataInLog(); }));
}

}  // namespace

void DebugCommands::DeclareGameCommands()
{
    // Keeps a repeated call from listing everything twice. The test is for any command at all, so
    // one declared before the first call would keep the whole catalogue out.
    if (!All().empty()) return;
    DeclareMainMenu();
    DeclareGameSetup();
    DeclareGameplay();
    DeclareCards();
    DeclareAchievements();
    DeclareOthers();
}

}  // namespace Fennick::DebugModule
