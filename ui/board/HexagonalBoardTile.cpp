/*
 * Shows one cell of the board: its fill, bonus icons, location name and the figure of a placed
 * tile. Create builds the bare objects and Initialize must follow, as it reads the slot and fixes
 * the default colours that later looks fall back on. Placing, resetting, highlighting and
 * outlining write to the same m_Graphic, so the order of their steps decides which colour remains.
 * m_LookRevision goes up when a tile is set or reset or the bonuses are cleared, and the board
 * then describes the tooltip anew.
 */
#include "ui/board/HexagonalBoardTile.h"

#include <algorithm>

#include <optional>
#include <string>

#include "app/AudioInterface.h"
#include "app/InputManager.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/EnumInfo.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/PlacementBonusTile.h"
#include "ui/board/TileRandomizer.h"
#include "ui/board/TilesTooltipList.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/board/VisualTileController.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
// SetAsTileType leaves the fill of cells with a higher id alone: cell 61 takes the colour of a
// placed tile, cell 62 keeps its own.
constexpr int kLastPlanetTileId = 61;

// A reservation keeps the cell's bonus icons, takes the seat's colour rather than a tile material,
// and gets neither an owner marker nor a random variant.
bool IsReserved(EGridTileType type)
{
    return type == EGridTileType::ReservedForPlayer || type == EGridTileType::ReservedForOrdalune;
}

// Every object of a cell is on the board's layer and lets the cell's hexagon take the pointer.
void OnBoardLayer(engine::GameObject* object) { object->SetLayer(Fennick::InputModule::Layers::Board); }

// Anchors are fractions of the parent and the offsets are zero, so the child grows and shrinks
// with the cell on zoom. Values outside 0 to 1 reach past the parent, as the owner marker does;
// equal min and max give a point that the caller must size, as for the location plate.
engine::RectTransform* Fraction(engine::Transform* parent, const std::string& name, engine::Vector2 min,
                                engine::Vector2 max)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
    OnBoardLayer(rect->GetGameObject());
    return rect;
}

QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }
}  // namespace

// Anchored to the parent's top left corner, as HexagonalBoard::LayoutTiles positions cells from
// there and sets their size too.
HexagonalBoardTile* HexagonalBoardTile::Create(engine::Transform* parent, int boardTileId)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect("HexTile", parent);
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetPivot({0.5f, 0.5f});
    OnBoardLayer(rect->GetGameObject());
    auto* tile = rect->GetGameObject()->AddComponent<HexagonalBoardTile>();
    tile->m_BoardTileID = boardTileId;
    tile->m_Graphic = rect->GetGameObject()->AddComponent<HexTileGraphic>();
    tile->m_Graphic->EdgeColor = UIDataSets::Color("Board/LandEdge");
    tile->m_Graphic->GlowColor = UIDataSets::Color("Board/Highlight");
    tile->m_Graphic->DimColor = UIDataSets::Color("Board/Dim");
    tile->m_BonusContainer = Fraction(rect, "Bonuses", {0.f, 0.f}, {1.f, 1.f});
    tile->m_VisualTilePlacement = Fraction(rect, "VisualTilePlacement", {0.f, 0.f}, {1.f, 1.f});
    return tile;
}

// The clearing calls come first so that a second call does not stack names and icons. ResetTile
// comes last because it paints from the default type and colours set just before it.
void HexagonalBoardTile::Initialize(const HexVector3& position, const QV_GridSlotTileData& slot)
{
    m_Position = position;
    m_BoardTileID = slot.Infos->TileID;
    GetGameObject()->SetName("HexTile [" + std::to_string(static_cast<int>(position.x)) + "," +
                             std::to_string(static_cast<int>(position.y)) + "," +
                             std::to_string(static_cast<int>(position.z)) + "] - ID - " +
                             std::to_string(m_BoardTileID));
    if (!m_Graphic)
        engine::Debug::LogError("No mesh renderer was found in this tile (" + GetGameObject()->GetName() +
                                ") children !");
    ClearLocationName();
    ClearToolTipTrigger();
    InitializeLocationName(slot.Infos->LocationName);
    ClearPlacementBonuses();
    InitializePlacementBonuses(slot.Infos->Bonuses, -slot.Infos->CostValue);
    DefaultMaterialType = slot.Infos->TileType;
    // Same choice as SetMaterialByGridTileType makes for a default look. The two must agree:
    // UnhighlightTile restores the colours kept here, while ResetTile asks for the material again.
    const TileMaterial material =
        DefaultMaterialType == EGridTileType::Ocean
            ? GridTileEffectDataSet::Instance().DefaultOceanMat
            : GridTileEffectDataSet::Instance().GetTileEffectFor(DefaultMaterialType, true).Material;
    m_MatColor1 = material.Color1;
    m_MatColor2 = material.Color2;
    m_DefaultAlpha = material.Alpha;
    ResetTile();
}

void HexagonalBoardTile::InitializeLocationName(EGridTileLocationName location)
{
    m_currentTileType = DefaultMaterialType;
    m_GridLocationName = location;
    if (location == EGridTileLocationName::None) return;
    // The name lies on a dark plate of its own width: the planet behind it runs from pale to deep. It stands in
    // the middle of its cell's rows until the board places it (PlaceLocationName).
    engine::RectTransform* plate = Fraction(GetTransform(), "LocationPlate", {0.5f, 0.5f}, {0.5f, 0.5f});
    engine::Image* plateFace = plate->GetGameObject()->AddComponent<engine::Image>();
    plateFace->color = UIDataSets::Color("Board/LocationPlate");
    plateFace->shape = engine::Image::Shape::RoundedRectangle;
    plateFace->cornerRadius = 4.f;
    plateFace->raycastTarget = false;
    engine::RectTransform* box = Fraction(plate, "LocationName", {0.f, 0.f}, {1.f, 1.f});
    m_LocationText = box->GetGameObject()->AddComponent<engine::Text>();
    m_LocationText->SetText(LocalizationInterface::GetLocalizedText(
        "Board/loc_" + std::string(Orvo::EnumInfo<EGridTileLocationName>::GetName(location))));
    m_LocationText->fontSize = 13;
    m_LocationText->fontStyle = engine::Text::FontStyle::Bold;
    m_LocationText->alignment = engine::TextAnchor::MiddleCenter;
    m_LocationText->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    m_LocationText->color = UIDataSets::Color("Board/LocationText");
    m_LocationText->raycastTarget = false;
    plate->SetSizeDelta({m_LocationText->GetPreferredWidth() + 8.f, m_LocationText->GetPreferredHeight() + 2.f});
    // The location's own tooltip panels, from the list on the cells' parent.
    engine::Transform* parent = GetTransform()->GetParent();
    auto* list = parent ? parent->GetGameObject()->GetComponent<TilesTooltipList>() : nullptr;
    // The enum's value is the index into the list. A place without an entry or panel is logged and
    // keeps empty panels; its name still shows.
    const std::size_t index = static_cast<std::size_t>(location);
    if (list && index < list->LocationsTooltips.size() && list->LocationsTooltips[index].TooltipPanel) {
        m_LocationTooltipPanel = list->LocationsTooltips[index].TooltipPanel;
        m_LocationTooltipPanelPc = list->LocationsTooltips[index].TooltipPanelPc;
    } else {
        engine::Debug::LogError(list ? "LocationsTooltips is Missing" : "TilesTooltipList is Missing");
    }
}

void HexagonalBoardTile::PlaceLocationName(int side)
{
    if (!m_LocationText) return;
    auto* plate = dynamic_cast<engine::RectTransform*>(m_LocationText->GetTransform()->GetParent());
    if (!plate) return;
    // Fetched afresh rather than read from the label, whose spaces an earlier call with side 0 may
    // have turned into line breaks.
    const std::string name = LocalizationInterface::GetLocalizedText(
        "Board/loc_" + std::string(Orvo::EnumInfo<EGridTileLocationName>::GetName(m_GridLocationName)));
    std::string shown = name;
    if (side == 0) std::replace(shown.begin(), shown.end(), ' ', '\n');
    m_LocationText->SetText(shown);
    // Beside the cell its plate's near edge meets the cell's; the name stays on the cell's middle line, where no
    // other row's cell reaches.
    const float x = side < 0 ? 0.f : side > 0 ? 1.f : 0.5f;
    plate->SetAnchors({x, 0.5f}, {x, 0.5f});
    // The pivot mirrors the anchor: for side -1 the plate's right edge hangs on the cell's left
    // edge, moved 2 units outwards, so a longer name grows away from the cell.
    plate->SetPivot({side < 0 ? 1.f : side > 0 ? 0.f : 0.5f, 0.5f});
    plate->SetAnchoredPosition({side < 0 ? -2.f : side > 0 ? 2.f : 0.f, 0.f});
    plate->SetSizeDelta({m_LocationText->GetPreferredWidth() + 8.f, m_LocationText->GetPreferredHeight() + 2.f});
}

// Three bonuses still fit; with four or more an error is logged and none is shown.
void HexagonalBoardTile::InitializePlacementBonuses(const std::vector<EBonusType>& bonuses, int costValue)
{
    const std::size_t count = bonuses.size();
    if (count > 3) {
        engine::Debug::LogError("[HexagonalBoardTile] - The number of placement bonuses is " + std::to_string(count) +
                                ". There should be less than 3 bonuses per tile.");
        return;
    }
    // The solo, duo and trio anchors, as fractions of the cell.
    static const engine::Vector2 solo[] = {{0.3f, 0.3f}, {0.7f, 0.7f}};
    static const engine::Vector2 duo[] = {{0.13f, 0.33f}, {0.49f, 0.67f}, {0.51f, 0.33f}, {0.87f, 0.67f}};
    static const engine::Vector2 trio[] = {{0.12f, 0.42f}, {0.44f, 0.74f}, {0.56f, 0.42f},
                                           {0.88f, 0.74f}, {0.34f, 0.12f}, {0.66f, 0.44f}};
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Vector2* anchors = count == 1 ? solo : count == 2 ? duo : trio;
        // Two corners per bonus: with three bonuses the last one, i = 2, takes trio[4] and
        // trio[5], which is the box from (0.34, 0.12) to (0.66, 0.44), centred below the other
        // two. Each icon receives the whole cost, not a share.
        CreatePlacementBonus(bonuses[i], costValue, anchors[i * 2], anchors[i * 2 + 1]);
    }
}

void HexagonalBoardTile::CreatePlacementBonus(EBonusType bonus, int costValue, engine::Vector2 anchorMin,
                                              engine::Vector2 anchorMax)
{
    if (bonus == EBonusType::WaterTile) SetMaterialByGridTileType(EGridTileType::Flooding, false);
    engine::RectTransform* anchor = Fraction(m_BonusContainer, "PlacementBonusAnchor", anchorMin, anchorMax);
    PlacementBonusTile* icon = PlacementBonusTile::Create(anchor);
    OnBoardLayer(icon->GetGameObject());
    OnBoardLayer(icon->m_TextCost->GetGameObject());
    icon->Initialize(bonus, costValue);
    m_PlacementBonusTiles.push_back(icon);
}

// Destroys the icon's parent, because CreatePlacementBonus gives each icon an anchor object of its
// own that would stay behind otherwise.
void HexagonalBoardTile::ClearPlacementBonuses()
{
    for (auto it = m_PlacementBonusTiles.rbegin(); it != m_PlacementBonusTiles.rend(); ++it)
        if (*it) engine::Object::Destroy((*it)->GetTransform()->GetParent()->GetGameObject());
    m_PlacementBonusTiles.clear();
    ++m_LookRevision;
}

// The parent is the plate, which goes together with the text on it. The tooltip panels are emptied
// too, so a cell that loses its location does not keep the old ones.
void HexagonalBoardTile::ClearLocationName()
{
    if (m_LocationText) engine::Object::Destroy(m_LocationText->GetGameObject()->GetParent());
    m_LocationText = nullptr;
    m_LocationTooltipPanel = {};
    m_LocationTooltipPanelPc = {};
}

void HexagonalBoardTile::ClearToolTipTrigger() { ShowsBonusPreview = false; }

// Puts a placed or reserved tile on the cell. The owner's colour must follow the material, which
// also writes the ring colour, and the spawn must follow both, since for a reserved tile it
// repaints the cell in the seat's colour.
void HexagonalBoardTile::SetAsTileType(EGridTileType type, engine::Color ownerColor, int playerId)
{
    ShowsBonusPreview = false;
    if (!IsReserved(type) && m_BoardTileID <= kLastPlanetTileId) SetMaterialByGridTileType(type, false);
    SetMaterialPlayerColor(ownerColor);
    const engine::Color c = ownerColor;
    // A colour with its four channels at practically zero (a length below 0.00001) hides the fill.
    // Opaque black is not caught, as its alpha of 1 counts in the sum.
    if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f) m_Graphic->Alpha = 0.f;
    SpawnGridTilePrefab(type, playerId);
    if (!IsReserved(type)) ClearPlacementBonuses();
    m_currentTileType = type;
    m_currentPlayerId = playerId;
    ++m_LookRevision;
}

// Ocean has no owner, so the id becomes -1. ShowPlacedTiles checks for this type and a spawned
// object before it calls again.
void HexagonalBoardTile::SetAsOceanTile()
{
    SetMaterialByGridTileType(EGridTileType::Ocean, false);
    SpawnGridTilePrefab(EGridTileType::Ocean, -1);
    ClearPlacementBonuses();
    m_currentTileType = EGridTileType::Ocean;
    m_currentPlayerId = -1;
    ++m_LookRevision;
}

// Changes the fill and the ground tint alone. The type stays and no object is spawned, so
// ShowPlacedTiles does not take the cell for a placed tile and leaves the ice in place.
void HexagonalBoardTile::SetupIce() { SetMaterialByGridTileType(EGridTileType::Flooding, false); }

// UnhighlightTile runs after type, owner and object are cleared: with a reservation still recorded
// it would paint the seat's colour back.
void HexagonalBoardTile::ResetTile()
{
    ResetMaterial();
    SetMaterialPlayerColor(engine::Color::White());
    RemoveSpawnedObject();
    m_currentTileType = DefaultMaterialType;
    m_currentPlayerId = -1;
    UnhighlightTile();
    ++m_LookRevision;
}

// Writes the material's own second colour over the owner's ring, so a caller that wants the owner
// shown calls SetMaterialPlayerColor afterwards. The tint on the ground is applied for placed
// looks and not for the default one.
void HexagonalBoardTile::SetMaterialByGridTileType(EGridTileType type, bool isDefault)
{
    m_Material = type == EGridTileType::Ocean && isDefault
                     ? GridTileEffectDataSet::Instance().DefaultOceanMat
                     : GridTileEffectDataSet::Instance().GetTileEffectFor(type, isDefault).Material;
    m_Graphic->Color1 = m_Material.Color1;
    m_Graphic->Color2 = m_Material.Color2;
    if (!isDefault && m_VisualTileController)
        m_VisualTileController->ApplyTileTypeOnBoardMesh(HexagonalBoard::BoardPointOf(m_Position), type);
    // A placed tile covers the planet; an empty cell lets it show through.
    m_Graphic->Alpha = isDefault ? m_Material.Alpha : 1.f;
}

void HexagonalBoardTile::ResetMaterial() { SetMaterialByGridTileType(DefaultMaterialType, true); }

// Remembered in m_OwnerColor, because a highlight overwrites the ring and UnhighlightTile needs it
// back.
void HexagonalBoardTile::SetMaterialPlayerColor(engine::Color color)
{
    m_OwnerColor = color;
    m_Graphic->Color2 = color;
}

// Touches the graphic and none of the kept colours, which is what lets a highlight be undone.
void HexagonalBoardTile::SetMaterialColor(engine::Color first, engine::Color second, float alpha, float highlight)
{
    m_Graphic->Color1 = first;
    m_Graphic->Color2 = second;
    m_Graphic->Alpha = alpha;
    m_Graphic->Highlight = highlight;
}

void HexagonalBoardTile::SpawnGridTilePrefab(EGridTileType type, int playerId)
{
    const GridTileEffect& effect = GridTileEffectDataSet::Instance().GetTileEffectFor(type);
    // A type without a figure ends here: no marker, no sound and no seat colour follow.
    if (effect.Prefab.empty()) return;
    RemoveSpawnedObject();
    m_GridTileObject =
        Fraction(m_VisualTilePlacement, "Tile_" + std::string(Orvo::EnumInfo<EGridTileType>::GetName(type)),
                 {0.2f, 0.22f}, {0.8f, 0.78f})
            ->GetGameObject();
    // A greenery's ground: shrubs scattered around its tree, turned differently on every greenery.
    engine::RectTransform* ground = nullptr;
    if (type == EGridTileType::Greenery) {
        // The tile's box covers 0.2 to 0.8 of the cell's width; widened by 0.2 of itself on both
        // sides, the ground spans 0.2 - 0.12 = 0.08 to 0.92, still inside the cell's rectangle.
        ground = Fraction(m_GridTileObject->GetTransform(), "Ground", {-0.2f, -0.2f}, {1.2f, 1.2f});
        const engine::Vector2 spots[] = {{0.16f, 0.3f}, {0.8f, 0.22f}, {0.62f, 0.86f}};
        for (const engine::Vector2 spot : spots) {
            auto* shrub = Fraction(ground, "Shrub", {spot.x - 0.08f, spot.y - 0.08f}, {spot.x + 0.08f, spot.y + 0.08f})
                              ->GetGameObject()
                              ->AddComponent<engine::Image>();
            shrub->shape = engine::Image::Shape::Circle;
            shrub->color = UIDataSets::Color("Board/GreeneryGround");
            shrub->raycastTarget = false;
        }
    }
    // The figure is a child of its own, so that it stays upright and the owner's marker stays in its corner.
    engine::RectTransform* figureRect = Fraction(m_GridTileObject->GetTransform(), "Figure", {0.f, 0.f}, {1.f, 1.f});
    auto* figure = figureRect->GetGameObject()->AddComponent<engine::Image>();
    figure->sprite = Icons::Sprite(Icons::White(effect.Prefab));
    figure->preserveAspect = true;
    figure->raycastTarget = false;
    QV_Game* running = RunningGame();
    const QV_GameBoardData* rules =
        running && running->GetGameData() ? running->GetGameData()->BoardData.get() : nullptr;
    if (type != EGridTileType::Ocean && !IsReserved(type)) {
        auto* randomizer = m_GridTileObject->AddComponent<TileRandomizer>();
        if (ground) randomizer->GameObjectRotator = ground;
        m_TileVarianceID = randomizer->RandomizeTile(m_BoardTileID, type, rules, [](int id) {
            HexagonalBoard* board = HexagonalBoard::Current();
            auto it = board ? board->Grid().find(id) : std::map<int, HexagonalBoardTile*>::iterator{};
            return board && it != board->Grid().end() && it->second ? it->second->TileVarianceID() : 0;
        });
        const engine::Vector2 offset = TileRandomizer::VariantOffset(m_TileVarianceID);
        auto* rect = dynamic_cast<engine::RectTransform*>(m_GridTileObject->GetTransform());
        // Both anchors move by the same offset, so the box keeps its size: 0.05 to the right gives
        // 0.25 to 0.85. Marker, ground and figure are its children and move along.
        rect->SetAnchors({0.2f + offset.x, 0.22f + offset.y}, {0.8f + offset.x, 0.78f + offset.y});
    }
    // Neutral tiles carry -1 and get no marker; a player without a seat colour gets none either.
    if (playerId >= 0 && !IsReserved(type)) {
        const EPlayerColor seat = [&] {
            const QV_PlayerBoardData* board =
                running && running->GetGameData() ? running->GetGameData()->GetPlayerBoardData(playerId) : nullptr;
            return board ? board->PlayerColor : EPlayerColor::None;
        }();
        if (seat != EPlayerColor::None) {
            engine::RectTransform* mark =
                Fraction(m_GridTileObject->GetTransform(), "OwnerMarker", {0.6f, -0.14f}, {1.06f, 0.32f});
            auto* backing = mark->GetGameObject()->AddComponent<engine::Image>();
            backing->shape = engine::Image::Shape::Circle;
            backing->color = UIDataSets::Color("Board/MarkerBacking");
            backing->outlineColor = UIDataSets::Color("Text/Primary");
            backing->outlineWidth = 1.f;
            backing->raycastTarget = false;
            engine::RectTransform* inner = Fraction(mark, "Marker", {0.16f, 0.16f}, {0.84f, 0.84f});
            auto* marker = inner->GetGameObject()->AddComponent<engine::Image>();
            marker->sprite = Icons::Sprite(Icons::Name(seat));
            marker->preserveAspect = true;
            marker->raycastTarget = false;
        }
    }
    // While a game reloads, its placed tiles are set again one after another, and without this
    // test they would sound.
    if (running && running->GetGameFlow() && !running->GetGameFlow()->IsReloadingGame() &&
        running->GetGameFlow()->IsStarted())
        PlayTilePlacementSound(type, m_GridLocationName);
    // A reservation is shown by the cell itself in the seat's main colour, fully opaque.
    // UnhighlightTile repeats this, as its default colours would wipe it.
    if (playerId != -1 && IsReserved(type)) {
        const engine::Color main = GetHighlightTileColor(playerId, false);
        SetMaterialColor(main, main, 1.f, 0.f);
    }
    // The figure alone is turned, so the owner marker keeps its corner. With no ocean beside it
    // the dam stays unturned.
    if (type == EGridTileType::GreatDam && rules)
        if (const std::optional<float> turn = GreatDamTurn(*rules, m_Position)) figureRect->SetLocalRotation(*turn);
}

std::optional<float> HexagonalBoardTile::GreatDamTurn(const QV_GameBoardData& board, const HexVector3& position)
{
    // The dam holds back the first ocean among its six neighbours, in the grid's neighbour order.
    if (!board.GridData) return std::nullopt;
    const auto& directions = board.GridData->Directions;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const QV_GridSlotTileData* slot = board.GridData->ElementAtGridPosition(position + directions[i]);
        const QV_GridTileData* placed = slot ? slot->PlacedTile() : nullptr;
        // Directions are 60 degrees apart, starting at 120: the first neighbour gives 120, the
        // third 2 * 60 + 120 = 240, the sixth 420, which is the same as 60.
        if (placed && placed->TileType == EGridTileType::Ocean) return static_cast<float>(i) * 60.f + 120.f;
    }
    return std::nullopt;
}

void HexagonalBoardTile::RemoveSpawnedObject()
{
    if (m_GridTileObject) engine::Object::Destroy(m_GridTileObject);
    m_GridTileObject = nullptr;
}

std::string HexagonalBoardTile::TilePlacementSoundId(EGridTileType type, EGridTileLocationName location)
{
    switch (type) {
    case EGridTileType::Ocean: return "SFX_TILE_OCEANPLACEMENT";
    case EGridTileType::City:
        if (location == EGridTileLocationName::FerrathSpaceHaven) return "SFX_TILE_FERRATH";
        if (location == EGridTileLocationName::TavorenHestrel) return "SFX_TILE_TAVOREN";
        return "SFX_TILE_CITYPLACEMENT";
    case EGridTileType::Greenery: return "SFX_TILE_GREENERYPLACEMENT";
    case EGridTileType::Capital: return "SFX_TILE_CAPITAL";
    case EGridTileType::NaturalPreserve: return "SFX_TILE_NATURAL";
    case EGridTileType::MiningArea: return "SFX_TILE_MINING";
    case EGridTileType::CommercialDistrict: return "SFX_TILE_COMMERCIAL";
    case EGridTileType::NuclearZone: return "SFX_TILE_NUCLEAR";
    case EGridTileType::IndustrialCenter: return "SFX_TILE_INDUSTRIAL";
    case EGridTileType::EcologicalZone: return "SFX_TILE_ECO";
    case EGridTileType::LavaFlows: return "SFX_TILE_VOLCANO";
    case EGridTileType::BoreholeArea: return "SFX_TILE_BOREHOLE";
    case EGridTileType::RestrictedArea: return "SFX_TILE_RESTRICTED";
    case EGridTileType::Flooding: return "SFX_TILE_ICEMELTING";
    case EGridTileType::ReservedForPlayer:
    case EGridTileType::ReservedForOrdalune: return "SFX_TILE_RESERVED";
    default: return "";
    }
}

void HexagonalBoardTile::PlayTilePlacementSound(EGridTileType type, EGridTileLocationName location)
{
    const std::string id = TilePlacementSoundId(type, location);
    if (!id.empty()) AudioInterface::PlaySound(id, 1.f, 0.f, 0.f);
}

engine::Color HexagonalBoardTile::GetHighlightTileColor(int playerLocalId, bool highlight)
{
    QV_Game* game = RunningGame();
    const QV_PlayerBoardData* board =
        game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(playerLocalId) : nullptr;
    const PlayerColorDefinition* seat =
        UIDataSets::Colors().GetPlayerColorDefinition(board ? board->PlayerColor : EPlayerColor::None);
    if (!seat) return engine::Color::White();
    return highlight ? seat->HighlightColor : seat->MainColor;
}

void HexagonalBoardTile::HighlightTile() { HighlightTile(m_MatColor1, m_MatColor2); }

void HexagonalBoardTile::HighlightTile(engine::Color first, engine::Color second)
{
    // The highlight is the cell's look from now on: an outline's kept look would undo it.
    if (auto* trigger = GetGameObject()->GetComponent<TooltipTrigger>()) trigger->ResetMaterialSaved();
    m_Graphic->Outline = false;
    SetMaterialColor(first, second, 1.f, 0.f);
    m_Graphic->Glow = true;
    m_Graphic->Dimmed = false;
    m_IsHighlighted = true;
}

// The colours are reset only if the cell was highlighted: UnhighlightAllTiles visits the whole
// grid, and placed tiles that had no highlight must keep their fill.
void HexagonalBoardTile::UnhighlightTile()
{
    if (auto* trigger = GetGameObject()->GetComponent<TooltipTrigger>()) trigger->ClearTileOutline();
    m_Graphic->Outline = false;
    if (m_IsHighlighted) SetMaterialColor(m_MatColor1, m_OwnerColor, m_DefaultAlpha, 0.f);
    m_Graphic->Glow = false;
    ShowsBonusPreview = false;
    m_IsHighlighted = false;
    if (m_currentPlayerId > 0 && m_GridTileObject && IsReserved(m_currentTileType)) {
        const engine::Color main = GetHighlightTileColor(m_currentPlayerId, false);
        SetMaterialColor(main, main, 1.f, 0.f);
    }
}

// Call it before SetOutline(true), which raises the opacity; saved afterwards, the copy would hold
// 1 instead of the cell's own value. Glow, dimming and Highlight are not part of the copy.
void HexagonalBoardTile::SaveMaterial()
{
    m_SavedLook = Look{m_Graphic->Color1, m_Graphic->Color2, m_Graphic->Alpha, m_Graphic->Outline};
}

// Switching the outline off does not bring the old opacity back; RestoreMaterial does.
void HexagonalBoardTile::SetOutline(bool opaqueWhite)
{
    m_Graphic->Outline = opaqueWhite;
    if (opaqueWhite) m_Graphic->Alpha = 1.f;
}

// Uses the copy up: a second call, or one without a save, changes nothing.
void HexagonalBoardTile::RestoreMaterial()
{
    if (!m_SavedLook) return;
    m_Graphic->Color1 = m_SavedLook->Color1;
    m_Graphic->Color2 = m_SavedLook->Color2;
    m_Graphic->Alpha = m_SavedLook->Alpha;
    m_Graphic->Outline = m_SavedLook->Outline;
    m_SavedLook.reset();
}

bool HexagonalBoardTile::IsOutlined() const { return m_Graphic->Outline; }

// A highlighted cell refuses the veil, so the board can pass one flag to the whole grid. The
// refusal is decided at the call, so dimming must be set again after a highlight changes, as
// UpdateDimming does.
void HexagonalBoardTile::SetDimmed(bool dimmed) { m_Graphic->Dimmed = dimmed && !m_IsHighlighted; }

}  // namespace UI
