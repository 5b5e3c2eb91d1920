/*
 * Loads a content folder into a map of assets by relative path, and makes separate copies of the
 * assets that keep their JSON source. LoadDirectory reads the files in sorted order and passes
 * each to AddAssetJson, which stores the asset and queues its references as fixups.
 * ResolveReferences has to follow the last added asset, because a fixup looks up its target in the
 * map. ReadAgain copies from the model cached in ContentSources and falls back to reading the kept
 * JSON. Problems become diagnostics and do not stop the load of the other files.
 */
#include "model/ContentDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/DocumentLimits.h"
#include "engine/core/FileRead.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/Log.h"

namespace {

// The engine-side asset of a content file: its JSON, read by the content registry afterwards.
class ContentAssetFile : public engine::Asset {
public:
    nlohmann::json Data;
    bool FromJson(const nlohmann::json& data) override
    {
        // Takes any JSON as it is; the type and the fields are checked later, in AddAssetJson.
        Data = data;
        return true;
    }
};

// Maps every asset class name to the same ContentAssetFile, since only the JSON is wanted from the
// engine. The IsRegistered test lets this run before each load without registering a name twice.
void RegisterContentAssetTypes(const ContentRegistry& registry)
{
    for (const std::string& name : registry.ClassNames()) {
        const ContentClass* cls = registry.FindClass(name);
        if (cls && cls->IsAsset && cls->Create && !engine::TypeRegistry::IsRegistered(name))
            engine::TypeRegistry::RegisterAsset<ContentAssetFile>(name);
    }
}

}  // namespace

// Returns false and leaves data untouched when the engine gives no file.
bool LoadContentJsonFile(const std::filesystem::path& folder, const std::string& relativePath, nlohmann::json& data)
{
    RegisterContentAssetTypes(ContentRegistry::Instance());
    std::string previousRoot = engine::Assets::GetRoot();
    std::string root = folder.generic_string();
    bool switchRoot = previousRoot != root;
    // The engine's root is shared static state, so it is switched for this one load only. It is
    // put back before the result is tested, so a refused file also leaves the earlier root in
    // place.
    if (switchRoot) engine::Assets::SetRoot(root);
    std::shared_ptr<ContentAssetFile> file = engine::Assets::Load<ContentAssetFile>(relativePath);
    if (switchRoot) engine::Assets::SetRoot(previousRoot);
    if (!file) return false;
    data = file->Data;
    return true;
}

void ContentDatabase::Report(const ContentDiagnostic& diagnostic)
{
    // Kept whether or not logging is on, so HasErrors does not depend on SetLogErrors.
    m_Diagnostics.push_back(diagnostic);
    if (m_LogErrors) Orvo::Log::Error(diagnostic.ToString(), Orvo::LogTags::Config);
}

bool ContentDatabase::AddAsset(const std::string& relativePath, const std::string& text)
{
    std::string error;
    nlohmann::json json = engine::ParseJson(text, &error);
    if (json.is_discarded()) {
        Report({relativePath, "", "invalid JSON: " + error});
        return false;
    }
    return AddAssetJson(relativePath, json);
}

// All or nothing: with any error in the file, neither the asset nor its fixups are stored.
bool ContentDatabase::AddAssetJson(const std::string& relativePath, const nlohmann::json& json)
{
    ContentReadContext ctx(m_Registry, relativePath);
    std::shared_ptr<ContentObject> asset;
    if (!json.is_object()) {
        ctx.Error("$", "expected an asset object, found " + JsonKindName(json));
    } else {
        auto typeIt = json.find("$type");
        if (typeIt == json.end() || !typeIt->is_string()) {
            ctx.Error("$", "missing field \"$type\"");
        } else {
            std::string typeName = typeIt->get<std::string>();
            const ContentClass* cls = m_Registry.FindClass(typeName);
            if (!cls) {
                ctx.Error("$.$type", "unknown type \"" + typeName + "\"");
            } else if (!cls->IsAsset || !cls->Create) {
                ctx.Error("$.$type", "type \"" + typeName + "\" cannot be an asset file of its own");
            } else {
                asset = cls->Create();
                // A path that is not empty is also how CopyPointer later tells an asset from a
                // nested object.
                asset->ContentPath = relativePath;
                m_Registry.ReadObject(*cls, asset.get(), nullptr, json, ctx, "$");
            }
        }
    }
    // All errors of the file are reported together. The fixups found so far are dropped with ctx,
    // so none can later assign into the discarded object.
    if (!ctx.Errors.empty()) {
        for (const auto& error : ctx.Errors) Report(error);
        return false;
    }
    // The first asset under a path stays; a later one is reported and dropped.
    if (m_Assets.contains(relativePath)) {
        Report({relativePath, "$", "duplicate asset path"});
        return false;
    }
    m_Assets[relativePath] = asset;
    // A database read again already has its sources and collects none. Otherwise they are made at
    // the first asset that needs them, so a database without such assets has no sources. They
    // point to the registry without owning it, so the registry must outlive them.
    if (asset->KeepsSource() && !m_GivenSources) {
        if (!m_Sources) {
            m_Sources = std::make_shared<ContentSources>();
            m_Sources->Registry = &m_Registry;
        }
        m_Sources->Assets[relativePath] = json;
    }
    for (auto& fixup : ctx.Fixups) m_PendingFixups.push_back(std::move(fixup));
    return true;
}

void ContentDatabase::ResolveReferences()
{
    std::vector<ContentDiagnostic> diagnostics;
    // The fixups are moved to a local list and the member is cleared, so a second call does not
    // run them again.
    auto fixups = std::move(m_PendingFixups);
    m_PendingFixups.clear();
    for (auto& fixup : fixups) fixup(*this, diagnostics);
    for (const auto& diagnostic : diagnostics) Report(diagnostic);
    // Given sources come first, so assets read again share the handle they were read from.
    const std::shared_ptr<const ContentSources> sources = m_GivenSources ? m_GivenSources : m_Sources;
    for (const auto& [path, asset] : m_Assets)
        if (asset->KeepsSource()) asset->Sources = sources;
    // Kept as separate passes: every reference and source is set before the first OnContentLoaded,
    // and every OnContentLoaded is done before the first Validate.
    for (const auto& [path, asset] : m_Assets) asset->OnContentLoaded();
    for (const auto& [path, asset] : m_Assets) {
        std::vector<ContentDiagnostic> problems;
        asset->Validate(problems);
        for (auto& problem : problems) {
            // Replaces whatever file name the asset's own check filled in.
            problem.File = path;
            Report(problem);
        }
    }
}

void ContentDatabase::LoadDirectory(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Report({folder.generic_string(), "", "not a content folder"});
        return;
    }
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // The generic form uses forward slashes on every platform, so the map keys and the prefix
        // tests below do not depend on the system's separator.
        std::string relative = std::filesystem::relative(it->path(), folder).generic_string();
        // The interface's own assets (colours, icon and view sets) are read by the interface, not the rules.
        if (relative.rfind("ui/", 0) == 0) continue;
        // The online layer's own graphs name the online layer's conditions; it loads them itself.
        if (relative.rfind("online/", 0) == 0) continue;
        files.push_back(std::move(relative));
    }
    // Directory iteration has no specified order; sorting gives the same load and report order on
    // each run.
    std::sort(files.begin(), files.end());
    for (const std::string& relative : files) {
        nlohmann::json data;
        if (LoadContentJsonFile(folder, relative, data)) {
            AddAssetJson(relative, data);
            continue;
        }
        // The engine refused the file (and said why); read it here to report the precise problem.
        std::string text, refused;
        if (!engine::ReadRegularFile(folder / relative, text, refused)) {
            Report({relative, "", "cannot open file: " + refused});
            continue;
        }
        // Goes through the same checks as the normal route, so a file that proves readable and
        // valid here is still added.
        AddAsset(relative, text);
    }
    ResolveReferences();
}

std::shared_ptr<ContentDatabase> ContentDatabase::ReadAgainFromJson(
    const std::shared_ptr<const ContentSources>& sources)
{
    if (!sources || !sources->Registry) return nullptr;
    auto database = std::make_shared<ContentDatabase>(*sources->Registry);
    // Set before the first AddAssetJson, which would otherwise gather a second set of sources.
    database->m_GivenSources = sources;
    for (const auto& [path, json] : sources->Assets) database->AddAssetJson(path, json);
    database->ResolveReferences();
    return database;
}

std::shared_ptr<const ContentDatabase> ContentSources::Model() const
{
    // Held during the whole first read, so that threads arriving together wait and get the same
    // model. The mutex is not recursive and the read runs OnContentLoaded and Validate under it,
    // so neither may call Model on these same sources.
    const std::lock_guard<std::mutex> lock(m_ModelGuard);
    if (m_Model || !Registry) return m_Model;
    // Read without the sources' handle: the model's assets holding these sources would keep them alive for ever.
    auto self = std::shared_ptr<const ContentSources>(std::shared_ptr<const ContentSources>(), this);
    // Not null here: the handle owns nothing but still points to this object, and Registry was
    // tested above.
    std::shared_ptr<ContentDatabase> model = ContentDatabase::ReadAgainFromJson(self);
    // The handle does not keep the sources alive, so it is removed from the model and its assets
    // before the model is cached.
    model->m_GivenSources.reset();
    for (const auto& [path, asset] : model->m_Assets)
        if (asset) asset->Sources.reset();
    m_Model = model;
    return m_Model;
}

// Works in two passes over the model's map, first making empty copies and then filling them.
// Returns null as soon as one object cannot be copied, and the partial database is dropped.
std::shared_ptr<ContentDatabase> ContentDatabase::CopyOf(const ContentDatabase& model,
                                                         const std::shared_ptr<const ContentSources>& sources)
{
    auto database = std::make_shared<ContentDatabase>(model.m_Registry);
    database->m_GivenSources = sources;
    database->m_LogErrors = model.m_LogErrors;
    ContentCopyContext ctx(model.m_Registry, *database);
    // Every asset first, so that a reference finds the copy of its asset.
    std::vector<std::pair<const ContentClass*, ContentObject*>> made;
    made.reserve(model.m_Assets.size());
    for (const auto& [path, asset] : model.m_Assets) {
        // Found by the class name's address: once for each class, not by its text for each asset.
        const ContentClass* cls = nullptr;
        if (asset) {
            ContentCopyContext::ClassPlan& plan = ctx.Classes[asset->ClassName()];
            if (!plan.Class)
                if (const ContentClass* found = model.m_Registry.FindClass(asset->ClassName()))
                    plan = {found, model.m_Registry.Chain(*found), nullptr, {}};
            cls = plan.Class;
        }
        if (!cls || !cls->Create) return nullptr;
        std::shared_ptr<ContentObject> copy = cls->Create();
        copy->ContentPath = path;
        // The raw pointer stays valid because the new database owns the copy. Both passes walk the
        // same map, so the position in this list pairs each copy with its original.
        made.emplace_back(cls, copy.get());
        ctx.Assets.emplace(asset.get(), copy);
        // The model's paths come in sorted order, so each one belongs at the end, and the hint
        // saves a search.
        database->m_Assets.emplace_hint(database->m_Assets.end(), path, std::move(copy));
    }
    std::size_t index = 0;
    for (const auto& [path, asset] : model.m_Assets) {
        const auto& [cls, copy] = made[index++];
        model.m_Registry.CopyObject(*cls, copy, nullptr, asset.get(), nullptr, ctx);
        if (ctx.Failed) return nullptr;
    }
    // As reading ends: the problems the model's reading found, the sources, then the loaded call in path order.
    database->m_Diagnostics = model.m_Diagnostics;
    // Validate is not run again: its findings came over with the model's diagnostics, which are
    // copied without being logged a second time.
    for (const auto& [path, asset] : database->m_Assets)
        if (asset->KeepsSource()) asset->Sources = sources;
    for (const auto& [path, asset] : database->m_Assets) asset->OnContentLoaded();
    return database;
}

std::shared_ptr<ContentDatabase> ContentDatabase::ReadAgain(const std::shared_ptr<const ContentSources>& sources)
{
    if (!sources || !sources->Registry) return nullptr;
    // Copying is tried first; a null copy leads to the slower read from JSON below.
    if (const std::shared_ptr<const ContentDatabase> model = sources->Model())
        if (std::shared_ptr<ContentDatabase> copy = CopyOf(*model, sources)) return copy;
    return ReadAgainFromJson(sources);
}

std::shared_ptr<ContentObject> ContentDatabase::Find(const std::string& path) const
{
    auto it = m_Assets.find(path);
    return it == m_Assets.end() ? nullptr : it->second;
}

// The paths come out sorted, as the map is ordered by path.
std::vector<std::string> ContentDatabase::AssetPaths() const
{
    std::vector<std::string> paths;
    for (const auto& [path, asset] : m_Assets) paths.push_back(path);
    return paths;
}
