// The game's save files: one JSON record per file under "<data folder>/Saves/<record type>/", every write made to
// a hidden temporary file, flushed and renamed over the old one. A file that cannot be read is logged, moved to
// "Saves/Unreadable/<folder>/" and never overwritten; the caller gets no record and starts from a clean default.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/Singleton.h"
#include "saves/SaveJson.h"

namespace Fennick::SaveModule {

// File functions of the save layer; tests replace them to make a step fail.
class SaveFileOps {
public:
    virtual ~SaveFileOps() = default;
    // Writes the whole file and flushes it to the device.
    virtual bool WriteFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);
    virtual bool ReadFile(const std::filesystem::path& path, std::string& bytes, std::string& error);
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
    virtual bool Remove(const std::filesystem::path& path, std::string& error);
};

// Base of every save record.
class BaseSave {
public:
    virtual ~BaseSave() = default;

    std::string SaveFileName;
    float LastSaveTime = 0.f;

    // The record's folder under "Saves/": its type name.
    virtual const char* SaveTypeName() const = 0;
    virtual void WriteJson(Json& out) const;
    virtual void ReadJson(JsonIn& in);
    // Runs once after reading; false (with the reason) rejects the record.
    virtual bool DeserializePostProcess(std::string& error);

    std::string Serialize() const;
};

// No separators, no "..", not absolute, not empty: a name that stays inside its folder.
bool IsSafeSaveName(std::string_view name);

class AchievementProgression;

class SaveManager : public Orvo::Singleton<SaveManager> {
public:
    static constexpr const char* SAVE_FILE_SA_PATH = "/Saves/";
    static constexpr const char* ACHIEVEMENT_FILE_PATH = "/Achievements/AchievementProgression";
    static constexpr const char* UNREADABLE_FOLDER = "Unreadable";

    // The achievement file's cipher: settings whose defaults are the built-in values.
    struct CipherSettings {
        std::array<std::uint8_t, 32> Key;
        std::array<std::uint8_t, 16> IV;
    };
    static const CipherSettings& DefaultCipher();
    static CipherSettings& AchievementCipher();

    static void SetFileOps(std::shared_ptr<SaveFileOps> ops);
    static SaveFileOps& FileOps();

    // Starts the local-save manager, which loads every local game save.
    void Initialize();

    static std::filesystem::path SavesRoot();
    static std::filesystem::path TypeFolder(const std::string& typeName);

    // Names the record when it has none (the type name, then the type name with 0, 1, ...), then writes it.
    // False, with an error logged, when the name is unsafe, the file is held as unreadable or a step fails;
    // the previous file then stays as it was.
    static bool Save(BaseSave& record);
    // The named object save: "Saves/<name>/<name>".
    static bool Save(const std::string& name, const Json& object);
    static std::optional<std::string> LoadSaveFile(const std::string& name);

    template <typename T>
    static std::unique_ptr<T> Load(const std::string& fileName)
    {
        T probe;
        if (!IsSafeSaveName(fileName)) {
            Orvo::Log::Error("Save: refused file name " + fileName, Orvo::LogTags::Save);
            return nullptr;
        }
        return LoadSaveFileAtPath<T>(TypeFolder(probe.SaveTypeName()) / fileName);
    }

    template <typename T>
    static std::unique_ptr<T> LoadSaveFileAtPath(const std::filesystem::path& path, bool quiet = false)
    {
        auto record = std::make_unique<T>();
        if (!ReadRecordAtPath(path, *record, quiet)) return nullptr;
        return record;
    }

    // Every visible, readable file of the type folder, by file name; a record whose stored name differs from
    // its file's name takes the file's name and is written again at once.
    template <typename T>
    static std::map<std::string, std::unique_ptr<T>> LoadAll()
    {
        T probe;
        std::map<std::string, std::unique_ptr<T>> out;
        for (const auto& name : ListVisibleFiles(TypeFolder(probe.SaveTypeName()))) {
            auto record = LoadSaveFileAtPath<T>(TypeFolder(probe.SaveTypeName()) / name);
            if (!record) continue;
            if (record->SaveFileName != name) {
                Orvo::Log::Info("Save file " + record->SaveFileName + " seems to have been renamed to " + name + ".");
                record->SaveFileName = name;
                Save(*record);
            }
            out[name] = std::move(record);
        }
        return out;
    }

    // With an empty name removes the whole type folder; otherwise the first file whose record bears the name.
    template <typename T>
    static bool Delete(const std::string& saveName)
    {
        T probe;
        return DeleteInFolder(probe.SaveTypeName(), saveName, [](const std::filesystem::path& p, std::string& name) {
            auto record = LoadSaveFileAtPath<T>(p, true);
            if (!record) return false;
            name = record->SaveFileName;
            return true;
        });
    }

    template <typename T>
    static bool DoesSaveFileExists(const std::string& fileName)
    {
        T probe;
        std::error_code ec;
        return IsSafeSaveName(fileName) &&
               std::filesystem::is_regular_file(TypeFolder(probe.SaveTypeName()) / fileName, ec);
    }

    // Reads a record from JSON text; false with the reason on any failure.
    static bool LoadFromJson(std::string_view text, BaseSave& record, std::string& error);

    static bool SaveAchievements(const std::vector<AchievementProgression>& progression);
    // Replaces the list with the file's; false (list unchanged) when the file is missing or cannot be read.
    static bool LoadAchievements(std::vector<AchievementProgression>& progression);

    // AES-256-CBC with PKCS#7 padding; the cipher text alone.
    static std::string Encrypt(std::string_view text, const std::array<std::uint8_t, 32>& key,
                               const std::array<std::uint8_t, 16>& iv);
    static bool Decrypt(std::string_view bytes, const std::array<std::uint8_t, 32>& key,
                        const std::array<std::uint8_t, 16>& iv, std::string& text);

    // Writes to a hidden temporary file beside the target, then renames it over the target.
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
    // Moves an unreadable file aside; when that fails the path is held so nothing writes over it.
    static void KeepUnreadable(const std::filesystem::path& path, const std::string& reason);
    static bool IsHeldUnreadable(const std::filesystem::path& path);
    static void ForgetHeldFiles();
    // The files this run moved aside as unreadable, in order: where each was, where it is kept, and why.
    struct MovedAside {
        std::filesystem::path From;
        std::filesystem::path KeptAs;
        std::string Reason;
    };
    static std::vector<MovedAside> MovedAsideThisRun();

    static std::vector<std::string> ListVisibleFiles(const std::filesystem::path& folder);

private:
    static bool ReadRecordAtPath(const std::filesystem::path& path, BaseSave& record, bool quiet);
    static bool DeleteInFolder(const std::string& typeName, const std::string& saveName,
                               const std::function<bool(const std::filesystem::path&, std::string&)>& nameOf);
};

}  // namespace Fennick::SaveModule
