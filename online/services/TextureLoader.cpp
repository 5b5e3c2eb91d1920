/*
 * Sends an address down one of two paths that end in the same byte buffer: anything that starts
 * with "http" has to match AllowedHosts and is fetched, everything else has to pass IsCachePath
 * and is read from disk. The buffer must then look like PNG or JPEG before the renderer decodes it
 * under an id hashed from the address. The host list, the pinned keys and the cache folder are
 * shared by all loads, so they have to be set before the loads that depend on them. Each way out
 * of LoadTexture calls afterLoading once, if one was given.
 */
#include "online/services/TextureLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "foundation/Log.h"
#include "online/services/WebRequest.h"

namespace CorvaneNet::Utils {

using Orvo::Log;
namespace fs = std::filesystem;

namespace {

// Uses the first 16 digest bytes, so the id is "texture:" plus 32 hex digits, and the same address
// gives the same id on every load.
std::string TextureId(const std::string& source)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(source.data()), source.size(), digest);
    std::string out = "texture:";
    static const char* hex = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// Kept in the task's outer scope: a fetch finishes on the main thread while the task waits.
struct FetchState {
    bool done = false;
    bool failed = false;
    std::string error;
    std::string body;
};

// Indent -1 keeps the entry on one line. The replace handler is needed because dump() throws on
// invalid UTF-8 by default, and an address may hold such bytes.
std::string JsonLine(const nlohmann::json& j)
{
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::vector<std::string>& TextureLoader::AllowedHosts()
{
    static std::vector<std::string> hosts;
    return hosts;
}

std::vector<std::string>& TextureLoader::PinnedKeys()
{
    static std::vector<std::string> keys;
    return keys;
}

std::string& TextureLoader::CacheRoot()
{
    static std::string root = (fs::path(engine::Application::GetPersistentDataPath()) / "Cache").string();
    return root;
}

bool TextureLoader::IsCachePath(const std::string& path)
{
    std::error_code ec;
    fs::path root = fs::weakly_canonical(CacheRoot(), ec);
    if (ec) return false;
    fs::path target = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto r = root.begin(), t = target.begin();
    // Compares whole path components: with the root /data/Cache, the path /data/CacheOld/a.png
    // fails at "CacheOld", which a string prefix test would let through. The root itself fails
    // too, since nothing is left after it.
    for (; r != root.end(); ++r, ++t)
        if (t == target.end() || *r != *t) return false;
    return t != target.end();
}

engine::Task TextureLoader::LoadTexture(std::string url, engine::Graphic* image, AfterLoading afterLoading)
{
    // The widget can be destroyed while the task waits, so it is held weakly and looked up again
    // after a wait.
    engine::WeakRef<engine::Graphic> widget(image);
    std::vector<std::uint8_t> bytes;
    bool decoded = false;
    const std::string id = TextureId(url);
    engine::Renderer* renderer = engine::Display::GetRenderer();
    std::shared_ptr<FetchState> state;
    if (url.rfind("http", 0) == 0) {
        std::string origin = Network::WebRequest::Origin(url);
        bool allowed = origin.rfind("https://", 0) == 0;
        if (allowed) {
            allowed = false;
            // Complete origins are compared, with both sides put through Origin; an empty list
            // refuses every remote address.
            for (const auto& host : AllowedHosts()) allowed = allowed || origin == Network::WebRequest::Origin(host);
        }
        if (!allowed) {
            Log::Error(JsonLine({{"url", url}, {"error", "not an allowed image host over https"}}));
            if (afterLoading) afterLoading(false, {});
            co_return;
        }
        state = std::make_shared<FetchState>();
        Network::WebRequest request;
        request.Url = url;
        request.TimeoutSeconds = 20;
        if (!PinnedKeys().empty()) request.Verifier = std::make_shared<Network::CertificateVerifier>(PinnedKeys());
        // Capturing the shared pointer lets a late result write into live memory even if the task
        // is gone by then.
        request.Send([state](const Network::WebRequestResult& r) {
            state->failed = r.ConnectionError || r.ProtocolError;
            state->error = r.Error;
            state->body = r.Body.value_or("");
            state->done = true;
        });
        // A named wait holding a plain pointer: the task's own `state` keeps the record alive.
        FetchState* pending = state.get();
        auto wait = std::make_shared<engine::WaitUntil>([pending] { return pending->done; });
        co_await wait;
        if (state->failed) {
            Log::Error(JsonLine({{"url", url}, {"error", state->error}}));
            if (afterLoading) afterLoading(false, {});
            co_return;
        }
        bytes.assign(state->body.begin(), state->body.end());
    } else {
        if (!IsCachePath(url)) {
            Log::Error(JsonLine({{"url", url}, {"error", "not a file of the picture cache"}}));
            if (afterLoading) afterLoading(false, {});
            co_return;
        }
        std::string file, refused;
        if (!engine::ReadRegularFile(url, file, refused)) {
            Log::Error(JsonLine({{"url", url}, {"error", refused}}));
            if (afterLoading) afterLoading(false, {});
            co_return;
        }
        bytes.assign(file.begin(), file.end());
    }
    // Without a renderer nothing is decoded and the load takes the failure path at the end, which
    // still hands over the bytes.
    if (renderer && (StartWithPNGHeader(bytes) || StartWithJPEGHeader(bytes)))
        decoded = renderer->LoadSpriteFromMemory(id, bytes.data(), bytes.size());
    engine::Graphic* target = widget.Get();
    if (target && decoded) {
        if (auto* img = dynamic_cast<engine::Image*>(target))
            img->sprite = engine::Sprite::Make(id, renderer->SpriteSize(id));
        else if (auto* raw = dynamic_cast<engine::RawImage*>(target)) raw->texture = id;
        else Log::Error("Parameter 'image' is not of type Image or RawImage");
        co_await engine::WaitForFrame();
        if (engine::Graphic* again = widget.Get()) {
            again->SetEnabled(true);
            again->GetGameObject()->SetActive(true);
        }
        co_await engine::WaitForFrame();
        // Success is reported even if the widget vanished during the two frames, as the picture
        // was decoded before them.
        if (afterLoading) afterLoading(true, bytes);
        co_return;
    }
    Log::Error(
        JsonLine({{"url", url}, {"image", target ? target->GetName() : "null"}, {"texture", decoded ? id : "null"}}));
    if (afterLoading) afterLoading(false, bytes);
}

// Example: "Assets/Resources/Icons/star.png" loses its extension, is cut at the first "Resources",
// then loses 10 more characters (the folder name and one separator) and gives "Icons/star". A path
// without that folder comes back whole, only without its extension.
std::string TextureLoader::GetResourcePath(const std::string& filePath)
{
    fs::path p(filePath);
    std::string joined = (p.parent_path() / p.stem()).generic_string();
    for (char& c : joined)
        if (c == '\\') c = '/';
    auto at = joined.find("Resources");
    if (at == std::string::npos) return joined;
    std::string rest = joined.substr(at);
    return rest.size() > 10 ? rest.substr(10) : std::string();
}

bool TextureLoader::StartWithJPEGHeader(const std::vector<std::uint8_t>& b)
{
    // The end marker FF D9 has to be the last two bytes, so a JPEG with anything after it is
    // refused.
    return b.size() > 4 && b[0] == 0xFF && b[1] == 0xD8 && b[b.size() - 2] == 0xFF && b.back() == 0xD9;
}

bool TextureLoader::StartWithPNGHeader(const std::vector<std::uint8_t>& b)
{
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() < 8) return false;
    for (int i = 0; i < 8; ++i)
        if (b[i] != signature[i]) return false;
    return true;
}

}  // namespace CorvaneNet::Utils
