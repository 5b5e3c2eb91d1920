// Persistent preferences: typed key-value pairs in "PlayerPrefs.json" of the data folder.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // A value read with the wrong type, or a missing key, gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the values when they changed: to a temporary file, then renamed over the old one. Also run
    // when the application quits. Returns false (logged) when the file can't be written.
    static bool Save();

    // Forgets the values in memory; the next access reads the file again.
    static void Unload();
    static std::string GetFilePath();
};

}  // namespace engine
