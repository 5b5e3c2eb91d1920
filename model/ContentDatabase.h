// Loaded content: every asset of a content folder by its relative path, with the diagnostics of loading.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "model/ContentRegistry.h"

// Reads one content file through the engine's asset loader (folder as its root); on success the file's JSON.
// Registers the content asset classes with the engine on first use.
bool LoadContentJsonFile(const std::filesystem::path& folder, const std::string& relativePath, nlohmann::json& data);

class ContentDatabase;

// The JSON of the assets that keep their source, by path, and the registry that read them. The first database read
// again from them is kept as the model of the later ones, which are copied from it object by object: copying is
// many times faster than reading the JSON, and gives the same objects. The model is never handed out, so no use
// changes it.
struct ContentSources {
    const ContentRegistry* Registry = nullptr;
    std::map<std::string, nlohmann::json> Assets;

    // The model, read from the JSON at the first call.
    std::shared_ptr<const ContentDatabase> Model() const;

private:
    mutable std::mutex m_ModelGuard;
    mutable std::shared_ptr<const ContentDatabase> m_Model;
};

class ContentDatabase {
public:
    explicit ContentDatabase(const ContentRegistry& registry = ContentRegistry::Instance()) : m_Registry(registry) {}

    // Loads every "*.json" file under the folder, in path order, then resolves references.
    // With logging on, each error is logged; an asset with an error is skipped, a dangling reference dropped.
    void LoadDirectory(const std::filesystem::path& folder);
    // Reads one asset from text under a relative path (no reference resolution yet).
    bool AddAsset(const std::string& relativePath, const std::string& text);
    bool AddAssetJson(const std::string& relativePath, const nlohmann::json& json);
    // Resolves the references of every asset added so far, then calls OnContentLoaded in path order.
    void ResolveReferences();

    // A database of its own read anew from kept sources: no object of it is shared with the database the sources
    // came from, the sources' model or another database read again. Its assets keep the same sources.
    static std::shared_ptr<ContentDatabase> ReadAgain(const std::shared_ptr<const ContentSources>& sources);
    // The same, always read from the JSON (how the model is made).
    static std::shared_ptr<ContentDatabase> ReadAgainFromJson(const std::shared_ptr<const ContentSources>& sources);

    std::shared_ptr<ContentObject> Find(const std::string& path) const;
    template <typename T>
    std::shared_ptr<T> Find(const std::string& path) const
    {
        return std::dynamic_pointer_cast<T>(Find(path));
    }
    // Every loaded asset of type T (or derived), in path order.
    template <typename T>
    std::vector<std::shared_ptr<T>> FindAll() const
    {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& [path, asset] : m_Assets)
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) result.push_back(typed);
        return result;
    }
    std::vector<std::string> AssetPaths() const;
    std::size_t AssetCount() const { return m_Assets.size(); }

    const ContentRegistry& Registry() const { return m_Registry; }
    const std::vector<ContentDiagnostic>& Diagnostics() const { return m_Diagnostics; }
    bool HasErrors() const { return !m_Diagnostics.empty(); }
    void SetLogErrors(bool log) { m_LogErrors = log; }

private:
    friend struct ContentSources;
    void Report(const ContentDiagnostic& diagnostic);
    // A copy of the model's objects, given the sources (none when an object cannot be copied).
    static std::shared_ptr<ContentDatabase> CopyOf(const ContentDatabase& model,
                                                   const std::shared_ptr<const ContentSources>& sources);

    const ContentRegistry& m_Registry;
    std::map<std::string, std::shared_ptr<ContentObject>> m_Assets;
    std::vector<std::function<void(ContentDatabase&, std::vector<ContentDiagnostic>&)>> m_PendingFixups;
    std::vector<ContentDiagnostic> m_Diagnostics;
    bool m_LogErrors = true;
    // The sources of the assets that keep theirs; given (and not added to) when the database is read again.
    std::shared_ptr<ContentSources> m_Sources;
    std::shared_ptr<const ContentSources> m_GivenSources;
};
