/*
 * Turns save records into sealed JSON text on disk and back, and keeps an unreadable file from
 * being lost under a newer save. A write goes through Serialize and a temporary file that is
 * renamed into place. A read goes through a file read, a parse and the digest check before the
 * record takes its members, and a failure there hands the file to KeepUnreadable. The file
 * operations, the held paths and the list of moved files are process-wide state that the static
 * methods share. A path that could not be moved aside stays held until ForgetHeldFiles, and
 * WriteAtomically refuses it meanwhile.
 */
#include "saves/SaveManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/DocumentLimits.h"
#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"
#include "foundation/BlockCrypto.h"
#include "saves/LocalGameSave.h"
#include "saves/UserGameData.h"

namespace fs = std::filesystem;

namespace Fennick::SaveModule {

namespace {

// Built on first use, so a call during another file's static initialisation still finds a working
// object.
std::shared_ptr<SaveFileOps>& OpsSlot()
{
    static std::shared_ptr<SaveFileOps> ops = std::make_shared<SaveFileOps>();
    return ops;
}

std::set<std::string>& HeldFiles()
{
    static std::set<std::string> held;
    return held;
}

std::mutex& MovedAsideLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<SaveManager::MovedAside>& MovedAsideList()
{
    static std::vector<SaveManager::MovedAside> moved;
    return moved;
}

// Normalises the text of a path without touching the disk, so "Saves/./A/x" and "Saves/A/x" give
// one entry in HeldFiles. Symbolic links are not resolved.
std::string Key(const fs::path& path) { return path.lexically_normal().string(); }

}  // namespace

bool SaveFileOps::WriteFile(const fs::path& path, std::string_view bytes, std::string& error)
{
    // Saves hold the account's games and settings: only their owner reads them.
    int fd = engine::CreateFreshFile(path);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The mode is set while the file is still empty, so no content is ever on disk under wider
    // permissions.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        // errno is read before close, which may change it.
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    std::size_t done = 0;
    // write may take fewer bytes than asked: of 10 bytes it may accept 4, and the next turn offers
    // the other 6 from offset 4. EINTR means that nothing was written, so the same range is tried
    // again.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The content has to reach the device before WriteAtomically renames the file; otherwise a
    // power cut could leave the new name on incomplete data.
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    // Some file systems report a failed write as late as close, so its result decides success too.
    // The descriptor is not closed a second time after a failure.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool SaveFileOps::ReadFile(const fs::path& path, std::string& bytes, std::string& error)
{
    return engine::ReadRegularFile(path, bytes, error);
}

bool SaveFileOps::Rename(const fs::path& from, const fs::path& to, std::string& error)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) error = ec.message();
    return !ec;
}

bool SaveFileOps::Remove(const fs::path& path, std::string& error)
{
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) error = ec.message();
    return !ec;
}

void BaseSave::WriteJson(Json& out) const
{
    out["SaveFileName"] = SaveFileName.empty() ? Json(nullptr) : Json(SaveFileName);
    out["LastSaveTime"] = LastSaveTime;
}

void BaseSave::ReadJson(JsonIn& in)
{
    in.Get("SaveFileName", SaveFileName);
    in.Get("LastSaveTime", LastSaveTime);
}

bool BaseSave::DeserializePostProcess(std::string&) { return true; }

std::string BaseSave::Serialize() const
{
    Json out = Json::object();
    // The virtual call puts the derived record's members in the object before it is sealed, so the
    // digest covers them as well.
    WriteJson(out);
    return SealedJsonText(std::move(out));
}

bool IsSafeSaveName(std::string_view name)
{
    // The search refuses ".." anywhere, so "a..b" fails as well as "../x", while "slot.1" passes.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return !fs::path(std::string(name)).is_absolute();
}

const SaveManager::CipherSettings& SaveManager::DefaultCipher()
{
    static const CipherSettings defaults{
        {0x3a, 0x91, 0x5c, 0x07, 0xe2, 0x48, 0xb6, 0x1d, 0x73, 0xc9, 0x2f, 0x84, 0x0b, 0xd5, 0x66, 0xaa,
         0x19, 0xf0, 0x4e, 0x83, 0x27, 0xbc, 0x58, 0x9d, 0x01, 0x6f, 0xe4, 0x32, 0xa7, 0x4b, 0xd8, 0x15},
        {0x8e, 0x24, 0x71, 0xcb, 0x05, 0x9a, 0x3f, 0xd6, 0x62, 0x1b, 0xe8, 0x47, 0xb0, 0x5d, 0x93, 0x2c}};
    return defaults;
}

// Returns the live settings, which start as a copy of the defaults. SaveAchievements and
// LoadAchievements both read them at each call, so a file can be read back only under the settings
// it was written with.
SaveManager::CipherSettings& SaveManager::AchievementCipher()
{
    static CipherSettings settings = DefaultCipher();
    return settings;
}

void SaveManager::SetFileOps(std::shared_ptr<SaveFileOps> ops)
{
    // A null pointer restores the standard operations, so FileOps can dereference the slot without
    // a check. References obtained earlier from FileOps may dangle after this call.
    OpsSlot() = ops ? std::move(ops) : std::make_shared<SaveFileOps>();
}

SaveFileOps& SaveManager::FileOps() { return *OpsSlot(); }

void SaveManager::Initialize()
{
    if (auto* games = SaveGameManager::Instance()) games->Initialize();
}

fs::path SaveManager::SavesRoot() { return fs::path(engine::Application::GetPersistentDataPath()) / "Saves"; }

fs::path SaveManager::TypeFolder(const std::string& typeName) { return SavesRoot() / typeName; }

bool SaveManager::WriteAtomically(const fs::path& path, std::string_view bytes)
{
    // Checked before anything touches the disk: the rename below would replace the unreadable file
    // that is still in place.
    if (IsHeldUnreadable(path)) {
        Orvo::Log::Error("Save: " + path.string() + " is kept as unreadable and is not overwritten",
                         Orvo::LogTags::Save);
        return false;
    }
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        Orvo::Log::Error("Save: can't create " + path.parent_path().string() + ": " + ec.message(),
                         Orvo::LogTags::Save);
        return false;
    }
    // "Saves/A/slot1" is written as "Saves/A/.slot1.tmp". Sharing the folder keeps both on one
    // file system, which rename needs to replace the target in one step, and the leading dot hides
    // a leftover from ListVisibleFiles.
    fs::path temp = path.parent_path() / ("." + path.filename().string() + ".tmp");
    std::string error;
    if (!FileOps().WriteFile(temp, bytes, error)) {
        Orvo::Log::Error("Save: writing " + temp.string() + " failed: " + error, Orvo::LogTags::Save);
        // The clean-up has its own error string, so the reason of the failed step is not
        // overwritten.
        std::string ignored;
        FileOps().Remove(temp, ignored);
        return false;
    }
    if (!FileOps().Rename(temp, path, error)) {
        Orvo::Log::Error("Save: replacing " + path.string() + " failed: " + error, Orvo::LogTags::Save);
        std::string ignored;
        FileOps().Remove(temp, ignored);
        return false;
    }
    return true;
}

void SaveManager::KeepUnreadable(const fs::path& path, const std::string& reason)
{
    std::error_code ec;
    // The last folder name is kept, so files of different types don't collide: "Saves/A/slot1"
    // goes to "Saves/Unreadable/A/slot1".
    fs::path folder = SavesRoot() / UNREADABLE_FOLDER / path.parent_path().filename();
    fs::create_directories(folder, ec);
    fs::path target = folder / path.filename();
    // Earlier kept files are not replaced: if "slot1" is taken, "slot1.1" is tried, then
    // "slot1.2". An error from exists ends the loop as well and leaves ec set, which skips the
    // move below.
    for (int i = 1; fs::exists(target, ec); ++i) target = folder / (path.filename().string() + "." + std::to_string(i));
    std::string error;
    if (!ec && FileOps().Rename(path, target, error)) {
        Orvo::Log::Error("Save: " + path.string() + " can't be read (" + reason + "); kept as " + target.string(),
                         Orvo::LogTags::Save);
        std::lock_guard<std::mutex> lock(MovedAsideLock());
        // After a successful move the path is free and is not held, so the next save can write a
        // new file there.
        MovedAsideList().push_back({path, target, reason});
        return;
    }
    // The file is still at its path, so this entry is what makes WriteAtomically refuse to replace
    // it.
    HeldFiles().insert(Key(path));
    Orvo::Log::Error("Save: " + path.string() + " can't be read (" + reason + ") nor moved aside (" +
                         (error.empty() ? ec.message() : error) + "); it is left in place and not overwritten",
                     Orvo::LogTags::Save);
}

bool SaveManager::IsHeldUnreadable(const fs::path& path) { return HeldFiles().count(Key(path)) != 0; }

// Returns a copy made under the lock, so the caller can walk it while further files are moved
// aside.
std::vector<SaveManager::MovedAside> SaveManager::MovedAsideThisRun()
{
    std::lock_guard<std::mutex> lock(MovedAsideLock());
    return MovedAsideList();
}

// Lifts the write refusal for every held path; the list of moved files stays as it is.
void SaveManager::ForgetHeldFiles() { HeldFiles().clear(); }

std::vector<std::string> SaveManager::ListVisibleFiles(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return names;
    // The error_code forms keep a folder that fails midway from throwing; the names found so far
    // are returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        // A separate error code, so an entry whose type can't be determined doesn't end the loop
        // through ec.
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        names.push_back(name);
    }
    // Directory order is unspecified; sorting makes loading and deletion repeatable. The order is
    // by character, so "Run10" comes before "Run2".
    std::sort(names.begin(), names.end());
    return names;
}

// Each stage runs only if the one before it succeeded. A failure in ReadJson or later may leave
// the record partly filled, so the caller has to discard it.
bool SaveManager::LoadFromJson(std::string_view text, BaseSave& record, std::string& error)
{
    Json json = engine::ParseJson(text, &error);
    // The seal check also takes the digest member out, so ReadJson sees just the record's own
    // content.
    if (json.is_discarded() || !CheckJsonSeal(json, error)) return false;
    JsonIn in(json, record.SaveTypeName());
    record.ReadJson(in);
    // ReadJson returns nothing; a mismatch in any member stays in the reader and is collected here
    // once.
    if (!in.Ok()) {
        error = in.Error();
        return false;
    }
    return record.DeserializePostProcess(error);
}

// With quiet set, a failure is neither logged nor followed by a move, so Delete can look through a
// folder and leave unreadable files where they are.
bool SaveManager::ReadRecordAtPath(const fs::path& path, BaseSave& record, bool quiet)
{
    std::error_code ec;
    fs::create_directories(SavesRoot(), ec);
    if (!fs::exists(path, ec)) {
        if (!quiet)
            Orvo::Log::Warning("Save File not found : Profile at path " + path.string() + " does not exists",
                               Orvo::LogTags::Save);
        return false;
    }
    if (IsHeldUnreadable(path)) return false;
    std::string text, error;
    bool ok = FileOps().ReadFile(path, text, error) && LoadFromJson(text, record, error);
    if (!ok) {
        if (!quiet) KeepUnreadable(path, error);
        return false;
    }
    // A missing or unsafe stored name gives way to the file's name. A safe name that differs is
    // left alone, because LoadAll compares the two to detect a renamed file.
    if (!IsSafeSaveName(record.SaveFileName)) {
        if (!record.SaveFileName.empty() && !quiet)
            Orvo::Log::Warning("Save: " + path.string() + " stores the unsafe name \"" + record.SaveFileName +
                                   "\"; it keeps its file's name",
                               Orvo::LogTags::Save);
        record.SaveFileName = path.filename().string();
    }
    return true;
}

bool SaveManager::Save(BaseSave& record)
{
    const std::string typeName = record.SaveTypeName();
    fs::path folder = TypeFolder(typeName);
    std::error_code ec;
    if (record.SaveFileName.empty()) {
        record.SaveFileName = typeName;
        // The condition is tested before each new name, so a type "Run" tries "Run", "Run0",
        // "Run1" and so on. Held paths count as taken, since a write there would be refused.
        for (int counter = 0;
             fs::exists(folder / record.SaveFileName, ec) || IsHeldUnreadable(folder / record.SaveFileName); ++counter)
            record.SaveFileName = typeName + std::to_string(counter);
    }
    // Comes after the naming step, so generated names are checked as well as names set by the
    // caller.
    if (!IsSafeSaveName(record.SaveFileName)) {
        Orvo::Log::Error("Save: refused save name " + record.SaveFileName, Orvo::LogTags::Save);
        return false;
    }
    return WriteAtomically(folder / record.SaveFileName, record.Serialize());
}

bool SaveManager::Save(const std::string& name, const Json& object)
{
    if (!IsSafeSaveName(name)) {
        Orvo::Log::Error("Save: refused save name " + name, Orvo::LogTags::Save);
        return false;
    }
    Orvo::Log::Info("Saving " + name + " file");
    if (!WriteAtomically(SavesRoot() / name / name, SealedJsonText(object))) return false;
    Orvo::Log::Info("File " + name + " saved");
    return true;
}

// Returns the text as stored, digest member included; it is neither parsed nor checked here. A
// missing file, a held one and a failed read all give nullopt, but just the failed read moves the
// file aside.
std::optional<std::string> SaveManager::LoadSaveFile(const std::string& name)
{
    if (!IsSafeSaveName(name)) return std::nullopt;
    fs::path path = SavesRoot() / name / name;
    std::error_code ec;
    if (!fs::exists(path, ec) || IsHeldUnreadable(path)) return std::nullopt;
    std::string text, error;
    if (!FileOps().ReadFile(path, text, error)) {
        KeepUnreadable(path, error);
        return std::nullopt;
    }
    return text;
}

// Compares the name stored in each record, not the file's: a file "B" whose record says "A" is
// deleted by "A". Files for which nameOf returns false are skipped, and no match gives false.
bool SaveManager::DeleteInFolder(const std::string& typeName, const std::string& saveName,
                                 const std::function<bool(const fs::path&, std::string&)>& nameOf)
{
    fs::path folder = TypeFolder(typeName);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    // An empty name takes the whole folder, including hidden and unreadable files, and goes to the
    // file system directly instead of through FileOps.
    if (saveName.empty()) {
        fs::remove_all(folder, ec);
        return !ec;
    }
    for (const auto& file : ListVisibleFiles(folder)) {
        std::string stored;
        if (!nameOf(folder / file, stored) || stored != saveName) continue;
        std::string error;
        if (!FileOps().Remove(folder / file, error)) {
            Orvo::Log::Error("Save: deleting " + file + " failed: " + error, Orvo::LogTags::Save);
            return false;
        }
        return true;
    }
    return false;
}

std::string SaveManager::Encrypt(std::string_view text, const std::array<std::uint8_t, 32>& key,
                                 const std::array<std::uint8_t, 16>& iv)
{
    return Orvo::BlockCrypto::Aes256CbcEncrypt(text, key, iv);
}

bool SaveManager::Decrypt(std::string_view bytes, const std::array<std::uint8_t, 32>& key,
                          const std::array<std::uint8_t, 16>& iv, std::string& text)
{
    std::string out;
    if (!Orvo::BlockCrypto::Aes256CbcDecrypt(bytes, key, iv, out)) return false;
    // Drops a leading UTF-8 byte order mark, so the text starts with the JSON itself.
    if (out.size() >= 3 && out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
    text = std::move(out);
    return true;
}

namespace {
fs::path AchievementPath() { return SaveManager::SavesRoot() / "Achievements" / "AchievementProgression"; }
}  // namespace

bool SaveManager::SaveAchievements(const std::vector<AchievementProgression>& progression)
{
    Json list = Json::array();
    for (const auto& entry : progression) {
        Json item = Json::object();
        entry.WriteJson(item);
        list.push_back(std::move(item));
    }
    const auto& cipher = AchievementCipher();
    // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
    // default handler would throw.
    std::string bytes = Encrypt(list.dump(-1, ' ', false, Json::error_handler_t::replace), cipher.Key, cipher.IV);
    // An empty list still dumps as "[]", which padding extends to one 16-byte block, so an empty
    // result can only mean that enciphering failed.
    if (bytes.empty()) {
        Orvo::Log::Error("Save: the achievement progress could not be enciphered", Orvo::LogTags::Save);
        return false;
    }
    return WriteAtomically(AchievementPath(), bytes);
}

bool SaveManager::LoadAchievements(std::vector<AchievementProgression>& progression)
{
    fs::path path = AchievementPath();
    std::error_code ec;
    if (!fs::exists(path, ec) || IsHeldUnreadable(path)) return false;
    std::string bytes, text, error;
    if (!FileOps().ReadFile(path, bytes, error)) {
        KeepUnreadable(path, error);
        return false;
    }
    const auto& cipher = AchievementCipher();
    if (!Decrypt(bytes, cipher.Key, cipher.IV, text)) {
        KeepUnreadable(path, "it does not decipher");
        return false;
    }
    Json json = engine::ParseJson(text);
    if (json.is_discarded() || !json.is_array()) {
        KeepUnreadable(path, "its text is not a list of progress records");
        return false;
    }
    // Records gather in a separate list, so one bad entry rejects the whole file and leaves the
    // caller's progression untouched.
    std::vector<AchievementProgression> out;
    for (const auto& item : json) {
        AchievementProgression entry;
        JsonIn in(item, "AchievementProgression");
        entry.ReadJson(in);
        if (!in.Ok()) {
            KeepUnreadable(path, in.Error());
            return false;
        }
        out.push_back(std::move(entry));
    }
    progression = std::move(out);
    return true;
}

}  // namespace Fennick::SaveModule
