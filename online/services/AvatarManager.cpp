#include "online/services/AvatarManager.h"

#include <openssl/sha.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "foundation/Log.h"
#include "online/services/TextureLoader.h"
#include "online/services/UserCatalogue.h"
#include "online/services/WebRequest.h"

namespace CorvaneNet::Utils {

using Orvo::Log;

Orvo::ConsoleVariable<std::string> AvatarManager::Preferences::AvatarHostUrl(
    "https://avatars.solwend.example",
    Orvo::PreferencesContainer::GetVarNameForType("CorvaneNet.Utils.AvatarManager", "AvatarHostUrl"),
    "Base address of the avatar upload host (https)");

namespace {

std::string Sha256Hex(const std::string& text)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char b : digest) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

bool IsAbsoluteUri(const std::string& text)
{
    auto colon = text.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i)
        if (!std::isalnum(static_cast<unsigned char>(text[i])) && text[i] != '+' && text[i] != '-' && text[i] != '.')
            return false;
    return colon + 3 < text.size();
}

std::string SpriteId(const std::string& url) { return "avatar:" + Sha256Hex(url); }

}  // namespace

AvatarManager::AvatarManager(Network::OAuthGate* gate) : AvatarHost(Preferences::AvatarHostUrl.Value()), m_Gate(gate) {}

AvatarManager::~AvatarManager() { *m_Alive = false; }

std::string AvatarManager::ResolveUrl(const std::optional<std::string>& reference, int userId) const
{
    std::string r = reference.value_or("");
    r.erase(std::remove(r.begin(), r.end(), '\\'), r.end());
    if (r.empty()) return PersonalizedAvatarLocation() + std::to_string(userId);
    if (!IsAbsoluteUri(r)) return BuiltinAvatarLocation() + r;
    return r;
}

std::string AvatarManager::GetAvatarUrl(const com::quillory::Avatar* avatar) const
{
    if (!avatar) {
        Log::Error("The avatar send was found null");
        return DefaultAvatarLocation();
    }
    return !avatar->location().empty() ? avatar->location() : avatar->image();
}

bool AvatarManager::IsAllowedUrl(const std::string& url) const
{
    std::string origin = Network::WebRequest::Origin(url);
    return origin.rfind("https://", 0) == 0 && origin == Network::WebRequest::Origin(AvatarHost);
}

bool AvatarManager::IsCached(const std::string& url) const
{
    auto it = _avatarUrlToSprite.find(url);
    return it != _avatarUrlToSprite.end() && it->second;
}

void AvatarManager::Show(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) const
{
    if (image) image->sprite = sprite;
}

void AvatarManager::Use(const std::string& url) { _queueAvatarUrlToSprite.push_back(url); }

void AvatarManager::LoadPlayerAvatar(const com::quillory::Avatar* avatar, int userId, engine::Image* image,
                                     Completion onCompletion)
{
    LoadPlayerAvatar(GetAvatarUrl(avatar), userId, image, std::move(onCompletion));
}

void AvatarManager::LoadPlayerAvatar(const std::optional<std::string>& avatarUrl, int userId, engine::Image* image,
                                     Completion onCompletion)
{
    const std::string url = ResolveUrl(avatarUrl, userId);
    if (url == DefaultAvatarLocation()) {
        Show(image, defaultAvatar);
        if (onCompletion) onCompletion(true);
        return;
    }
    if (!IsAllowedUrl(url)) {
        Log::Warning("Avatar at " + url + " is not on the avatar host over https; not fetched");
        Show(image, defaultAvatar);
        if (onCompletion) onCompletion(false);
        return;
    }
    if (userId > 0) {
        auto previous = m_UserUrl.find(userId);
        // A built-in picture is shared by many users and stays; the user's own upload is dropped.
        if (previous != m_UserUrl.end() && previous->second != url &&
            previous->second.rfind(BuiltinAvatarLocation(), 0) != 0)
            Forget(previous->second);
        m_UserUrl[userId] = url;
    }
    auto it = _avatarUrlToSprite.find(url);
    if (it != _avatarUrlToSprite.end() && it->second) {
        Use(url);
        Show(image, it->second);
        if (onCompletion) onCompletion(true);
        return;
    }
    m_Waiters[url].push_back({image, std::move(onCompletion)});
    if (it != _avatarUrlToSprite.end()) return;  // a download of this address is under way
    Use(url);
    _avatarUrlToSprite[url] = nullptr;
    StartDownload(url);
}

std::shared_ptr<engine::Sprite> AvatarManager::Decode(const std::string& url, const std::string& bytes) const
{
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    if (!TextureLoader::StartWithPNGHeader(data) && !TextureLoader::StartWithJPEGHeader(data)) return nullptr;
    engine::Renderer* renderer = engine::Display::GetRenderer();
    if (!renderer) {
        Log::Warning("Avatar at " + url + " cannot be decoded without a renderer");
        return nullptr;
    }
    // Each download has a texture of its own, freed once neither the cache nor any image on screen holds it: an
    // evicted or replaced picture stays drawn where a row still shows it.
    static std::uint64_t s_loads = 0;
    const std::string id = SpriteId(url) + "#" + std::to_string(++s_loads);
    if (!renderer->LoadSpriteFromMemory(id, bytes.data(), bytes.size())) return nullptr;
    const engine::Vector2 size = renderer->SpriteSize(id);
    return std::shared_ptr<engine::Sprite>(new engine::Sprite{id, size, {}}, [](engine::Sprite* sprite) {
        if (engine::Renderer* current = engine::Display::GetRenderer()) current->UnloadSprite(sprite->id);
        delete sprite;
    });
}

void AvatarManager::StartDownload(const std::string& url, std::optional<Waiter> own)
{
    Network::WebRequest request;
    request.Url = url;
    request.TimeoutSeconds = 20;
    if (!AvatarHostPinnedKeys.empty())
        request.Verifier = std::make_shared<Network::CertificateVerifier>(AvatarHostPinnedKeys);
    ++m_Downloads;
    std::weak_ptr<bool> alive = m_Alive;
    request.Send([this, alive, url, own](const Network::WebRequestResult& result) {
        if (alive.expired()) return;
        auto done = [&](std::shared_ptr<engine::Sprite> sprite) {
            if (own) FinishRetry(url, std::move(sprite), *own);
            else Finish(url, std::move(sprite));
        };
        if (result.ConnectionError || result.ProtocolError) {
            Log::Warning("Can't request Avatar at url " + url + " receive " +
                         (result.ConnectionError ? "ConnectionError" : "ProtocolError"));
            done(nullptr);
            return;
        }
        const std::string body = result.Body.value_or("");
        auto sprite = !body.empty() && body.size() <= kMaximumPictureBytes ? Decode(url, body) : nullptr;
        if (!sprite && !body.empty()) Log::Warning("Avatar at " + url + " is not supported");
        done(sprite);
    });
}

void AvatarManager::Finish(const std::string& url, std::shared_ptr<engine::Sprite> sprite)
{
    std::vector<Waiter> waiters;
    if (auto w = m_Waiters.find(url); w != m_Waiters.end()) {
        waiters = std::move(w->second);
        m_Waiters.erase(w);
    }
    if (sprite) {
        _avatarUrlToSprite[url] = sprite;
        if (_avatarUrlToSprite.size() > _maximumCacheCapacity) TrimCache();
    } else {
        _avatarUrlToSprite.erase(url);  // a later request downloads again
    }
    // The first waiter is the request that started the download; the others were waiting on it. On a failure
    // each of them asks the host again, in a download of its own that calls it back.
    for (std::size_t i = 0; i < waiters.size(); ++i) {
        if (i > 0) Use(url);
        if (!sprite && i > 0) {
            StartDownload(url, std::move(waiters[i]));
            continue;
        }
        Show(waiters[i].Image.Get(), sprite ? sprite : defaultAvatar);
        if (waiters[i].OnCompletion) waiters[i].OnCompletion(sprite != nullptr);
    }
}

void AvatarManager::FinishRetry(const std::string& url, std::shared_ptr<engine::Sprite> sprite, const Waiter& waiter)
{
    // The address left the cache when the first download failed; an entry now belongs to a later request.
    if (sprite) {
        _avatarUrlToSprite[url] = sprite;
        if (_avatarUrlToSprite.size() > _maximumCacheCapacity) TrimCache();
    }
    Show(waiter.Image.Get(), sprite ? sprite : defaultAvatar);
    if (waiter.OnCompletion) waiter.OnCompletion(sprite != nullptr);
}

void AvatarManager::TrimCache()
{
    while (_avatarUrlToSprite.size() > _maximumCacheCapacity && !_queueAvatarUrlToSprite.empty()) {
        std::string oldest = _queueAvatarUrlToSprite.front();
        _queueAvatarUrlToSprite.pop_front();
        bool usedLater = std::find(_queueAvatarUrlToSprite.begin(), _queueAvatarUrlToSprite.end(), oldest) !=
                         _queueAvatarUrlToSprite.end();
        if (usedLater) continue;
        auto it = _avatarUrlToSprite.find(oldest);
        if (it == _avatarUrlToSprite.end()) continue;
        _avatarUrlToSprite.erase(it);  // its texture goes with the last image that shows it
    }
}

void AvatarManager::Forget(const std::string& url)
{
    auto it = _avatarUrlToSprite.find(url);
    if (it != _avatarUrlToSprite.end() && it->second) _avatarUrlToSprite.erase(it);
}

void AvatarManager::ClearCache()
{
    // Everything held goes: each avatar is asked of the host again (the pictures on screen stay until replaced).
    _leaderboardPlayerToUrl.clear();
    _avatarUrlToSprite.clear();
    _queueAvatarUrlToSprite.clear();
    m_UserUrl.clear();
}

void AvatarManager::UpdateCacheURLForLeaderboardPlayers(int userId, const std::string& url)
{
    if (userId < 1) throw std::invalid_argument("UpdateCacheURLForUserId called with invalid userId");
    if (url.empty()) throw std::invalid_argument("UpdateCacheURLForUserId called with empty url");
    _leaderboardPlayerToUrl[userId] = url;
}

void AvatarManager::CacheURLForLeaderboardPlayer(const std::vector<int>& userIds, Completion onCompletion)
{
    if (userIds.empty()) throw std::invalid_argument("CacheURLForUserIds called without userIds");
    _unknownUserIds.clear();
    for (int id : userIds)
        if (!_leaderboardPlayerToUrl.count(id)) _unknownUserIds.push_back(id);
    if (_unknownUserIds.empty()) {
        if (onCompletion) onCompletion(true);
        return;
    }
    if (!m_Gate) {
        Log::Error("CacheURLForUserIds: no OAuth gate for the user search");
        if (onCompletion) onCompletion(false);
        return;
    }
    using namespace Network::RestApi;
    auto search = std::make_shared<UserSearchByIdEndpoint>(_unknownUserIds, Extras::None, 0, 100, m_Gate);
    std::weak_ptr<bool> alive = m_Alive;
    // Each page is stored, then the next one fetched; the handler holds itself until the last page.
    auto handler = std::make_shared<PaginatedResult<UserSearchResult>::PageCallback>();
    *handler = [this, alive, search, handler, onCompletion](
                   std::shared_ptr<const PaginatedResult<UserSearchResult>> page, Network::WebErrorPtr error) {
        // Locals only after the handler drops itself (with the search and the cycle).
        auto finish = [](std::shared_ptr<PaginatedResult<UserSearchResult>::PageCallback> self, Completion callback,
                         bool ok) {
            *self = nullptr;
            if (callback) callback(ok);
        };
        if (alive.expired()) return;
        if (error || !page) return finish(handler, onCompletion, false);
        // A found user the map cannot take (an id below 1) is left out; the others are stored all the same.
        for (const auto& user : page->Elements) {
            if (user.UserId < 1 || _leaderboardPlayerToUrl.count(user.UserId)) continue;
            UpdateCacheURLForLeaderboardPlayers(user.UserId, ResolveUrl(user.Avatar, user.UserId));
        }
        if (page->Next) page->Next(*handler);
        else finish(handler, onCompletion, true);
    };
    search->Execute(*handler);
}

void AvatarManager::LoadLeaderboardPlayerAvatar(int userId, engine::Image* image, Completion onCompletion)
{
    if (userId < 1) {
        Log::Error("LoadPlayerAvatar called with invalid userId");
        Show(image, defaultAvatar);
        return;
    }
    auto it = _leaderboardPlayerToUrl.find(userId);
    if (it == _leaderboardPlayerToUrl.end()) return;
    LoadPlayerAvatar(it->second, userId, image, std::move(onCompletion));
}

}  // namespace CorvaneNet::Utils
