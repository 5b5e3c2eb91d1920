/*
 * Turns version text into four numbers and back into display strings, compares the running build
 * with a game's version, and asks a remote file for the newest online number. Changes made through
 * the setters and increments raise the record's event, which a page follows to refresh its text.
 * An online check runs as a coroutine that waits for the fetched reply, parses it and then answers
 * the callback. A generation counter ties each coroutine to the check that started it, and a
 * number once read answers later checks without another fetch.
 */
#include "app/VersionConfig.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/DocumentLimits.h"
#include "engine/core/FileRead.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Graphics.h"
#include "foundation/Format.h"

namespace Fennick::VersionModule {

namespace {

// A whole number in the int32 range, with an optional sign; nothing else.
bool ParseWhole(const std::string& text, std::int32_t& value)
{
    // An empty text or a lone sign has no digits and is refused. Ten digits are enough for
    // 2147483647 and cannot overflow the long long sum, so the range test can wait until after the
    // loop. Leading zeros count towards the ten.
    std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i == text.size() || text.size() - i > 10) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    // The sign goes on before the range test, so -2147483648 passes while 2147483648 does not.
    if (text[0] == '-') v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

}  // namespace

void VersionConfig::SetFromString(const std::string& aVersionStr)
{
    // The table's order is the order of the pieces: "1.x.3" gives major 1, minor 0 and patch 3,
    // and leaves the code number as it was.
    std::int32_t* fields[] = {&_Version.MajorVersion, &_Version.MinorVersion, &_Version.PatchVersion,
                              &_Version.CodeVersion};
    std::size_t start = 0;
    for (int index = 0; index < 4 && start <= aVersionStr.size(); ++index) {
        std::size_t end = aVersionStr.find_first_of(".\n", start);
        std::string piece = aVersionStr.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::int32_t value = 0;
        *fields[index] = ParseWhole(piece, value) ? value : 0;
        if (end == std::string::npos) break;
        // After a trailing separator start equals the length, where substr still returns an empty
        // piece, so "4." sets the minor number to 0.
        start = end + 1;
    }
}

void VersionConfig::Set(std::int32_t& field, std::int32_t value)
{
    // Writing the number already held raises nothing, so a follower that sets the same value again
    // does not start another round of notices.
    if (field == value) return;
    field = value;
    OnVersionChanged.Raise(*this);
}

void VersionConfig::SetMajorVersion(std::int32_t v) { Set(_Version.MajorVersion, v); }
void VersionConfig::SetMinorVersion(std::int32_t v) { Set(_Version.MinorVersion, v); }
void VersionConfig::SetPatchVersion(std::int32_t v) { Set(_Version.PatchVersion, v); }
void VersionConfig::SetCodeVersion(std::int32_t v) { Set(_Version.CodeVersion, v); }

void VersionConfig::IncrementMajorVersion()
{
    // The lower numbers are not reset: 1.2.3 becomes 2.2.3.
    ++_Version.MajorVersion;
    OnVersionChanged.Raise(*this);
}

void VersionConfig::IncrementMinorVersion()
{
    ++_Version.MinorVersion;
    OnVersionChanged.Raise(*this);
}

void VersionConfig::IncrementPatchVersion()
{
    ++_Version.PatchVersion;
    OnVersionChanged.Raise(*this);
}

std::string VersionConfig::GetVersionStr() const
{
    return Orvo::Format("{0}.{1}.{2}", _Version.MajorVersion, _Version.MinorVersion, _Version.PatchVersion);
}

std::string VersionConfig::GetVersionShortStr() const
{
    return Orvo::Format("{0}.{1}", _Version.MajorVersion, _Version.MinorVersion);
}

std::string VersionConfig::GetVersionStrWithConfiguration(const RuntimeConfig& config) const
{
    const auto current = config.CurrentConfiguration();
    if (current.displayedName.empty()) return GetVersionStr();
    return Orvo::Format("{0}.{1}-{2}", GetVersionStr(), _Version.CodeVersion, current.displayedName);
}

std::string VersionConfig::GetVersionStrWithNetwork(RuntimeConfig::ScalableServerEnvironment environment) const
{
    return Orvo::Format("{0}.{1}-{2}*", GetVersionStr(), _Version.CodeVersion,
                        std::string(RuntimeConfig::ToString(environment)));
}

std::string VersionConfig::ReadVersionNumberFromFile(const std::string& plateform)
{
    const auto path = std::filesystem::path(engine::Application::GetPersistentDataPath()) / "VersionNumber.txt";
    std::string text, refused;
    std::error_code missing;
    // The error_code overload does not throw; a missing file, or a failed lookup, gives an empty
    // text without a log line, unlike a refused read.
    if (!std::filesystem::exists(path, missing)) return {};
    if (!engine::ReadRegularFile(path, text, refused, 64 * 1024)) {
        engine::Debug::LogError("VersionConfig: " + refused);
        return {};
    }
    std::istringstream in(text);
    std::string line;
    while (in && std::getline(in, line))
        if (line.find(plateform) != std::string::npos)
            return line.size() > plateform.size() ? line.substr(plateform.size()) : "";
    return {};
}

bool VersionManager::CheckVersion(const std::optional<std::string>& version)
{
    if (!version) return true;
    // Patch and code play no part, and the text must be the short form itself: build 1.2.3 accepts
    // "1.2" but not "1.2.3". With no record set, a given version fails.
    return m_ApplicationVersionNumber && *version == m_ApplicationVersionNumber->GetVersionShortStr();
}

std::string VersionManager::DisplayPopupVersionMismatch(const std::optional<std::string>& gameVersionCreated,
                                                        const std::function<std::string(const std::string&)>& localize)
{
    const std::string current = m_ApplicationVersionNumber ? m_ApplicationVersionNumber->GetVersionShortStr() : "";
    Orvo::Log::Error(Orvo::Format("{0} doesn't match current {1}", gameVersionCreated.value_or(""), current));
    // Without a localizer the keys themselves stand in the message.
    auto text = [&](const char* key) { return localize ? localize(key) : std::string(key); };
    std::string message = text("ErrorMsg/IncompatibleGame") + "\n\n" + text("ErrorMsg/CurrentVersion") + current;
    if (gameVersionCreated) message += "\n" + text("ErrorMsg/GameVersion") + *gameVersionCreated;
    return message;
}

void VersionPage::SetVersion(const VersionConfig* aVersion)
{
    // Null leaves the page on the record it already follows.
    if (aVersion) OnVersionChanged(*aVersion);
}

void VersionPage::OnVersionChanged(const VersionConfig& aNewVersion)
{
    // This runs for a newly set record and again on each change of the followed one, so the old
    // subscription is dropped first; otherwise they would pile up. The record is held by plain
    // address and must outlive its use here.
    if (m_Version && m_Token) m_Version->OnVersionChanged.Unsubscribe(m_Token);
    m_Version = &aNewVersion;
    engine::WeakRef<VersionPage> self(this);
    m_Token = aNewVersion.OnVersionChanged.Subscribe([self](VersionConfig& changed) {
        if (VersionPage* page = self.Get()) page->OnVersionChanged(changed);
    });
    SetVersionText(aNewVersion.GetVersionStr());
}

void VersionPage::SetVersionText(const std::string& aVersionStr)
{
    if (VersionText) VersionText->SetText(aVersionStr);
}

void VersionPage::OnDestroy()
{
    if (m_Version && m_Token) m_Version->OnVersionChanged.Unsubscribe(m_Token);
    m_Version = nullptr;
    m_Token = 0;
}

void OnlineVersionChecker::HasLatestVersion(std::function<void(bool, bool)> callback)
{
    GetOnlineVersion([this, callback](bool success, int version) {
        if (!callback) return;
        // An own number above the server's also counts as the latest: 12 passes against 11 or 12
        // and fails against 13. A failed check reports false for both.
        callback(success, success && OnlineApplicationVersion >= version);
    });
}

void OnlineVersionChecker::GetOnlineVersion(std::function<void(bool, int)> aCallback)
{
    if (m_AreDataAcquired) {
        if (aCallback) aCallback(true, m_ServerVersion);
        return;
    }
    FetchJSONData(std::move(aCallback));
}

void OnlineVersionChecker::AbordOnlineVersionCheck()
{
    // Stopping ends the wait, and the new generation makes a task that still resumes leave without
    // answering. The callback of an aborted check is therefore not called, which also holds when a
    // new fetch replaces one under way.
    if (m_fetchJSONDataCoroutine.IsValid()) StopCoroutine(m_fetchJSONDataCoroutine);
    m_fetchJSONDataCoroutine = {};
    ++m_generation;
}

void OnlineVersionChecker::FetchJSONData(std::function<void(bool, int)> aCallback)
{
    AbordOnlineVersionCheck();
    m_fetchJSONDataCoroutine = StartCoroutine(FetchTask(std::move(aCallback), m_generation));
}

engine::Task OnlineVersionChecker::FetchTask(std::function<void(bool, int)> aCallback, int generation)
{
    struct Reply {
        bool done = false, ok = false;
        std::string body, error;
    };
    // The task and the fetch callback share the reply, so an answer that comes after an abort
    // still has somewhere to write.
    auto reply = std::make_shared<Reply>();
    if (_BucketURL.empty()) {
        // No address is set: nothing is asked, and the check reports failure.
        Orvo::Log::Info("OnlineVersionChecker: no version address is set; the online version is not checked");
        reply->done = true;
    } else if (FetchFile) {
        FetchFile(_BucketURL + _FileName, [reply](bool ok, const std::string& body, const std::string& error) {
            reply->done = true;
            reply->ok = ok;
            reply->body = body;
            reply->error = error;
        });
    } else {
        *reply = Reply{true, false, {}, "no web access for the version file"};
    }
    // A named wait: the frame keeps it apart from the reply across the suspension.
    auto answered = std::make_shared<engine::WaitUntil>([reply] { return reply->done; });
    co_await answered;
    // This test comes before any member is written, so a superseded task cannot clear the handle
    // of the newer one.
    if (generation != m_generation) co_return;
    if (reply->ok) {
        DecriptJson(reply->body);
    } else if (!_BucketURL.empty()) {
        engine::Debug::LogError(reply->error);
        m_AreDataAcquired = false;
    }
    // The handle is cleared before the callback runs, so the callback already sees the check as
    // finished and can start another.
    m_fetchJSONDataCoroutine = {};
    if (aCallback) aCallback(m_AreDataAcquired, m_AreDataAcquired ? m_ServerVersion : -1);
}

void OnlineVersionChecker::DecriptJson(const std::string& text)
{
    std::string error;
    auto json = engine::ParseJson(text, &error);
    if (json.is_discarded() || !json.is_object()) {
        Orvo::Log::Warning("OnlineVersionChecker: the version file is not a JSON object" +
                           (error.empty() ? std::string() : ": " + error));
        return;
    }
    // The file holds one member per configuration type, and only the running one is read. Its
    // value may be a number or a text such as "12".
    const char* kind = RuntimeConfig::ToString(Runtime.CurrentConfiguration().configurationType);
    auto it = json.find(kind);
    if (it == json.end()) return;
    std::int32_t value = 0;
    bool whole = false;
    if (it->is_number()) {
        const std::optional<std::int32_t> number = engine::JsonToInt32(*it);
        whole = number.has_value();
        value = number.value_or(0);
    } else if (it->is_string()) {
        whole = ParseWhole(it->get<std::string>(), value);
    }
    if (!whole) {
        Orvo::Log::Warning(std::string("OnlineVersionChecker: the version of ") + kind + " is not a whole number");
        return;
    }
    // Both fields are set only here, together, after every test has passed; a bad file leaves them
    // as they were.
    m_ServerVersion = value;
    m_AreDataAcquired = true;
}

}  // namespace Fennick::VersionModule
