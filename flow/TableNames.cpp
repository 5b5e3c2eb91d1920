#include "flow/TableNames.h"

#include "flow/QV_GameInfo.h"
#include "saves/OnlineGameParameters.h"

namespace TableNames {

const Table<EBoardType>& Maps()
{
    static const Table<EBoardType> table{
        {"Oskarel", EBoardType::Oskarel}, {"Tolvane", EBoardType::Tolvane}, {"Vantis", EBoardType::Vantis}};
    return table;
}

const Table<EAILevel>& Levels()
{
    static const Table<EAILevel> table{{"Easy", EAILevel::Easy}, {"Medium", EAILevel::Medium}, {"Hard", EAILevel::Hard}};
    return table;
}

const Table<EGameVariant>& Variants()
{
    static const Table<EGameVariant> table{{"BaseGame", EGameVariant::BaseGame},
                                           {"CorporateEra", EGameVariant::CorporateEra},
                                           {"SoloMode", EGameVariant::SoloMode},
                                           {"Tutorial", EGameVariant::Tutorial}};
    return table;
}

void ApplySetup(QV_GameInfo& info, const TableSetup& setup)
{
    if (setup.Variant == EGameVariant::SoloMode || setup.Players == 1) {
        info.SetGameAsSoloModeGame();
    } else {
        info.SetGameVariant(setup.Variant);
    }
    Fennick::SaveModule::OnlineGameParameters parameters;
    parameters.BoardType = setup.Map;
    parameters.UseOndrelPhase = setup.Ondrel ? 1 : 0;
    parameters.UseDrovia = setup.Drovia ? 1 : 0;
    parameters.UseDroviaSolarPhase = setup.Drovia ? 1 : 0;
    parameters.UseHestrels = setup.Hestrel ? 1 : 0;
    parameters.IsDraftUsed = setup.Draft ? 1 : 0;
    if (setup.Drovia) parameters.SetActionCardsInUse(ECardDeckId::Drovia, 1);
    if (setup.Ondrel) parameters.SetActionCardsInUse(ECardDeckId::Ondrel, 1);
    if (setup.Hestrel) parameters.SetActionCardsInUse(ECardDeckId::Hestrels, 1);
    info.SetExtensionParameters(parameters);
}

}  // namespace TableNames
