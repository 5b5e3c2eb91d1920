/*
 * Turns game enumeration values into icon names and registers an SVG picture under each of those
 * names. The art tables feed Designs(), which both Catalogue() and RegisterAll() walk, so what is
 * listed is also what is drawn. The Name() overloads tie tables, library, meanings and sprites
 * together by plain strings, and an empty string stands for no icon. Colours are looked up only at
 * registration, so RegisterAll() draws again when the data set generation changes, while the
 * catalogue and the meaning keys are built once and kept.
 */
#include "ui/common/kit/Icons.h"

#include <cctype>
#include <cstdio>
#include <map>

#include "engine/ui/SvgLibrary.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/kit/IconArt.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI::Icons {
namespace {

using IconArt::Silhouette;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold. Names of milestones, awards, Hestrels and eras go through here, so their library
// names are lower case.
std::string Lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One icon before it is drawn. The colour is kept as a key of the colour bank and not as a value,
// so a new registration picks up changed colours. Designs() fills the members by position, so
// their order here must match the braces there.
struct Design {
    std::string Category, Name, Meaning;
    Silhouette Shape;
    std::string ColorKey, Glyph;
    // Decides whether RegisterAll() also stores the bare glyph under the White() name. Rows that
    // leave it out, such as standard projects, milestones and awards, get no picture under that
    // name.
    bool White = false;  // also a white figure
};

// Only the outline and the glyph are chosen by hand. The name, the colour key and the meaning are
// derived from Type in Designs() and MeaningKeys().
struct ResourceArt {
    EResourceType Type;
    Silhouette Shape;
    const char* Glyph;
};
// Row order is catalogue order, and the first row is also the icon RegisterAll() probes to see
// whether the library is filled. A resource without a row still gets a name from Name(), but
// neither a picture nor a meaning key. Wild and WildCard share a glyph and differ by outline.
const ResourceArt s_Resources[] = {
    {EResourceType::MegaCredit, Silhouette::Disc, "coin"},
    {EResourceType::Steel, Silhouette::RoundSquare, "ibeam"},
    {EResourceType::Titanium, Silhouette::RoundSquare, "crystal"},
    {EResourceType::Plant, Silhouette::RoundSquare, "leaf"},
    {EResourceType::Energy, Silhouette::RoundSquare, "bolt"},
    {EResourceType::Heat, Silhouette::RoundSquare, "flame"},
    {EResourceType::Microbe, Silhouette::Shield, "microbe"},
    {EResourceType::Animal, Silhouette::Shield, "paw"},
    {EResourceType::Fighter, Silhouette::Shield, "fighter"},
    {EResourceType::Science, Silhouette::Shield, "atom"},
    {EResourceType::VovavedavuroRate, Silhouette::RoundSquare, "chevron"},
    {EResourceType::CardDraw, Silhouette::RoundSquare, "card"},
    {EResourceType::VictoryPoint, Silhouette::Starburst, "star"},
    {EResourceType::Asteroid, Silhouette::Shield, "rock"},
    {EResourceType::Floater, Silhouette::Shield, "cloud"},
    {EResourceType::Wild, Silhouette::RoundSquare, "asterisk"},
    {EResourceType::SRR, Silhouette::Shield, "gear"},
    {EResourceType::Disease, Silhouette::Shield, "virus"},
    {EResourceType::Camp, Silhouette::Shield, "tent"},
    {EResourceType::WildCard, Silhouette::Shield, "asterisk"},
    {EResourceType::TradeFleet, Silhouette::Disc, "ship"},
};

// Tags share the disc outline, so a row needs the glyph only; the colour comes from the key "Tag/"
// plus the member name.
struct TagArt {
    ETagType Type;
    const char* Glyph;
};
// A new tag needs a row here and a colour under its own key. The same rows give the meaning keys,
// so the picture and its text cannot drift apart.
const TagArt s_Tags[] = {
    {ETagType::Building, "blocks"}, {ETagType::Space, "sparkle"},   {ETagType::Power, "bolt"},
    {ETagType::Science, "atom"},    {ETagType::Jovian, "jovian"},   {ETagType::Earth, "globe"},
    {ETagType::Plant, "leaf"},      {ETagType::Microbe, "microbe"}, {ETagType::Animal, "paw"},
    {ETagType::City, "skyline"},    {ETagType::Event, "arrowdown"}, {ETagType::Wild, "anytag"},
    {ETagType::Drovia, "crescent"}, {ETagType::Any, "dots"},
};

// Tiles are drawn as hexagons, each with its own colour key, which leaves only the glyph to
// choose.
struct TileArt {
    EGridTileType Type;
    const char* Glyph;
};
// Invalid and Normal have no row because Name() returns an empty string for them, and an empty
// name must not reach the library. The Ocean row also serves the ocean parameter, the water bonus
// and the water resource, which resolve to this tile's name.
const TileArt s_Tiles[] = {
    {EGridTileType::Ocean, "waves"},
    {EGridTileType::City, "skyline"},
    {EGridTileType::Greenery, "tree"},
    {EGridTileType::Capital, "capital"},
    {EGridTileType::NaturalPreserve, "preserve"},
    {EGridTileType::MiningArea, "pickaxe"},
    {EGridTileType::CommercialDistrict, "coin"},
    {EGridTileType::NuclearZone, "trefoil"},
    {EGridTileType::IndustrialCenter, "factory"},
    {EGridTileType::EcologicalZone, "paw"},
    {EGridTileType::LavaFlows, "flame"},
    {EGridTileType::BoreholeArea, "hole"},
    {EGridTileType::RestrictedArea, "restricted"},
    {EGridTileType::Flooding, "flood"},
    {EGridTileType::ReservedForPlayer, "flag"},
    {EGridTileType::Tavoren, "ringed"},
    {EGridTileType::OrvathDown, "impact"},
    {EGridTileType::GreatDam, "dam"},
    {EGridTileType::MagneticFieldGenerators, "magnet"},
    {EGridTileType::ReservedForOrdalune, "flagmoon"},
};

// The value is a plain int so that one struct can serve five enumerations. The compiler therefore
// cannot tell the tables apart: each loop must cast back to the enumeration its table was written
// with, or the names come out wrong.
struct NamedArt {
    int Value;
    const char* Glyph;
};
// These share one outline and one colour key, so the glyph alone tells two projects apart. A new
// project needs a row here and a case in ProjectKey().
const NamedArt s_Projects[] = {
    {static_cast<int>(EStandardProject::SellPatents), "cards"},
    {static_cast<int>(EStandardProject::PowerPlant), "bolt"},
    {static_cast<int>(EStandardProject::Asteroid), "rock"},
    {static_cast<int>(EStandardProject::Aquifer), "waves"},
    {static_cast<int>(EStandardProject::Greenery), "tree"},
    {static_cast<int>(EStandardProject::City), "skyline"},
    {static_cast<int>(EStandardProject::BufferGas), "chevron"},
    {static_cast<int>(EStandardProject::AirScrapping), "cloud"},
    {static_cast<int>(EStandardProject::PlaceHestrel), "outpost"},
};
// Pennants in a single colour. Glyphs may repeat those of other groups, as the skyline does for
// Mayor and for the city tile, because the outline tells the kind.
const NamedArt s_Milestones[] = {
    {static_cast<int>(EMilestoneType::Terraformer), "chevron"},
    {static_cast<int>(EMilestoneType::Mayor), "skyline"},
    {static_cast<int>(EMilestoneType::Gardener), "tree"},
    {static_cast<int>(EMilestoneType::Builder), "blocks"},
    {static_cast<int>(EMilestoneType::Planner), "card"},
    {static_cast<int>(EMilestoneType::Diversifier), "tags"},
    {static_cast<int>(EMilestoneType::Tactician), "check"},
    {static_cast<int>(EMilestoneType::PolarExplorer), "snowflake"},
    {static_cast<int>(EMilestoneType::Energizer), "bolt"},
    {static_cast<int>(EMilestoneType::RimSettler), "jovian"},
    {static_cast<int>(EMilestoneType::Generalist), "prodgrid"},
    {static_cast<int>(EMilestoneType::Specialist), "prodbox"},
    {static_cast<int>(EMilestoneType::Ecologist), "leaf"},
    {static_cast<int>(EMilestoneType::Tycoon), "cards"},
    {static_cast<int>(EMilestoneType::Legend), "arrowdown"},
    {static_cast<int>(EMilestoneType::Duvarudav), "crescent"},
};
// Cups in a single colour, so two awards with the same glyph would look alike.
const NamedArt s_Awards[] = {
    {static_cast<int>(EAwardType::Landlord), "hexes"},     {static_cast<int>(EAwardType::Banker), "coin"},
    {static_cast<int>(EAwardType::Scientist), "atom"},     {static_cast<int>(EAwardType::Thermalist), "flame"},
    {static_cast<int>(EAwardType::Miner), "pickaxe"},      {static_cast<int>(EAwardType::Cultivator), "tree"},
    {static_cast<int>(EAwardType::Magnate), "cards"},      {static_cast<int>(EAwardType::SpaceBaron), "sparkle"},
    {static_cast<int>(EAwardType::Excentric), "microbe"},  {static_cast<int>(EAwardType::Contractor), "blocks"},
    {static_cast<int>(EAwardType::Celebrity), "star"},     {static_cast<int>(EAwardType::Industrialist), "ibeam"},
    {static_cast<int>(EAwardType::DesertSettler), "sun"},  {static_cast<int>(EAwardType::EstateDealer), "drop"},
    {static_cast<int>(EAwardType::Benefactor), "chevron"}, {static_cast<int>(EAwardType::Droviaphile), "crescent"},
};
// Each has its own colour key. The numeric value is used as well: it ends up in the meaning key,
// so renumbering the enumeration would point the icons at other texts.
const NamedArt s_Hestrels[] = {
    {static_cast<int>(EHestrelType::Velmorin), "ibeam"}, {static_cast<int>(EHestrelType::Draskel), "bolt"},
    {static_cast<int>(EHestrelType::Dovidudud), "paw"},  {static_cast<int>(EHestrelType::Quelith), "leaf"},
    {static_cast<int>(EHestrelType::Tavoren), "coin"},   {static_cast<int>(EHestrelType::Uvra), "flame"},
    {static_cast<int>(EHestrelType::Senthe), "sun"},     {static_cast<int>(EHestrelType::Peltra), "cloud"},
    {static_cast<int>(EHestrelType::Nyssal), "microbe"}, {static_cast<int>(EHestrelType::Harvek), "card"},
    {static_cast<int>(EHestrelType::Zevrin), "crystal"},
};
// Card sets use the rounded square of the board resources, with colours under their own "Era/"
// keys.
const NamedArt s_Eras[] = {
    {static_cast<int>(ECardEra::Basic), "globe"},     {static_cast<int>(ECardEra::Corporate), "blocks"},
    {static_cast<int>(ECardEra::Drovia), "crescent"}, {static_cast<int>(ECardEra::Ondrel), "flag"},
    {static_cast<int>(ECardEra::Brennic), "hexes"},   {static_cast<int>(ECardEra::TrevanPromoPack), "star"},
    {static_cast<int>(ECardEra::Hestrels), "ringed"},
};

// No glyphs are listed here, since the mark is made from the corporation's number. That number
// also forms both library names and the meaning key, so a changed value changes all of them
// together. A corporation not listed gets no mark, catalogue entry or meaning.
const ECorporationType s_Corporations[] = {
    ECorporationType::Beginner,        ECorporationType::Deduzazud,  ECorporationType::Ferazil,
    ECorporationType::Ziduzu,          ECorporationType::Diriroru,   ECorporationType::ZuvavaVazizad,
    ECorporationType::VOTRA,           ECorporationType::Zavedrin,   ECorporationType::Dovedodo,
    ECorporationType::Ridaroru,        ECorporationType::Dorivane,   ECorporationType::Verdalis,
    ECorporationType::OskarelRepublic, ECorporationType::Tesovarin,  ECorporationType::Calvedor,
    ECorporationType::Merovane,        ECorporationType::Salvaroth,  ECorporationType::Vudiv,
    ECorporationType::Duvizariv,       ECorporationType::Zivizoza,   ECorporationType::Ruzoz,
    ECorporationType::VivurovUzerEri,  ECorporationType::Devevude,   ECorporationType::Redere,
    ECorporationType::Vozivodu,        ECorporationType::Ordalune,   ECorporationType::DovidoruZadir_Event,
    ECorporationType::DovidoruZadir,   ECorporationType::Vorastil,   ECorporationType::Pellurin,
    ECorporationType::Zozuzu,          ECorporationType::Razurirove, ECorporationType::Quarvenel,
    ECorporationType::VivovIdidaInc,
};

// Pads with a zero to at least two digits: 7 gives "07", 12 gives "12" and 123 stays "123".
// Sixteen characters hold any 32-bit int with its sign and terminator.
std::string TwoDigits(int n)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// A second name for the corporation's mark; RegisterAll() stores the same picture under this one
// and under Name(). Number 7 gives "corporations/tab_07".
std::string CorporationTab(ECorporationType c) { return "corporations/tab_" + TwoDigits(static_cast<int>(c)); }

// Builds the list afresh on each call. The order of the pushes is the order of the catalogue and
// so of the sheet's groups. For table rows one member name supplies three strings: a resource
// whose EnumName is X gets the name "res/X", the meaning "EResourceType.X" and the colour key
// "Resource/X". The bank must therefore have a colour under each such key.
std::vector<Design> Designs()
{
    std::vector<Design> d;
    for (const auto& r : s_Resources)
        d.push_back({"Resources", Name(r.Type), "EResourceType." + EnumName(r.Type), r.Shape,
                     "Resource/" + EnumName(r.Type), r.Glyph, true});
    // The two plates carry no glyph id and ask for no white figure; the outline is the whole icon.
    d.push_back({"Plates", CostPlateIcon, "the cost of a cell", Silhouette::Disc, "Bonus/Cost", ""});
    d.push_back({"Plates", MoneyPlateIcon, "an amount of credits", Silhouette::Disc, "Resource/MegaCredit", ""});
    // Shares its colour key with the card draw resource, so the two change colour together, while
    // the glyph differs.
    d.push_back({"Resources", LookIcon, "a look at cards", Silhouette::RoundSquare, "Resource/CardDraw", "eye", true});
    d.push_back({"Card marks", ReUseIcon, "using a played card's action again", Silhouette::RoundSquare,
                 "Project/Standard", "again", true});
    d.push_back({"Card marks", FaceDownIcon, "turning a card face down", Silhouette::RoundSquare, "Resource/CardDraw",
                 "facedown", true});
    d.push_back({"Card marks", TakeIcon, "taking from another player", Silhouette::RoundSquare, "Card/RedBorder",
                 "take", true});
    d.push_back({"Card marks", LowestProductionIcon, "the lowest production", Silhouette::RoundSquare, "Resource/Wild",
                 "lowest", true});
    d.push_back({"Card marks", FavoriteProjectIcon, "the favourite project", Silhouette::RoundSquare, "Award",
                 "rosette", true});
    d.push_back({"Card marks", RequirementIcon, "a card with a requirement", Silhouette::RoundSquare, "Card/Text",
                 "requirement", true});
    d.push_back({"Card marks", StandardProjectsIcon, "any standard project", Silhouette::RoundSquare,
                 "Project/Standard", "tools", true});
    d.push_back({"Card marks", OreBonusIcon, "placed on a steel or titanium bonus", Silhouette::RoundSquare,
                 "Tile/MiningArea", "ore", true});
    d.push_back({"Card marks", FloodLossIcon, "neighbours may lose credits", Silhouette::RoundSquare, "Tile/Flooding",
                 "floodloss", true});
    d.push_back({"Card marks", RulesExceptionIcon, "a rule with an exception", Silhouette::RoundSquare,
                 "Card/Separator", "asterisk", true});
    d.push_back({"Resources", ResourceKindsIcon, "kinds of resources", Silhouette::RoundSquare, "Resource/Wild",
                 "kinds", true});
    // The literal must stay equal to the one returned by Name(EAllResourceType, bool) for a
    // placement, or that lookup would find no picture.
    d.push_back({"Resources", "vp/Placement", "victory points of a placement", Silhouette::Starburst,
                 "Resource/VictoryPoint", "hex", false});
    // The only bonus with a design of its own. The other bonuses resolve in Name(EBonusType) to a
    // resource, parameter or tile drawn elsewhere in this list.
    d.push_back({"Bonuses", "bonus/Cost", "EBonusType.Cost", Silhouette::Disc, "Bonus/Cost", "coinminus", true});
    for (const auto& t : s_Tags)
        d.push_back({"Tags", Name(t.Type), "ETagType." + EnumName(t.Type), Silhouette::Disc, "Tag/" + EnumName(t.Type),
                     t.Glyph, true});
    for (const auto& t : s_Tiles)
        d.push_back({"Tiles", Name(t.Type), "EGridTileType." + EnumName(t.Type), Silhouette::Hexagon,
                     "Tile/" + EnumName(t.Type), t.Glyph, true});
    // The ocean level is left out on purpose: its name is that of the ocean tile, so a row here
    // would register over the tile's picture.
    for (auto [p, glyph] :
         {std::pair{EGlobalParameter::TemperatureLevel, "thermometer"},
          std::pair{EGlobalParameter::OxygenLevel, "oxygen"}, std::pair{EGlobalParameter::DroviaScale, "scale"}})
        d.push_back({"Parameters", Name(p), "EGlobalParameter." + EnumName(p), Silhouette::Octagon,
                     "Param/" + EnumName(p), glyph, true});
    // The stored int goes back to its enumeration first, since Name() and EnumName() are chosen by
    // type.
    for (const auto& p : s_Projects) {
        auto type = static_cast<EStandardProject>(p.Value);
        d.push_back({"Standard projects", Name(type), "EStandardProject." + EnumName(type), Silhouette::Diamond,
                     "Project/Standard", p.Glyph});
    }
    for (const auto& m : s_Milestones) {
        auto type = static_cast<EMilestoneType>(m.Value);
        d.push_back(
            {"Milestones", Name(type), "EMilestoneType." + EnumName(type), Silhouette::Pennant, "Milestone", m.Glyph});
    }
    for (const auto& a : s_Awards) {
        auto type = static_cast<EAwardType>(a.Value);
        d.push_back({"Awards", Name(type), "EAwardType." + EnumName(type), Silhouette::Cup, "Award", a.Glyph});
    }
    for (const auto& h : s_Hestrels) {
        auto type = static_cast<EHestrelType>(h.Value);
        d.push_back({"Hestrel tiles", Name(type), "EHestrelType." + EnumName(type), Silhouette::Planet,
                     "Hestrel/" + EnumName(type), h.Glyph});
    }
    d.push_back({"Hestrel tiles", HestrelIcon, "a Hestrel", Silhouette::Disc, "Hestrel/Token", "outpost", true});
    // The planet outline without a glyph stands for a tile in general, beside the rows above that
    // show particular ones.
    d.push_back({"Hestrel tiles", HestrelTileIcon, "a Hestrel tile", Silhouette::Planet, "Hestrel/Tile", ""});
    d.push_back({"Hestrel tiles", TradeActionIcon, "a trade", Silhouette::Disc, "Hestrel/Trade", "exchange", true});
    d.push_back({"Hestrel tiles", HestrelBonusesIcon, "every Hestrel bonus", Silhouette::Disc, "Hestrel/Token",
                 "bonuses", true});
    // Only these three scores need pictures. The four cases named in Name(EScoreType) borrow the
    // icon of the resource or tile they count. The award and milestone sums reuse the outline and
    // colour of their group, with a common glyph.
    d.push_back({"Scores", Name(EScoreType::AwardsScore), "EScoreType.AwardsScore", Silhouette::Cup, "Award", "sum"});
    d.push_back({"Scores", Name(EScoreType::MilestonesScore), "EScoreType.MilestonesScore", Silhouette::Pennant,
                 "Milestone", "sum"});
    d.push_back(
        {"Scores", Name(EScoreType::FinalScore), "EScoreType.FinalScore", Silhouette::Starburst, "Score/Final", "sum"});
    for (const auto& e : s_Eras) {
        auto era = static_cast<ECardEra>(e.Value);
        d.push_back({"Card sets", Name(era), "ECardEra." + EnumName(era), Silhouette::RoundSquare,
                     "Era/" + EnumName(era), e.Glyph});
    }
    return d;
}

// The data set generation the library was last filled for. RegisterAll() compares it with the
// current one; -1 is the value before the first registration.
int g_RegisteredGeneration = -1;

// Written out because the keys follow no single rule: AirScrapping keeps an underscore,
// SellPatents loses its plural and PlaceHestrel loses its verb. Without a default case, a compiler
// with switch warnings can point out a new member. NONE and values outside the enumeration fall
// through to the empty string.
const char* ProjectKey(EStandardProject p)
{
    switch (p) {
    case EStandardProject::SellPatents: return "Board/sp_sellpatent_title";
    case EStandardProject::PowerPlant: return "Board/sp_powerplant_title";
    case EStandardProject::Asteroid: return "Board/sp_asteroid_title";
    case EStandardProject::Aquifer: return "Board/sp_aquifer_title";
    case EStandardProject::Greenery: return "Board/sp_greenery_title";
    case EStandardProject::City: return "Board/sp_city_title";
    case EStandardProject::BufferGas: return "Board/sp_buffergas_title";
    case EStandardProject::AirScrapping: return "Board/sp_air_scrapping_title";
    case EStandardProject::PlaceHestrel: return "Board/sp_hestrel_title";
    case EStandardProject::NONE: break;
    }
    return "";
}

// Icon name to the key of its meaning, built with the catalogue.
const std::map<std::string, std::string>& MeaningKeys()
{
    // Built on the first call and then shared. It holds localization keys and not texts, so a
    // change of language needs no rebuild.
    static const std::map<std::string, std::string> keys = [] {
        std::map<std::string, std::string> k;
        for (const auto& r : s_Resources) k[Name(r.Type)] = "Icon/res_" + EnumName(r.Type);
        k[ResourceKindsIcon] = "Icon/res_Kinds";
        k[LookIcon] = "Icon/res_Look";
        k[RulesExceptionIcon] = "Icon/mark_RulesException";
        k[ReUseIcon] = "Icon/mark_ReUse";
        k[FaceDownIcon] = "Icon/mark_FaceDown";
        k[TakeIcon] = "Icon/mark_Take";
        k[LowestProductionIcon] = "Icon/mark_LowestProduction";
        k[FavoriteProjectIcon] = "Icon/mark_FavoriteProject";
        k[RequirementIcon] = "Icon/mark_Requirement";
        k[StandardProjectsIcon] = "Icon/mark_StandardProjects";
        k[OreBonusIcon] = "Icon/mark_OreBonus";
        k[FloodLossIcon] = "Icon/mark_FloodLoss";
        k[MoneyPlateIcon] = "Icon/res_MoneyPlate";
        // The cost plate and the cost bonus are two pictures with one meaning, so both lead to the
        // same key.
        k[CostPlateIcon] = "Icon/bonus_Cost";
        k["vp/Placement"] = "Icon/vp_Placement";
        k["bonus/Cost"] = "Icon/bonus_Cost";
        for (const auto& t : s_Tags) k[Name(t.Type)] = "Card/tag_" + EnumName(t.Type);
        for (const auto& t : s_Tiles) k[Name(t.Type)] = "Tooltip/Tile_" + EnumName(t.Type);
        k[Name(EGlobalParameter::TemperatureLevel)] = "Tooltip/Temperature_title";
        k[Name(EGlobalParameter::OxygenLevel)] = "Tooltip/Oxygen_title";
        k[Name(EGlobalParameter::DroviaScale)] = "Tooltip/Drovia_scale_title";
        for (const auto& p : s_Projects)
            k[Name(static_cast<EStandardProject>(p.Value))] = ProjectKey(static_cast<EStandardProject>(p.Value));
        // The member name is lower-cased here just as in Name(EMilestoneType), but the prefixes
        // differ: this string is a text key, that one a library name.
        for (const auto& m : s_Milestones)
            k[Name(static_cast<EMilestoneType>(m.Value))] =
                "Board/ms_" + Lower(EnumName(static_cast<EMilestoneType>(m.Value))) + "_title";
        for (const auto& a : s_Awards)
            k[Name(static_cast<EAwardType>(a.Value))] =
                "Board/award_" + Lower(EnumName(static_cast<EAwardType>(a.Value))) + "_title";
        // These texts are numbered, so the enumeration's value is used and not its name.
        for (const auto& h : s_Hestrels)
            k[Name(static_cast<EHestrelType>(h.Value))] = "Hestrels/cardname_" + std::to_string(h.Value);
        k[HestrelIcon] = "Icon/hestrel_Hestrel";
        k[HestrelTileIcon] = "Icon/hestrel_Tile";
        k[TradeActionIcon] = "Tooltip/Trade_title";
        k[HestrelBonusesIcon] = "Icon/hestrel_Bonuses";
        k[Name(EScoreType::AwardsScore)] = "Icon/score_AwardsScore";
        k[Name(EScoreType::MilestonesScore)] = "Icon/score_MilestonesScore";
        k[Name(EScoreType::FinalScore)] = "Icon/score_FinalScore";
        for (const auto& e : s_Eras)
            k[Name(static_cast<ECardEra>(e.Value))] = "Icon/era_" + EnumName(static_cast<ECardEra>(e.Value));
        for (ECorporationType c : s_Corporations) {
            k[Name(c)] = "Corporation/cardname_" + TwoDigits(static_cast<int>(c));
            // The logo's entry was set on the line before and is copied. Inserting the tab's entry
            // cannot disturb it, since std::map keeps references valid on insertion.
            k[CorporationTab(c)] = k[Name(c)];
        }
        // Runs up to and including None, so the marker for no player has a meaning too. This
        // relies on the seats being numbered from 0 without gaps and None coming last.
        for (int seat = 0; seat <= static_cast<int>(EPlayerColor::None); ++seat)
            k[Name(static_cast<EPlayerColor>(seat))] = "Menus/color_" + EnumName(static_cast<EPlayerColor>(seat));
        return k;
    }();
    return keys;
}

}  // namespace

// The prefix keeps the groups apart in the one flat set of library names, where a tag, a tile and
// a project may share a member name. None gives an empty string, which Sprite() turns into no
// sprite.
std::string Name(EResourceType resource)
{
    return resource == EResourceType::None ? std::string() : "res/" + EnumName(resource);
}
std::string Name(ETagType tag) { return tag == ETagType::None ? std::string() : "tag/" + EnumName(tag); }
// Two values have no icon: an invalid tile and a plain one.
std::string Name(EGridTileType tile)
{
    if (tile == EGridTileType::Invalid || tile == EGridTileType::Normal) return {};
    return "tile/" + EnumName(tile);
}
std::string Name(EGlobalParameter parameter)
{
    switch (parameter) {
    case EGlobalParameter::INVALID: return {};
    // The ocean parameter counts ocean tiles: it is the ocean tile.
    case EGlobalParameter::OceanLevel: return Name(EGridTileType::Ocean);
    default: return "param/" + EnumName(parameter);
    }
}
// A bonus is shown by the icon of what it gives, so a board bonus and the matching resource look
// the same.
std::string Name(EBonusType bonus)
{
    switch (bonus) {
    case EBonusType::None: return {};
    case EBonusType::Card: return Name(EResourceType::CardDraw);
    case EBonusType::Steel: return Name(EResourceType::Steel);
    case EBonusType::Titanium: return Name(EResourceType::Titanium);
    case EBonusType::Plant: return Name(EResourceType::Plant);
    case EBonusType::Heat: return Name(EResourceType::Heat);
    case EBonusType::Temperature: return Name(EGlobalParameter::TemperatureLevel);
    case EBonusType::WaterTile: return Name(EGridTileType::Ocean);
    case EBonusType::Cost: return "bonus/Cost";
    case EBonusType::VovavedavuroRate: return Name(EResourceType::VovavedavuroRate);
    }
    // Reached only by a value outside the listed cases; it is treated as no icon.
    return {};
}
// The flag matters for victory points alone: true picks the starburst with a hexagon, false the
// ordinary star. The other cases forward to the overload of the kind they belong to, so a rename
// there carries over here.
std::string Name(EAllResourceType resource, bool placementVictoryPoint)
{
    switch (resource) {
    case EAllResourceType::None: return {};
    case EAllResourceType::MegaCredit: return Name(EResourceType::MegaCredit);
    case EAllResourceType::Steel: return Name(EResourceType::Steel);
    case EAllResourceType::Titanium: return Name(EResourceType::Titanium);
    case EAllResourceType::Plant: return Name(EResourceType::Plant);
    case EAllResourceType::Energy: return Name(EResourceType::Energy);
    case EAllResourceType::Heat: return Name(EResourceType::Heat);
    case EAllResourceType::Microbe: return Name(EResourceType::Microbe);
    case EAllResourceType::Animal: return Name(EResourceType::Animal);
    case EAllResourceType::Fighter: return Name(EResourceType::Fighter);
    case EAllResourceType::Science: return Name(EResourceType::Science);
    case EAllResourceType::Card: return Name(EResourceType::CardDraw);
    case EAllResourceType::VictoryPoint:
        return placementVictoryPoint ? "vp/Placement" : Name(EResourceType::VictoryPoint);
    // The two enumerations name this one differently, so it has to be mapped by hand.
    case EAllResourceType::TerraformRating: return Name(EResourceType::VovavedavuroRate);
    case EAllResourceType::Temperature: return Name(EGlobalParameter::TemperatureLevel);
    case EAllResourceType::WaterTile: return Name(EGridTileType::Ocean);
    case EAllResourceType::Oxygen: return Name(EGlobalParameter::OxygenLevel);
    case EAllResourceType::DroviaScale: return Name(EGlobalParameter::DroviaScale);
    case EAllResourceType::Asteroid: return Name(EResourceType::Asteroid);
    case EAllResourceType::Floater: return Name(EResourceType::Floater);
    case EAllResourceType::Wild: return Name(EResourceType::Wild);
    }
    return {};
}
std::string Name(EStandardProject project)
{
    return project == EStandardProject::NONE ? std::string() : "sp/" + EnumName(project);
}
// Lower case and the "icons/" folder, unlike the names of resources, tags and tiles. Code that
// looks an icon up should call this and not join the string itself.
std::string Name(EMilestoneType milestone)
{
    return milestone == EMilestoneType::None ? std::string() : "icons/ms_" + Lower(EnumName(milestone));
}
std::string Name(EAwardType award)
{
    return award == EAwardType::None ? std::string() : "icons/award_" + Lower(EnumName(award));
}
// Zero and negative numbers mean no corporation and give an empty name; 3 gives
// "corporations/logo_03".
std::string Name(ECorporationType corporation)
{
    int n = static_cast<int>(corporation);
    return n <= 0 ? std::string() : "corporations/logo_" + TwoDigits(n);
}
// Any is no particular Hestrel and so has no picture here; HestrelIcon is the one registered for a
// Hestrel in general.
std::string Name(EHestrelType hestrel)
{
    return hestrel == EHestrelType::Any ? std::string() : "hestrels/" + Lower(EnumName(hestrel));
}
// Scores that count something already drawn return that icon. The rest get a "score/" name, and
// Designs() draws three of them, so a further member would need a row there.
std::string Name(EScoreType score)
{
    switch (score) {
    case EScoreType::VovavEdavuroScore: return Name(EResourceType::VovavedavuroRate);
    case EScoreType::CitiesScore: return Name(EGridTileType::City);
    case EScoreType::GreeneriesScore: return Name(EGridTileType::Greenery);
    case EScoreType::VictoryPoints: return Name(EResourceType::VictoryPoint);
    default: return "score/" + EnumName(score);
    }
}
std::string Name(ECardEra era) { return era == ECardEra::None ? std::string() : "icons/era_" + Lower(EnumName(era)); }
// There is no empty case: None is a seat name as well, and RegisterAll() draws a marker for it.
std::string Name(EPlayerColor seat) { return "seat/" + EnumName(seat); }

// A white figure means the same as its coloured icon, so the prefix of six characters is cut off:
// "white/tag/X" is looked up as "tag/X". Searching backwards from position 0 tests the start of
// the string only. An unknown name gives an empty string, on which the icon sheet falls back to
// the catalogue's meaning.
std::string MeaningKey(const std::string& name)
{
    const std::string plain = name.rfind("white/", 0) == 0 ? name.substr(6) : name;
    auto it = MeaningKeys().find(plain);
    return it == MeaningKeys().end() ? std::string() : it->second;
}

// An empty name stays empty. With the prefix added, "no icon" would turn into a name that Sprite()
// no longer recognises as empty.
std::string White(const std::string& name) { return name.empty() ? name : "white/" + name; }

std::string SpriteId(const std::string& name) { return engine::SvgLibrary::SpriteId(name); }

// Null for an empty name, which Show() accepts. Other names are not checked against the library
// here; use IsRegistered() for that.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name)
{
    if (name.empty()) return nullptr;
    return engine::Sprite::Make(SpriteId(name), {64.f, 64.f});
}

bool IsRegistered(const std::string& name) { return engine::SvgLibrary::Find(name) != nullptr; }
// The string belongs to the library and the pointer is null for a name not registered, so check it
// before use.
const std::string* Svg(const std::string& name) { return engine::SvgLibrary::Find(name); }

// Built once, and the reference stays good until the program ends. It holds names and meanings but
// no colours, so a new data set generation does not outdate it. White figures and corporation tabs
// are registered but not listed. The first entry must remain an icon that RegisterAll() registers,
// because that function probes it.
const std::vector<Entry>& Catalogue()
{
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> list;
        for (const auto& d : Designs()) list.push_back({d.Category, d.Name, d.Meaning});
        for (ECorporationType c : s_Corporations)
            list.push_back({"Corporations", Name(c), "ECorporationType." + EnumName(c)});
        // None is included, matching the seat loops in MeaningKeys() and RegisterAll(); the three
        // must cover the same range.
        for (int seat = 0; seat <= static_cast<int>(EPlayerColor::None); ++seat) {
            auto color = static_cast<EPlayerColor>(seat);
            list.push_back({"Seats", Name(color), "EPlayerColor." + EnumName(color)});
        }
        return list;
    }();
    return entries;
}

// Draws every design, corporation mark and seat marker in the colours of the current data set.
// Call it before showing icons and again after the data sets change; otherwise it returns early.
void RegisterAll()
{
    const ColorBank& bank = UIDataSets::Colors();
    // The generation alone is not enough: if the library no longer holds the first icon, the
    // pictures are drawn again even with unchanged data. Only that one icon is probed, as a sample
    // for the whole set.
    if (g_RegisteredGeneration == UIDataSets::Generation() && IsRegistered(Catalogue().front().Name)) return;
    const engine::Color glyph = bank.GetColor("Icon/Glyph");
    for (const auto& d : Designs()) {
        IconArt::Icon icon{d.Shape, bank.GetColor(d.ColorKey), d.Glyph, false};
        engine::SvgLibrary::Register(d.Name, IconArt::Compose(icon, glyph));
        // The white figure is the glyph without an outline, drawn in the shared glyph colour, so
        // it follows the "Icon/Glyph" key and is white only as long as that colour is.
        if (d.White)
            engine::SvgLibrary::Register(White(d.Name),
                                         IconArt::Compose({Silhouette::None, glyph, d.Glyph, false}, glyph));
    }
    std::vector<engine::Color> palette;
    // Reads the keys "Corporation/Mark0" to "Corporation/Mark7". Their order counts, since a
    // mark's colour is chosen from this list by the corporation's number.
    for (int i = 0; i < 8; ++i) palette.push_back(bank.GetColor("Corporation/Mark" + std::to_string(i)));
    for (ECorporationType c : s_Corporations) {
        std::string mark = IconArt::CorporationMark(static_cast<int>(c), palette, glyph);
        // The tab must be registered first, from the intact string; the next line moves the string
        // away.
        engine::SvgLibrary::Register(CorporationTab(c), mark);
        engine::SvgLibrary::Register(Name(c), std::move(mark));
    }
    for (int seat = 0; seat <= static_cast<int>(EPlayerColor::None); ++seat) {
        auto color = static_cast<EPlayerColor>(seat);
        const PlayerColorDefinition* def = bank.GetPlayerColorDefinition(color);
        // A seat without a colour definition is drawn in the muted text colour, so its name still
        // leads to a picture.
        engine::Color main = def ? def->MainColor : bank.GetColor("Text/Muted");
        engine::SvgLibrary::Register(Name(color), IconArt::SeatMarker(seat, main, bank.GetColor("Icon/Glyph")));
    }
    // Recorded last, so that if an exception breaks off the work above, the next call starts over.
    g_RegisteredGeneration = UIDataSets::Generation();
}

// Gives an image its sprite or, for a null one, makes it fully transparent. The same image can
// thus switch between an icon and nothing without being removed. A null image is ignored.
void Show(engine::Image* image, std::shared_ptr<engine::Sprite> sprite)
{
    if (!image) return;
    // The tint has to be chosen before the move below, which leaves the pointer null.
    image->color = sprite ? engine::Color::White() : engine::Color::Clear();
    image->sprite = std::move(sprite);
}

// Makes a square image at the parent's origin; callers place it again where they need it, as the
// icon sheet does. It does not register anything, so RegisterAll() comes first. An empty icon name
// still creates the object, only transparent, so the returned pointer can be given a picture later
// through Show().
engine::Image* Create(engine::Transform* parent, const std::string& objectName, const std::string& icon, float size)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(objectName, parent);
    engine::UiFactory::Place(rect, 0.f, 0.f, size, size);
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    Show(image, Sprite(icon));
    image->preserveAspect = true;
    // The icon is decoration and stays out of raycasts, so it does not take pointer input from the
    // control it sits on.
    image->raycastTarget = false;
    return image;
}

}  // namespace UI::Icons
