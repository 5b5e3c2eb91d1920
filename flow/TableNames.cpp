/*
 * Holds the name tables, each built on its first call and then shared by reference.
 */
#include "flow/TableNames.h"

namespace TableNames {

const Table<EBoardType>& Maps()
{
    // The order matters: a value may be given as a position, so 1 picks Tolvane and moving an
    // entry changes such arguments.
    static const Table<EBoardType> table{
        {"Oskarel", EBoardType::Oskarel}, {"Tolvane", EBoardType::Tolvane}, {"Vantis", EBoardType::Vantis}};
    return table;
}

const Table<EAILevel>& Levels()
{
    static const Table<EAILevel> table{
        {"Easy", EAILevel::Easy}, {"Medium", EAILevel::Medium}, {"Hard", EAILevel::Hard}};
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

}  // namespace TableNames
