// Turns avatar references into sprites: resolves a reference to an https address on the avatar host, downloads
// the picture once (later requests for an address being downloaded wait for it), keeps the sprites of recently
// used addresses in a bounded cache (in memory only: no picture is written to disk), and falls back to the neutral
// picture.
// It also maps leaderboard users to avatar addresses, found by one user search per batch of unknown ids.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "foundation/ConsoleVariable.h"
#include "game.pb.h"

namespace CorvaneNet::Network {
class OAuthGate;
}

namespace CorvaneNet::Utils {

class AvatarManager {
public:
    using Completion = std::function<void(bool success)>;
    static constexpr std::size_t _maximumCacheCapacity = 100;
    // The largest picture accepted from the avatar host.
    static constexpr std::size_t kMaximumPictureBytes = 4 * 1024 * 1024;

    class Preferences : public Orvo::PreferencesContainer {
    public:
        static Orvo::ConsoleVariable<std::string> AvatarHostUrl;
    };

    // The gate serves the user search of the leaderboard ids.
    explicit AvatarManager(Network::OAuthGate* gate = nullptr);
    ~AvatarManager();
    AvatarManager(const AvatarManager&) = delete;
    AvatarManager& operator=(const AvatarManager&) = delete;

    // The avatar host ("https://host[:port]") and the keys it is pinned to (none: the system's certificate check).
    std::string AvatarHost;
    std::vector<std::string> AvatarHostPinnedKeys;
    std::shared_ptr<engine::Sprite> defaultAvatar;

    std::string PersonalizedAvatarLocation() const { return AvatarHost + "/avatars/"; }
    std::string BuiltinAvatarLocation() const { return AvatarHost + "/builtin/"; }
    std::string DefaultAvatarLocation() const { return AvatarHost + "/builtin/avatar-neutral.jpg"; }

    // Backslashes removed; empty: the user's personalised avatar; not an absolute address: a built-in avatar.
    std::string ResolveUrl(const std::optional<std::string>& reference, int userId) const;
    // The record's location when not empty, else its image; the neutral picture for no record.
    std::string GetAvatarUrl(const com::quillory::Avatar* avatar) const;

    void LoadPlayerAvatar(const std::optional<std::string>& avatarUrl, int userId, engine::Image* image,
                          Completion onCompletion = {});
    void LoadPlayerAvatar(const com::quillory::Avatar* avatar, int userId, engine::Image* image,
                          Completion onCompletion = {});

    // Looks up the avatar addresses of the ids the map lacks, then calls back. No ids is the caller's fault:
    // std::invalid_argument, and nothing is done.
    void CacheURLForLeaderboardPlayer(const std::vector<int>& userIds, Completion onCompletion);
    // Sets the user's address; an id below 1 or an empty address is the caller's fault: std::invalid_argument.
    void UpdateCacheURLForLeaderboardPlayers(int userId, const std::string& url);
    // An id below 1 puts the neutral picture on the image and never calls back; an id without a known address
    // changes nothing and never calls back.
    void LoadLeaderboardPlayerAvatar(int userId, engine::Image* image, Completion onCompletion = {});
    // Forgets every sprite and the leaderboard addresses.
    void ClearCache();

    std::size_t CachedSprites() const { return _avatarUrlToSprite.size(); }
    bool IsCached(const std::string& url) const;
    int Downloads() const { return m_Downloads; }
    // True when the address is https on the avatar host.
    bool IsAllowedUrl(const std::string& url) const;

private:
    struct Waiter {
        engine::WeakRef<engine::Image> Image;
        Completion OnCompletion;
    };
    // With an own waiter, the download serves that request alone (a waiter retrying after a failed download).
    void StartDownload(const std::string& url, std::optional<Waiter> own = std::nullopt);
    void Finish(const std::string& url, std::shared_ptr<engine::Sprite> sprite);
    void FinishRetry(const std::string& url, std::shared_ptr<engine::Sprite> sprite, const Waiter& waiter);
    std::shared_ptr<engine::Sprite> Decode(const std::string& url, const std::string& bytes) const;
    void Use(const std::string& url);
    void TrimCache();
    void Forget(const std::string& url);
    void Show(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) const;

    Network::OAuthGate* m_Gate;
    std::map<int, std::string> _leaderboardPlayerToUrl;
    // An entry without a sprite marks a download under way.
    std::map<std::string, std::shared_ptr<engine::Sprite>> _avatarUrlToSprite;
    std::deque<std::string> _queueAvatarUrlToSprite;
    std::vector<int> _unknownUserIds;
    std::map<std::string, std::vector<Waiter>> m_Waiters;
    // The address each user's avatar was last loaded from: a changed record drops the old picture.
    std::map<int, std::string> m_UserUrl;
    int m_Downloads = 0;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace CorvaneNet::Utils
