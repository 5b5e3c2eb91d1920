// Milestone and award bookkeeping: the live record of claims and fundings, and the content lists that say
// which milestones and awards a game offers.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/BaseData.h"

// One claim or funding: the type and the player's local id. Never changed once stored.
template <typename T>
struct QV_AchievementSlot {
    T Type{};
    int PlayerID = 0;
};

// T is a flag enumeration (one bit per type, 0 for none).
template <typename T>
class QV_GameAchievementsData : public BaseData {
public:
    using Slot = std::optional<QV_AchievementSlot<T>>;

    QV_GameAchievementsData() : Achievements(3) {}
    explicit QV_GameAchievementsData(int aAchievementsAvailable)
        : AllowedAchievements(aAchievementsAvailable),
          Achievements(static_cast<std::size_t>(aAchievementsAvailable > 0 ? aAchievementsAvailable : 0))
    {}

    // How many may be claimed or funded in this game.
    int AllowedAchievements = 0;
    // Bit mask of the types claimed or funded so far.
    int PurchasedAchievements = 0;
    // Filled from the last slot towards the first: the first purchase sits in the last slot.
    std::vector<Slot> Achievements;

    int AvailableNumberOfAchievements() const
    {
        const int left = AllowedAchievements - std::popcount(static_cast<std::uint32_t>(PurchasedAchievements));
        return left > 0 ? left : 0;
    }

    // Does not test whether the type was already recorded; the claiming actions do.
    bool PurchaseAchievement(T aAchievement, int aPlayerID)
    {
        const int remaining = AllowedAchievements - std::popcount(static_cast<std::uint32_t>(PurchasedAchievements));
        if (remaining <= 0 || remaining > static_cast<int>(Achievements.size())) {
            return false;
        }
        PurchasedAchievements |= static_cast<int>(aAchievement);
        Achievements[static_cast<std::size_t>(remaining - 1)] = QV_AchievementSlot<T>{aAchievement, aPlayerID};
        return true;
    }

    bool IsAchievementPurchased(T aAchievementType) const
    {
        for (const Slot& slot : Achievements) {
            if (slot && slot->Type == aAchievementType) {
                return true;
            }
        }
        return false;
    }

    bool HasPlayerBoughtAllAchievements(int aPlayerID) const
    {
        if (AvailableNumberOfAchievements() > 0) {
            return false;
        }
        for (const Slot& slot : Achievements) {
            if (slot && slot->PlayerID != aPlayerID) {
                return false;
            }
        }
        return true;
    }

    const std::vector<Slot>& GetAchievements() const { return Achievements; }

    std::unique_ptr<BaseData> Copy() const override
    {
        auto copy = std::make_unique<QV_GameAchievementsData>();
        CopyAchievements(*this, *copy);
        return copy;
    }

    // aTarget must have at least as many slots as aSource; it is grown when it has fewer.
    static void CopyAchievements(const QV_GameAchievementsData& aSource, QV_GameAchievementsData& aTarget)
    {
        if (aTarget.Achievements.size() < aSource.Achievements.size()) {
            aTarget.Achievements.resize(aSource.Achievements.size());
        }
        for (std::size_t i = 0; i < aSource.Achievements.size(); ++i) {
            aTarget.Achievements[i] = aSource.Achievements[i];
        }
        aTarget.AllowedAchievements = aSource.AllowedAchievements;
        aTarget.PurchasedAchievements = aSource.PurchasedAchievements;
    }
};

// One milestone or award of the content list, with the expansion it needs (0, none, for no requirement).
template <typename ENUM_TYPE, typename EXTENSION_TYPE>
struct QV_AchievementRequirementData {
    ENUM_TYPE AchievementType{};
    EXTENSION_TYPE RequiredExtension{};

    // SERVICE is the action service: GetGameInfo()->IsExtensionUsed(expansion).
    template <typename SERVICE>
    bool IsExtensionRequirementFulFill(SERVICE* aService) const
    {
        if (static_cast<std::int32_t>(RequiredExtension) == 0) {
            return true;
        }
        return aService != nullptr && aService->GetGameInfo() != nullptr &&
               aService->GetGameInfo()->IsExtensionUsed(RequiredExtension);
    }
};

// The content list of all milestones or of all awards.
template <typename ENUM_TYPE, typename EXTENSION_TYPE>
class QV_AchievementDataSet {
public:
    std::vector<QV_AchievementRequirementData<ENUM_TYPE, EXTENSION_TYPE>> m_Achievements;

    // The words of the error are the same for milestones and awards.
    template <typename SERVICE>
    bool IsAchivementEnabled(SERVICE* aService, ENUM_TYPE aAchievementType) const
    {
        if (m_Achievements.empty()) {
            Orvo::Log::Error("There is no Milestone setup");
            return false;
        }
        for (const auto& entry : m_Achievements) {
            if (entry.AchievementType == aAchievementType) {
                return entry.IsExtensionRequirementFulFill(aService);
            }
        }
        Orvo::Log::Error(
            Orvo::Format("The {0} {1} is not found in the list", "aAchievementType", TypeName(aAchievementType)));
        return false;
    }

    bool DoesContainsAchievement(ENUM_TYPE aAchievementType) const
    {
        for (const auto& entry : m_Achievements) {
            if (entry.AchievementType == aAchievementType) {
                return true;
            }
        }
        return false;
    }

private:
    // A registered enumeration prints its member name; others their number.
    static std::string TypeName(ENUM_TYPE value)
    {
        if constexpr (requires { OrvoEnumTable(static_cast<ENUM_TYPE*>(nullptr)); }) {
            return Orvo::EnumInfo<ENUM_TYPE>::GetName(value);
        } else {
            return std::to_string(static_cast<std::int64_t>(value));
        }
    }
};

// The picture shown for one milestone or award. SPRITE is the interface's picture reference.
template <typename T, typename SPRITE = std::string>
struct QV_AchievementDataInfo_UI {
    T Value{};
    SPRITE Sprite{};
};
