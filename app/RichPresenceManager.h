// Rich presence: the short status line a platform shows beside a player's name. The manager keeps for every
// player the chosen presence key and the value of each parameter, marks what changed, and renders the
// localized line; its variants publish it. The local desktop variant renders the line and logs it when it
// changes; the null and store variants publish nothing.
#pragma once

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerHandle.h"
#include "app/RichPresenceParameters.h"
#include "foundation/ConsoleVariable.h"
#include "foundation/Singleton.h"

namespace Orvo {

// One parameter's value for a player: INT_MIN means never set.
struct RichPresenceParam {
    std::int32_t IntValue = INT_MIN;
    std::optional<std::string> LocKey;
    bool Changed = false;
    // The translation of the key, else the number, else none.
    std::optional<std::string> GetLocalized(const LocalizationTable* table) const;
    std::optional<std::string> GetRaw() const;
    void Reset() { *this = RichPresenceParam(); }
};

// One player's presence: its key (-1: none) and every parameter's value.
struct RichPresenceData {
    PlayerId Player;
    bool Started = false;
    std::int32_t Key = -1;
    bool Changed = false;
    std::vector<RichPresenceParam> Params;
    explicit RichPresenceData(std::int32_t player, std::size_t count) : Player(player), Params(count) {}
    bool CheckChangedParameter(int index)
    {
        const bool changed = Params[static_cast<std::size_t>(index)].Changed;
        Params[static_cast<std::size_t>(index)].Changed = false;
        return changed;
    }
};

class RichPresenceManager : public Singleton<RichPresenceManager> {
public:
    using PresenceParam = RichPresenceParam;
    using PresenceData = RichPresenceData;
    static const PresenceParam InvalidParam;

    class Preferences : public PreferencesContainer {
    public:
        static ConsoleVariable<bool> DebugEnabled;
    };

    std::shared_ptr<RichPresenceSettings> Settings;

    void StartPresence(std::int32_t player);
    void StopPresence(std::int32_t player);
    void SetPresence(std::int32_t player, std::int32_t key, bool force = false);
    void SetParameterValue(std::int32_t player, const std::string& name, std::int32_t value, bool force = false);
    std::int32_t GetParameterValueInt(std::int32_t player, const std::string& name);
    std::optional<std::string> GetParameterValueLocalized(std::int32_t player, const std::string& name,
                                                          const LocalizationTable* table = nullptr);

    // Renders the line of a player's data (empty without a key).
    std::string GetLocalized(PresenceData& data, const LocalizationTable* table = nullptr);
    // Whether the player's line must be published again; lists in indexes the key's parameters.
    bool CheckChanged(PresenceData& data, int& count, std::vector<int>& indexes);
    PresenceData& GetOrCreatePresenceData(std::int32_t player);
    const std::map<std::int32_t, PresenceData>& PlayerInfos() const { return m_PlayerInfos; }
    IRichPresenceParameter* GetParameter(const std::string& name);
    // Runs UpdatePresence for every player (Update does it every frame).
    void Tick();

protected:
    void Update() override { Tick(); }
    virtual PresenceData CreatePresenceData(std::int32_t player);
    virtual void UpdatePresence(PresenceData& data) = 0;
    virtual void OnStartPresence(PresenceData& data) = 0;
    virtual void OnStopPresence(PresenceData& data) = 0;
    PresenceParam GetParameterValue(PresenceData& data, const std::string& name);

private:
    void BuildTables();

    bool m_Built = false;
    std::map<std::string, int> m_ParameterMap;
    std::map<std::string, int> m_SourceParameterMap;
    std::vector<IRichPresenceParameter*> m_ParameterList;
    std::vector<std::optional<std::vector<int>>> m_DerivedParameterLists;
    std::vector<std::string> m_ParamLocCache;
    std::map<std::int32_t, PresenceData> m_PlayerInfos;
};

class RichPresenceManagerNull : public RichPresenceManager {
public:
    void UpdateDebugPresenceString(PresenceData&, const std::string&) {}

protected:
    void UpdatePresence(PresenceData&) override {}
    void OnStartPresence(PresenceData&) override {}
    void OnStopPresence(PresenceData&) override {}
};

class RichPresenceManagerGameCore : public RichPresenceManagerNull {};
class RichPresenceManagerGog : public RichPresenceManagerNull {};
class RichPresenceManagerPS4 : public RichPresenceManagerNull {};
class RichPresenceManagerSteam : public RichPresenceManagerNull {};
class RichPresenceManagerXBOX : public RichPresenceManagerNull {};

}  // namespace Orvo
