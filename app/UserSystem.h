// The people who use the device, behind one contract: users with ids, sign-in state and display names, the
// application's current user, and sign-in requests. Two systems: the null one (one default user, always
// signed in) and the local list kept in the engine's preferences.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Orvo {

struct UserId {
    std::int32_t Value = -1;
    UserId() = default;
    UserId(std::int32_t value) : Value(value) {}  // NOLINT: built from an int, as the ids are
    friend bool operator==(UserId a, UserId b) { return a.Value == b.Value; }
    friend bool operator<(UserId a, UserId b) { return a.Value < b.Value; }
    std::string ToString() const { return "[UserId: " + std::to_string(Value) + "]"; }
};

// The controller of a sign-in request; all 64 bits set is the invalid controller.
inline constexpr std::uint64_t InvalidControllerValue = std::numeric_limits<std::uint64_t>::max();

class IUser {
public:
    virtual ~IUser() = default;
    virtual UserId Id() const = 0;
    virtual std::string OnlineID() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual std::string GameDisplayName() const = 0;
};

// Sign-in result codes.
enum class SignInResult : std::int32_t { SignedIn = 0, NoUserChosen = 1, UnknownUser = 2 };

class IUserSystem {
public:
    using OnUserChangeDelegate = engine::SyncEvent<UserId, bool>;
    using OnUserObjectHasChangedDelegate = engine::SyncEvent<UserId>;
    using OnSignInCompleteDelegate = engine::SyncEvent<std::int32_t, UserId>;
    using AppCurrentUserChangedCallback = engine::SyncEvent<>;

    virtual ~IUserSystem() = default;
    OnUserChangeDelegate OnUsersChanged;
    OnUserObjectHasChangedDelegate OnUserSignIn, OnUserSignOut, OnDisplayInfoChanged;
    OnSignInCompleteDelegate OnSignInComplete;
    AppCurrentUserChangedCallback OnAppCurrentUserChanged;

    virtual bool IsDefaultUserOnly() const = 0;
    virtual bool IsUserOptional() const = 0;
    // The localization key asking for a default user, or none.
    virtual std::optional<std::string> DefaultUserNeededLocKey() const = 0;
    virtual std::vector<IUser*> Users() = 0;
    virtual IUser* FindUserById(UserId id) = 0;
    virtual IUser* GetAppCurrentUser() = 0;
    virtual void SetAppCurrentUser(UserId id) = 0;
    virtual bool RequestSignIn(std::uint64_t controllerId) = 0;
    virtual bool RequestDefaultSignIn(std::uint64_t controllerId) = 0;
};

class UserNull final : public IUser {
public:
    explicit UserNull(UserId id) : m_id(id) {}
    UserId Id() const override { return m_id; }
    std::string OnlineID() const override { return {}; }
    bool IsSignedIn() const override { return true; }
    std::string GameDisplayName() const override { return {}; }

private:
    UserId m_id;
};

class UserSystemNull final : public IUserSystem {
public:
    UserSystemNull() : m_defaultUser(std::make_unique<UserNull>(UserId(0))), m_users{m_defaultUser.get()} {}
    bool IsDefaultUserOnly() const override { return true; }
    bool IsUserOptional() const override { return false; }
    std::optional<std::string> DefaultUserNeededLocKey() const override { return std::nullopt; }
    std::vector<IUser*> Users() override { return m_users; }
    IUser* FindUserById(UserId id) override { return id == m_defaultUser->Id() ? m_defaultUser.get() : nullptr; }
    IUser* GetAppCurrentUser() override { return m_defaultUser.get(); }
    void SetAppCurrentUser(UserId) override {}
    bool RequestSignIn(std::uint64_t) override;
    bool RequestDefaultSignIn(std::uint64_t) override;
    static UserId CreateUserId(std::int32_t value) { return UserId(value); }

private:
    std::unique_ptr<UserNull> m_defaultUser;
    std::vector<IUser*> m_users;
};

}  // namespace Orvo
