/*
 * Keeps a map of live users in memory, filled from one JSON text in the preferences and written
 * back by Save. LoadKey creates the data record, whose constructor reads and checks the text, then
 * copies its entries into the map; Save rebuilds the record from the map. Interactive sign-in is a
 * two-step exchange: RequestSignIn opens a request and OnUserSelected closes it. The methods that
 * edit users return early when nothing would change and raise their event after the new state is
 * in place.
 */
#include "app/PlayerPrefsUserSystem.h"

#include <nlohmann/json.hpp>

#include "engine/core/PlayerPrefs.h"
#include "foundation/Log.h"

namespace Orvo {

void PlayerPrefsUserData::Reset()
{
    Users.clear();
    AppCurrentUserId = -1;
}

void PlayerPrefsUserData::Load()
{
    Reset();
    if (!engine::PlayerPrefs::HasKey(PlayerPrefsKey)) return;
    const std::string text = engine::PlayerPrefs::GetString(PlayerPrefsKey);
    // The false argument turns parse exceptions off: broken text gives a discarded value, which is
    // not an object and so takes the unreadable path below.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    bool readable = stored.is_object();
    // Entries are gathered in locals and moved into the members after every check has passed, so
    // one bad entry late in the list cannot leave a half-read record.
    std::vector<PlayerPrefsUser> users;
    std::int32_t current = -1;
    if (readable && stored.contains("Users")) {
        const auto& list = stored["Users"];
        readable = list.is_array();
        for (std::size_t i = 0; readable && i < list.size(); ++i) {
            const auto& u = list[i];
            // A missing field is accepted and a field of the wrong type rejects the whole list.
            // The types must be checked first because value() throws on a mismatch, for example
            // "m_Id":"1". An empty object becomes id -1 with no name, which LoadKey skips.
            readable = u.is_object() && (!u.contains("m_Id") || u["m_Id"].is_number_integer()) &&
                       (!u.contains("m_Name") || u["m_Name"].is_string());
            if (!readable) break;
            PlayerPrefsUser user(UserId(u.value("m_Id", -1)), u.value("m_Name", std::string()));
            users.push_back(std::move(user));
        }
    }
    if (readable && stored.contains("AppCurrentUserId")) {
        readable = stored["AppCurrentUserId"].is_number_integer();
        if (readable) current = stored["AppCurrentUserId"].get<std::int32_t>();
    }
    if (!readable) {
        Log::Error("Users: the stored list " + PlayerPrefsKey + " cannot be read; it is kept as " + PlayerPrefsKey +
                   ".unreadable and the list starts empty");
        // The raw text gets a key of its own because the next Save writes over PlayerPrefsKey.
        engine::PlayerPrefs::SetString(PlayerPrefsKey + ".unreadable", text);
        return;
    }
    Users = std::move(users);
    AppCurrentUserId = current;
    for (PlayerPrefsUser& user : Users) user.Load();
}

std::string PlayerPrefsUserData::ToJson() const
{
    // The ordered type writes keys as inserted; the plain json type would sort them and put
    // AppCurrentUserId before Users.
    nlohmann::ordered_json users = nlohmann::ordered_json::array();
    for (const PlayerPrefsUser& user : Users) {
        nlohmann::ordered_json u;
        u["m_Id"] = user.m_Id;
        u["m_Name"] = user.m_Name;
        users.push_back(std::move(u));
    }
    nlohmann::ordered_json record;
    record["Users"] = std::move(users);
    record["AppCurrentUserId"] = AppCurrentUserId;
    return record.dump();
}

void PlayerPrefsUserData::Save() const
{
    engine::PlayerPrefs::SetString(PlayerPrefsKey, ToJson());
    engine::PlayerPrefs::Save();
}

// The returned pointer stays owned by s_instance and is valid until Unload.
PlayerPrefsUserSystem* PlayerPrefsUserSystem::Load(const std::string& storageKey)
{
    if (!s_instance) s_instance.reset(new PlayerPrefsUserSystem());
    s_instance->LoadKey(storageKey);
    return s_instance.get();
}

void PlayerPrefsUserSystem::Unload() { s_instance.reset(); }

void PlayerPrefsUserSystem::LoadKey(const std::string& key)
{
    if (m_data) {
        // An empty key means the list already loaded, so Load() without an argument is a plain
        // accessor. A different key destroys the current users, along with changes not yet saved
        // and pointers handed out earlier.
        if (key.empty() || key == m_data->PlayerPrefsKey) return;
        m_data.reset();
        m_users.clear();
        m_appCurentUserId = INVALID_USERID;
    }
    m_data = std::make_unique<PlayerPrefsUserData>(key.empty() ? std::string(DEFAULT_STORAGE_KEY) : key);
    for (const PlayerPrefsUser& stored : m_data->Users) {
        // The first of two equal ids wins and negative ids are dropped: stored ids 1, -1, 1 give
        // one user.
        if (stored.Id().Value < 0 || m_users.count(stored.Id())) continue;
        m_users[stored.Id()] = std::make_unique<PlayerPrefsUser>(stored.Id(), stored.m_Name);
    }
    m_appCurentUserId = UserId(m_data->AppCurrentUserId);
    // The signed-in state is not stored, so after loading the current user alone is signed in,
    // without an event. An id that matches no user falls back to INVALID_USERID.
    if (PlayerPrefsUser* current = Find(m_appCurentUserId)) current->SetIsSignedIn(true);
    else m_appCurentUserId = INVALID_USERID;
}

void PlayerPrefsUserSystem::Save()
{
    if (!m_data) return;
    m_data->Users.clear();
    for (const auto& [id, user] : m_users) m_data->Users.push_back(*user);
    m_data->AppCurrentUserId = m_appCurentUserId.Value;
    m_data->Save();
}

PlayerPrefsUser* PlayerPrefsUserSystem::Find(UserId id)
{
    auto it = m_users.find(id);
    return it == m_users.end() ? nullptr : it->second.get();
}

std::vector<IUser*> PlayerPrefsUserSystem::Users()
{
    std::vector<IUser*> users;
    for (auto& [id, user] : m_users) users.push_back(user.get());
    return users;
}

IUser* PlayerPrefsUserSystem::FindUserById(UserId id) { return Find(id); }

void PlayerPrefsUserSystem::SetAppCurrentUser(UserId id)
{
    // An unknown id clears the current user: with user 1 current and no user 9, asking for 9 sets
    // INVALID_USERID and raises the event once.
    const UserId next = Find(id) ? id : INVALID_USERID;
    if (next == m_appCurentUserId) return;
    m_appCurentUserId = next;
    OnAppCurrentUserChanged.Raise();
}

bool PlayerPrefsUserSystem::RequestSignIn(std::uint64_t controllerId)
{
    // One request may be open at a time. The flag and the controller are set before the event, so
    // a listener may call OnUserSelected from inside its handler.
    if (IsSignInRequested) return false;
    SignInControllerId = controllerId;
    IsSignInRequested = true;
    OnUserSignInRequested.Raise(controllerId);
    return true;
}

void PlayerPrefsUserSystem::OnUserSelected(UserId userId, std::uint64_t)
{
    if (!IsSignInRequested) return;
    // The request is closed before any event goes out, so a handler can start the next one.
    IsSignInRequested = false;
    SignInControllerId = InvalidControllerValue;
    SignInResult result = SignInResult::SignedIn;
    if (userId == INVALID_USERID) {
        result = SignInResult::NoUserChosen;
    } else if (!Find(userId)) {
        result = SignInResult::UnknownUser;
        userId = INVALID_USERID;
    }
    // For a failed choice the id is INVALID_USERID here and this does nothing. A user already
    // signed in still completes as SignedIn, just without a second OnUserSignIn.
    SignInUser(userId);
    OnSignInComplete.Raise(static_cast<std::int32_t>(result), userId);
}

bool PlayerPrefsUserSystem::RequestDefaultSignIn(std::uint64_t)
{
    // Answers through the event before returning and signs nobody in; true is returned even when
    // the result is NoUserChosen.
    IUser* current = GetAppCurrentUser();
    if (current && current->IsSignedIn())
        OnSignInComplete.Raise(static_cast<std::int32_t>(SignInResult::SignedIn), current->Id());
    else OnSignInComplete.Raise(static_cast<std::int32_t>(SignInResult::NoUserChosen), INVALID_USERID);
    return true;
}

void PlayerPrefsUserSystem::AddUser(UserId id, const std::string& name)
{
    if (id == INVALID_USERID || Find(id)) return;
    m_users[id] = std::make_unique<PlayerPrefsUser>(id, name);
    OnUsersChanged.Raise(id, true);
}

void PlayerPrefsUserSystem::RemoveUser(UserId id)
{
    if (id == INVALID_USERID || !Find(id)) return;
    // The user stays in the map while the sign-out and current-user events run, so listeners can
    // still look it up. By the time OnUsersChanged is raised it is gone.
    SignOutUser(id);
    if (id == m_appCurentUserId) SetAppCurrentUser(INVALID_USERID);
    m_users.erase(id);
    OnUsersChanged.Raise(id, false);
}

void PlayerPrefsUserSystem::SignInUser(UserId id)
{
    PlayerPrefsUser* user = id == INVALID_USERID ? nullptr : Find(id);
    if (!user || user->IsSignedIn()) return;
    user->SetIsSignedIn(true);
    OnUserSignIn.Raise(id);
}

void PlayerPrefsUserSystem::SignOutUser(UserId id)
{
    PlayerPrefsUser* user = id == INVALID_USERID ? nullptr : Find(id);
    if (!user || !user->IsSignedIn()) return;
    user->SetIsSignedIn(false);
    OnUserSignOut.Raise(id);
}

void PlayerPrefsUserSystem::SetUserName(UserId id, const std::string& name)
{
    PlayerPrefsUser* user = id == INVALID_USERID ? nullptr : Find(id);
    if (!user || user->GameDisplayName() == name) return;
    user->SetGameDisplayName(name);
    OnDisplayInfoChanged.Raise(id);
}

void PlayerPrefsUserSystem::SetUserSignedIn(UserId id, bool signedIn)
{
    PlayerPrefsUser* user = id == INVALID_USERID ? nullptr : Find(id);
    if (!user || user->IsSignedIn() == signedIn) return;
    user->SetIsSignedIn(signedIn);
    if (signedIn) OnUserSignIn.Raise(id);
    else OnUserSignOut.Raise(id);
}

}  // namespace Orvo
