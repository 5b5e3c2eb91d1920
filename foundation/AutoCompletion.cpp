/*
 * Turns what the user has typed into candidate lists for console parameters. Fixed lists go
 * through Filter; asset names come from a walk of the assets folder, which FindResourceLocations
 * narrows by extension, text, callback and folder for both FindFiles and GetCompletePath. An
 * AutoCompletion maps a parameter's designation to a generator and converts to the function the
 * console calls, which looks the generator up on each call. The folder is walked again for each
 * request, so new files show up without a refresh.
 */
#include "foundation/AutoCompletion.h"

#include <filesystem>

#include "engine/core/Assets.h"
#include <algorithm>

namespace Orvo::Console {

namespace {
bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    if (part.empty()) return true;
    // Adding to i, rather than subtracting the sizes, keeps the unsigned arithmetic from wrapping
    // when part is longer than text; the loop then doesn't run.
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
        if (Orvo::detail::StartsWithIgnoreCase(text.substr(i), part)) return true;
    return false;
}

AutoCompleteResult Whole(std::vector<std::string> list)
{
    // The bounds passed are 0 and count - 1: three entries give 0 and 2, an empty list gives 0 and
    // -1.
    const int count = static_cast<int>(list.size());
    return AutoCompleteResult(std::make_shared<const std::vector<std::string>>(std::move(list)), 0, count - 1);
}

// Keys of the asset store: paths under the assets folder, with '/' separators, in sorted order.
std::vector<std::string> AllKeys()
{
    std::vector<std::string> keys;
    namespace fs = std::filesystem;
    const fs::path root(engine::Assets::GetRoot());
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return keys;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) keys.push_back(fs::relative(it->path(), root, ec).generic_string());
    // Directory iteration has no specified order; sorting keeps the candidates stable and decides
    // which key GetCompletePath returns when several match.
    std::sort(keys.begin(), keys.end());
    return keys;
}
}  // namespace

AutoCompleteResult detail::Filter(const std::vector<std::string>& candidates, const std::string& paramValue)
{
    std::vector<std::string> list;
    for (const std::string& c : candidates)
        if (ContainsIgnoreCase(c, paramValue)) list.push_back(c);
    return Whole(std::move(list));
}

std::vector<std::string> AssetGenerator::FindResourceLocations(const std::string& extension, const std::string& filter,
                                                               const std::vector<std::string>& includeFolders,
                                                               const FilterDelegate& filterCallback)
{
    std::vector<std::string> kept;
    for (const std::string& key : AllKeys()) {
        // Drops files without an extension, including names such as ".cache", whose leading dot
        // doesn't start an extension.
        if (key.empty() || std::filesystem::path(key).extension().empty()) continue;
        if (!extension.empty() && !key.ends_with(extension)) continue;
        if (!filter.empty() && !ContainsIgnoreCase(key, filter)) continue;
        if (filterCallback && !filterCallback(key)) continue;
        if (!includeFolders.empty()) {
            bool inFolder = false;
            // Folders are compared as plain text prefixes of the key: "ui/" keeps to that folder,
            // while "ui" also takes "uikit/a.json".
            for (const std::string& f : includeFolders)
                inFolder = inFolder || Orvo::detail::StartsWithIgnoreCase(key, f);
            if (!inFolder) continue;
        }
        kept.push_back(key);
    }
    return kept;
}

AutoCompleteResult AssetGenerator::FindFiles(const std::string& paramValue, const std::string& extension,
                                             const std::vector<std::string>& includeFolders,
                                             const FilterDelegate& filterCallback, bool fullPath)
{
    std::vector<std::string> list;
    // The typed text is matched against the whole key even when short names are listed, so "ui"
    // offers "Menu" for "ui/Menu.json".
    for (const std::string& key : FindResourceLocations(extension, paramValue, includeFolders, filterCallback))
        list.push_back(fullPath ? key : std::filesystem::path(key).stem().string());
    return Whole(std::move(list));
}

std::string AssetGenerator::GetCompletePath(const std::string& paramValue, const std::string& extension,
                                            const std::vector<std::string>& includeFolders,
                                            const FilterDelegate& filterCallback)
{
    for (const std::string& key : FindResourceLocations(extension, paramValue, includeFolders, filterCallback)) {
        std::string shortName = key.substr(key.find_last_of('/') + 1);
        // An empty extension must skip this loop, since find would succeed at 0 for ever. With
        // ".json" and "menu", "ui/MainMenu.json" passes the filter but gives "MainMenu";
        // "ui/Menu.json" gives "Menu" and is returned.
        if (!extension.empty())
            for (std::size_t p; (p = shortName.find(extension)) != std::string::npos;)
                shortName.erase(p, extension.size());
        if (Orvo::detail::CompareOrdinalIgnoreCase(shortName, paramValue) == 0) return key;
    }
    ConsoleCommand::WriteLine("The asset name \"" + paramValue + "\" doesn't match with the assets list");
    Log::Error("GetCompletePath: the asset name \"" + paramValue + "\" doesn't match with the assets list");
    return {};
}

AutoCompletion& AutoCompletion::Add(std::shared_ptr<ResultGenerator> generator, const std::string& optionalKey)
{
    if (!m_functionsByParam->emplace(optionalKey, std::move(generator)).second)
        Log::Error("AutoCompletion: '" + optionalKey + "' already has a generator", LogTags::Code);
    return *this;
}

AutoCompletion::operator ConsoleCommand::ConsoleAutoCompleteFunction() const
{
    // The returned function shares the map, so it outlives this object and sees generators added
    // later.
    auto functions = m_functionsByParam;
    return [functions](const std::string& paramValue, const std::string& paramInfo) {
        auto it = functions->find(paramInfo);
        return it == functions->end() ? AutoCompleteResult() : it->second->Generate(paramValue, paramInfo);
    };
}

}  // namespace Orvo::Console
