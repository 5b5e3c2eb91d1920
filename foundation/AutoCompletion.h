// Candidate values for the parameters of a console command, per parameter position or optional key.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ConsoleCommand.h"
#include "foundation/EnumInfo.h"

namespace Orvo::Console {

using AutoCompleteResult = ConsoleCommand::AutoCompleteResult;

// Source of candidates for one parameter. Generate receives the text typed so far and the
// designation under which AutoCompletion found the generator; the generators here that filter by
// text ignore the designation.
class ResultGenerator {
public:
    virtual ~ResultGenerator() = default;
    virtual AutoCompleteResult Generate(const std::string& paramValue, const std::string& paramInfo) = 0;
};

namespace detail {
// The candidates that contain paramValue (case ignored), or all of them for an empty value.
AutoCompleteResult Filter(const std::vector<std::string>& candidates, const std::string& paramValue);
}  // namespace detail

// Passes both arguments unchanged to the given function, which does its own filtering. An empty
// function yields a default result instead of throwing std::bad_function_call.
class CustomGenerator : public ResultGenerator {
public:
    explicit CustomGenerator(ConsoleCommand::ConsoleAutoCompleteFunction function) : m_function(std::move(function)) {}
    AutoCompleteResult Generate(const std::string& v, const std::string& i) override
    {
        return m_function ? m_function(v, i) : AutoCompleteResult();
    }

private:
    ConsoleCommand::ConsoleAutoCompleteFunction m_function;
};

class BoolGenerator : public ResultGenerator {
public:
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Through Filter, "r" offers only "True", while "e" offers both names.
    static const std::vector<std::string>& BOOL_NAMES()
    {
        static const std::vector<std::string> names{"True", "False"};
        return names;
    }
    AutoCompleteResult Generate(const std::string& v, const std::string&) override
    {
        return detail::Filter(BOOL_NAMES(), v);
    }
};

// The candidates are the names EnumInfo<T> lists, in that order; Filter keeps those containing the
// typed text.
template <typename T>
class EnumGenerator : public ResultGenerator {
public:
    AutoCompleteResult Generate(const std::string& v, const std::string&) override
    {
        return detail::Filter(EnumInfo<T>::Names(), v);
    }
};

// Asset files under the assets folder, addressed by their path (their key) with its file extension.
class AssetGenerator : public ResultGenerator {
public:
    using FilterDelegate = std::function<bool(const std::string& resourcePath)>;
    // An empty extension, folder list or callback switches that test off, so AssetGenerator("")
    // offers each file that has an extension. Folders are given relative to the assets root, with
    // '/' separators.
    AssetGenerator(std::string extension, std::vector<std::string> includeFolders = {},
                   FilterDelegate filterCallback = {}, bool fullPath = false)
        : m_extension(std::move(extension)),
          m_includeFolders(std::move(includeFolders)),
          m_filterCallback(std::move(filterCallback)),
          m_fullPath(fullPath)
    {}

    AutoCompleteResult Generate(const std::string& paramValue, const std::string&) override
    {
        return FindFiles(paramValue, m_extension, m_includeFolders, m_filterCallback, m_fullPath);
    }
    // Turns a name picked from the short list back into its key, under the same settings as
    // Generate. With an extension set, the value must be the bare file name, without folder or
    // extension; when nothing matches, the error is logged and an empty string returned.
    std::string GetCompletePath(const std::string& paramValue) const
    {
        return GetCompletePath(paramValue, m_extension, m_includeFolders, m_filterCallback);
    }

    // Returns whole keys in sorted order. The extension test is case-sensitive, unlike the text
    // and folder tests. The callback runs before the folder test, so it may be asked about keys
    // outside includeFolders.
    static std::vector<std::string> FindResourceLocations(const std::string& extension, const std::string& filter,
                                                          const std::vector<std::string>& includeFolders,
                                                          const FilterDelegate& filterCallback);
    static AutoCompleteResult FindFiles(const std::string& paramValue, const std::string& extension,
                                        const std::vector<std::string>& includeFolders,
                                        const FilterDelegate& filterCallback, bool fullPath);
    static std::string GetCompletePath(const std::string& paramValue, const std::string& extension,
                                       const std::vector<std::string>& includeFolders,
                                       const FilterDelegate& filterCallback);

private:
    std::string m_extension;
    std::vector<std::string> m_includeFolders;
    FilterDelegate m_filterCallback;
    // True offers "ui/Menu.json", false only "Menu"; in the short form, files of the same name in
    // different folders appear as equal entries.
    bool m_fullPath;
};

// Collects generators by parameter and is handed to a console command through its conversion
// operator. A parameter with no generator gets a default result. Generators must not be null,
// because the lookup calls them without a test.
class AutoCompletion {
public:
    // The dot belongs to the value, since keys are tested with ends_with on this text.
    static constexpr const char* ASSET_EXTENSION = ".asset";
    static constexpr const char* PREFAB_EXTENSION = ".json";

    AutoCompletion() = default;
    AutoCompletion(std::shared_ptr<ResultGenerator> generator, int paramIndex)
    {
        Add(std::move(generator), paramIndex);
    }
    AutoCompletion(std::shared_ptr<ResultGenerator> generator, const std::string& optionalKey)
    {
        Add(std::move(generator), optionalKey);
    }

    // A designation registered twice is logged and keeps its first generator.
    AutoCompletion& Add(std::shared_ptr<ResultGenerator> generator, int paramIndex)
    {
        // Positions and optional keys share one map: position 1 is stored as "1" and would collide
        // with an optional key "1".
        return Add(std::move(generator), std::to_string(paramIndex));
    }
    AutoCompletion& Add(std::shared_ptr<ResultGenerator> generator, const std::string& optionalKey);

    operator ConsoleCommand::ConsoleAutoCompleteFunction() const;

private:
    // Held by shared pointer, so copies of this object and the functions converted from it use one
    // map; an Add through one copy shows in the others.
    std::shared_ptr<std::map<std::string, std::shared_ptr<ResultGenerator>>> m_functionsByParam =
        std::make_shared<std::map<std::string, std::shared_ptr<ResultGenerator>>>();
};

}  // namespace Orvo::Console
