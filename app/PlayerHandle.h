// A player: one local seat on a platform, with its controller and (where the platform has accounts) a
// signed-in user. PlayerId names it, ControllerId names a controller, and the handles answer for it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/UserSystem.h"

namespace Orvo {

struct PlayerId {
    std::int32_t Value = 0;
    explicit PlayerId(std::int32_t value) : Value(value) {}
    friend bool operator==(const PlayerId& a, const PlayerId& b) { return a.Value == b.Value; }
    std::string ToString() const { return "[PlayerId: Value=" + std::to_string(Value) + "]"; }
};
// A player id that may be absent: two absent ids are equal, an absent one equals no present one.
using OptionalPlayerId = std::optional<PlayerId>;

struct ControllerId {
    std::uint64_t Value = InvalidControllerValue;
    ControllerId() = default;
    ControllerId(std::uint64_t value) : Value(value) {}  // NOLINT: built from the number
    static const ControllerId Invalid;
    friend bool operator==(ControllerId a, ControllerId b) { return a.Value == b.Value; }
    std::string ToString() const { return "[ControllerId: " + std::to_string(Value) + "]"; }
};
inline const ControllerId ControllerId::Invalid{InvalidControllerValue};

class PlayerHandle;

class BasePlayerHandle {
public:
    enum class UserPrivileges : std::int32_t {
        None = 0,
        CanUseOnlineFeature = 1,
        HasOnlineMembership = 2,
        ChatRestriction = 4,
        UGCRestriction = 8
    };
    enum class UserAccountErrorType : std::int32_t {
        None = 0,
        RequireSystemUpdate = 1,
        RequirePatch = 2,
        AccountTypeFailure = 4,
        AgeRestriction = 8,
        UserNotFound = 16,
        UserNotLoggedIn = 32,
        ChatRestriction = 64,
        UGCRestriction = 128,
        OnlinePlayRestricted = 256,
        GenericFailure = 512,
    };

    explicit BasePlayerHandle(OptionalPlayerId ident) : m_Ident(ident) {}
    virtual ~BasePlayerHandle() = default;

    const OptionalPlayerId& Ident() const { return m_Ident; }
    const std::string& Nickname() const { return m_nickName; }
    std::function<void(PlayerHandle*)> UserDisconnecting, UserDisconnected;
    std::function<void(UserId, ControllerId)> SignInComplete;

    virtual std::string GetOnlineId() = 0;
    virtual void SetEnabled(bool value, const void* owner) = 0;
    virtual void Init() = 0;
    virtual void CheckUserPrivileges(std::function<void(UserAccountErrorType)> userPrivilegeCallback,
                                     UserPrivileges privilegesToCheck) = 0;
    virtual bool TryOpenDefaultUser() = 0;
    virtual void SetAsDefaultUser() = 0;
    virtual void ConnectUser(UserId userId, ControllerId controllerId) = 0;
    virtual void DisconnectUser() = 0;
    virtual void ShowSignInUI(ControllerId controllerId) = 0;
    virtual bool IsOpen() = 0;
    virtual bool IsSignedIn(UserId id) = 0;
    virtual UserId GetUserForController(ControllerId id) = 0;

    // How the player manager ticks a handle.
    struct FriendProxy {
        static void Update(BasePlayerHandle& handle, float deltaTime) { handle.Update(deltaTime); }
    };

protected:
    virtual void Update(float deltaTime) = 0;
    std::string m_nickName;

private:
    OptionalPlayerId m_Ident;
};

// The platform handle: answers "nobody" where it can, and needs a platform binding for the rest.
class PlayerHandle : public BasePlayerHandle {
public:
    static inline const UserId InvalidUserId{-1};
    using BasePlayerHandle::BasePlayerHandle;

    std::string GetOnlineId() override { return {}; }
    bool TryOpenDefaultUser() override { return false; }
    void SetAsDefaultUser() override {}
    void ConnectUser(UserId, ControllerId) override {}
    void DisconnectUser() override {}
    void ShowSignInUI(ControllerId) override {}
    bool IsOpen() override { return false; }
    bool IsSignedIn(UserId) override { return false; }
    UserId GetUserForController(ControllerId) override { return InvalidUserId; }
    void Init() override;
    void SetEnabled(bool value, const void* owner) override;
    void CheckUserPrivileges(std::function<void(UserAccountErrorType)> callback, UserPrivileges privileges) override;

protected:
    void Update(float deltaTime) override;
};

class LocalPlayerHandle : public PlayerHandle {
public:
    using PlayerHandle::PlayerHandle;
    void SetEnabled(bool, const void*) override {}

protected:
    void Update(float deltaTime) override { PlayerHandle::Update(deltaTime); }
};

}  // namespace Orvo
