// The local user list: named users kept in the engine's preferences under "GameUsersList" as one JSON text
// ({"Users":[{"m_Id":1,"m_Name":"Ada"}],"AppCurrentUserId":1}), signed in and out in memory, the
// application's current user, and sign-in requests that the application answers with the user picked.
// Changes are written by Save only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/UserSystem.h"

namespace Orvo {

class PlayerPrefsUser final : public IUser {
public:
    PlayerPrefsUser(UserId id, std::string name) : m_Id(id.Value), m_Name(std::move(name)), m_UserId(id) {}
    UserId Id() const override { return m_UserId; }
    std::string OnlineID() const override { return std::to_string(m_Id); }
    bool IsSignedIn() const override { return m_IsSignedIn; }
    std::string GameDisplayName() const override { return m_Name; }
    void SetGameDisplayName(std::string name) { m_Name = std::move(name); }
    void SetIsSignedIn(bool signedIn) { m_IsSignedIn = signedIn; }
    // After reading: the id comes from the stored number.
    void Load() { m_UserId = UserId(m_Id); }

    std::int32_t m_Id = -1;
    std::string m_Name;

private:
    UserId m_UserId;
    bool m_IsSignedIn = false;
};

struct PlayerPrefsUserData {
    std::vector<PlayerPrefsUser> Users;
    std::int32_t AppCurrentUserId = -1;
    std::string PlayerPrefsKey;

    explicit PlayerPrefsUserData(std::string key) : PlayerPrefsKey(std::move(key)) { Load(); }
    void Reset();
    // Reads the stored text over a reset record. Text that cannot be read is kept aside under the key
    // followed by ".unreadable" (logged) and the record stays empty.
    void Load();
    void Save() const;
    std::string ToJson() const;
};

class PlayerPrefsUserSystem final : public IUserSystem {
public:
    static constexpr const char* DEFAULT_STORAGE_KEY = "GameUsersList";
    static inline const UserId INVALID_USERID{-1};

    engine::SyncEvent<std::uint64_t> OnUserSignInRequested;
    bool IsSignInRequested = false;
    std::uint64_t SignInControllerId = InvalidControllerValue;

    // The one instance, made and loaded on the first call; a later call with another key loads that list.
    static PlayerPrefsUserSystem* Load(const std::string& storageKey = {});
    // Forgets the instance (tests, a new profile folder).
    static void Unload();
    void Save();

    bool IsDefaultUserOnly() const override { return false; }
    bool IsUserOptional() const override { return false; }
    std::optional<std::string> DefaultUserNeededLocKey() const override { return std::nullopt; }
    std::vector<IUser*> Users() override;
    IUser* FindUserById(UserId id) override;
    IUser* GetAppCurrentUser() override { return FindUserById(m_appCurentUserId); }
    void SetAppCurrentUser(UserId id) override;
    bool RequestSignIn(std::uint64_t controllerId) override;
    bool RequestDefaultSignIn(std::uint64_t controllerId) override;

    void OnUserSelected(UserId userId, std::uint64_t controllerId);
    void AddUser(UserId id, const std::string& name);
    void RemoveUser(UserId id);
    void SignInUser(UserId id);
    void SignOutUser(UserId id);
    void SetUserName(UserId id, const std::string& name);
    void SetUserSignedIn(UserId id, bool signedIn);

    static UserId CreateUserId(std::int32_t value) { return UserId(value); }
    static std::int32_t GetValue(UserId id) { return id.Value; }

private:
    void LoadKey(const std::string& key);
    PlayerPrefsUser* Find(UserId id);

    std::unique_ptr<PlayerPrefsUserData> m_data;
    UserId m_appCurentUserId = INVALID_USERID;
    std::map<UserId, std::unique_ptr<PlayerPrefsUser>> m_users;
    static inline std::unique_ptr<PlayerPrefsUserSystem> s_instance;
};

}  // namespace Orvo
