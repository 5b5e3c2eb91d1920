// The developer console. In this system the console is not allowed: it has no display, no command registry
// and no variable store, and its entry points give fixed results; only its logging calls act. The command
// records, the parameter reader and auto-completion work for when a console runs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "foundation/AList.h"
#include "foundation/Log.h"
#include "foundation/Singleton.h"
#include "foundation/TextConversion.h"

namespace Orvo {

// The nested types don't need a running console: dictionaries hold commands by name, a command
// declares its flags, and Parameters reads a line against that declaration. Their messages leave
// through the static WriteLine.
class ConsoleCommand : public Singleton<ConsoleCommand> {
public:
    static constexpr float BLINK_DURATION = 0.5f;
    static constexpr float FPS_DURATION = 0.5f;
    static constexpr float KEY_REPEAT_INITIAL_DELAY = 0.4f;
    static constexpr float KEY_REPEAT_DELAY = 0.05f;
    static constexpr float KEY_REPEAT_SCROLL_DELAY = 0.03f;
    static constexpr const char* DEFAULT_FONT = "Arial.ttf";

    // ------------------------------------------------------------ completion results

    // A window over a sorted list of texts, walked as an enumerator.
    class AutoCompleteResult {
    public:
        // Stays at the bounds 0 and -1 with no list: an invalid window of no entries.
        AutoCompleteResult() = default;
        // Both bounds are inclusive. The list is shared and not copied, so the result keeps it
        // alive.
        AutoCompleteResult(std::shared_ptr<const std::vector<std::string>> list, int lowerBound, int upperBound);

        const std::shared_ptr<const std::vector<std::string>>& List() const { return m_list; }
        int LowerBound() const { return m_lowerBound; }
        int UpperBound() const { return m_upperBound; }
        // Both ends count, so a window from 2 to 4 has 3 entries.
        int Count() const { return m_upperBound - m_lowerBound + 1; }
        bool IsValid() const { return m_upperBound >= m_lowerBound; }
        std::string CommonBase() const;
        const std::string& Current() const;
        bool MoveNext();
        bool MoveTo(std::string_view key);
        // Puts the position before the window, so the next MoveNext gives its first entry.
        void Reset() { m_current = -1; }
        // Lets go of the list but keeps the bounds, so IsValid can still be true afterwards; this
        // is why the readers of entries test the list as well.
        void Dispose() { m_list.reset(); }
        // The window's entries, in order.
        std::vector<std::string> Entries() const;

    private:
        int m_lowerBound = 0;
        int m_upperBound = -1;
        int m_current = -1;
        std::shared_ptr<const std::vector<std::string>> m_list;
    };
    static const AutoCompleteResult& AUTO_COMPLETE_NO_RESULT();

    // Text keys to values, sorted by the ordinal comparison that ignores letter case.
    template <typename T>
    class AutoCompleteDictionary {
    public:
        virtual ~AutoCompleteDictionary() = default;
        int Count() const { return static_cast<int>(m_values.size()); }
        // The reference is to the current list, which Add and Remove replace, so don't hold it
        // across either.
        const std::vector<std::string>& Keys() const { return *m_keys; }
        // False when the key is present already.
        bool Add(const std::string& key, std::shared_ptr<T> value)
        {
            auto [index, found] = Find(key);
            if (found) return false;
            // The keys are copied, not edited, because completion results may still share the old
            // list and their bounds refer to it. Each change therefore costs a copy of all the
            // keys.
            auto keys = std::make_shared<std::vector<std::string>>(*m_keys);
            keys->insert(keys->begin() + index, key);
            m_keys = keys;
            // The same index serves both vectors, which is what keeps a key and its value
            // together.
            m_values.insert(m_values.begin() + index, std::move(value));
            return true;
        }
        // Gives false for an unknown key. As in Add, the key list is replaced so that earlier
        // results keep theirs.
        bool Remove(const std::string& key)
        {
            auto [index, found] = Find(key);
            if (!found) return false;
            auto keys = std::make_shared<std::vector<std::string>>(*m_keys);
            keys->erase(keys->begin() + index);
            m_keys = keys;
            m_values.erase(m_values.begin() + index);
            return true;
        }
        // A miss sets the result to null instead of leaving the old pointer.
        bool TryGetValue(const std::string& key, std::shared_ptr<T>& result) const
        {
            auto [index, found] = Find(key);
            result = found ? m_values[static_cast<std::size_t>(index)] : nullptr;
            return found;
        }
        AutoCompleteResult AutoComplete(std::string_view lookupString) const;

    protected:
        // The first position whose key is not below key, and whether it equals key.
        std::pair<int, bool> Find(std::string_view key) const;

        // Starts as an empty list and is only ever swapped for another, so it is dereferenced
        // without a test.
        std::shared_ptr<std::vector<std::string>> m_keys = std::make_shared<std::vector<std::string>>();
        // Runs parallel to the keys: entry i belongs to key i.
        std::vector<std::shared_ptr<T>> m_values;
    };

    // Dotted paths: every prefix ending with '.' is a group G holding the next level.
    template <typename T, typename G>
    class AutoCompleteDictionaryWithGrouping : public AutoCompleteDictionary<T> {
    public:
        using Base = AutoCompleteDictionary<T>;
        // Hides the base method and doesn't override it. Called through a Base pointer or
        // reference, a dotted name is just one plain key, and the definitions below rely on that.
        bool Add(const std::string& name, std::shared_ptr<T> value);
        bool Remove(const std::string& name) { return RemoveFrom(*this, name, 0); }
        bool TryGetValue(const std::string& name, std::shared_ptr<T>& result) const;
        AutoCompleteResult AutoComplete(const std::string& name) const;

    private:
        const Base* Innermost(const std::string& name) const;
        static bool RemoveFrom(AutoCompleteDictionaryWithGrouping& dict, const std::string& name, std::size_t from);
    };

    class Parameters;
    using ConsoleCommandFunction = std::function<engine::Task(Parameters&)>;
    using ConsoleAutoCompleteFunction =
        std::function<AutoCompleteResult(const std::string& paramValue, const std::string& paramInfo)>;

    // ------------------------------------------------------------ commands

    class Command {
    public:
        // A flag (key alone) or an optional parameter with its default value.
        struct KeyBasedDescription {
            // Held without the dash, as lookups compare it with the text after it.
            std::string Key;
            // The default as text; it is converted only when GetOptionalValue reads it, so a
            // default of the wrong form shows up there.
            std::string Value;
            // Tells an option with an empty default from a flag, as both have an empty Value.
            bool HasValue = false;
            explicit KeyBasedDescription(std::string key) : Key(std::move(key)) {}
            KeyBasedDescription(std::string key, std::string value)
                : Key(std::move(key)), Value(std::move(value)), HasValue(true)
            {}
        };

        // The parameters are passed by reference, so they must live until the returned task is
        // done with them.
        ConsoleCommandFunction Callback;
        ConsoleAutoCompleteFunction AutoComplete;
        // Unset by the constructor with a single description, which puts its text in ShortHelp.
        std::optional<std::string> Help;
        std::string ShortHelp;
        std::string Name;
        std::vector<KeyBasedDescription> KeyBasedDescriptions;

        Command(std::string name, std::string helpDescription, ConsoleCommandFunction callback,
                ConsoleAutoCompleteFunction autocomplete);
        Command(std::string name, std::string help, std::string shortHelp, ConsoleCommandFunction callback,
                ConsoleAutoCompleteFunction autocomplete);
        virtual ~Command() = default;

        const KeyBasedDescription* GetDescription(std::string_view key) const;
        AutoCompleteResult AutoCompleteFlags(std::string_view paramValue) const;

    protected:
        // For derived records that are named later, as Group is through SetGroupName.
        Command() { KeyBasedDescriptions.emplace_back("help"); }
    };

    // What the grouping dictionary asks of G beyond these methods: it must be
    // default-constructible and derive from T, because groups are stored among the values and
    // recognised by a dynamic cast.
    template <typename T, typename G>
    class IAutoCompleteGroup {
    public:
        virtual ~IAutoCompleteGroup() = default;
        virtual const std::string& GroupName() const = 0;
        virtual void SetGroupName(std::string name) = 0;
        virtual AutoCompleteDictionaryWithGrouping<T, G>& Children() = 0;
    };

    // A group is itself a command, so it can stand beside plain ones in a dictionary. Its name is
    // the full prefix with the closing dot, such as "sound.".
    class Group : public Command, public IAutoCompleteGroup<Command, Group> {
    public:
        Group() { ShortHelp = "(no description)"; }
        const std::string& GroupName() const override { return Name; }
        void SetGroupName(std::string name) override { Name = std::move(name); }
        AutoCompleteDictionaryWithGrouping<Command, Group>& Children() override { return m_children; }

    private:
        // A group can hold this by value although it is not yet complete here, because the
        // dictionary needs the complete type only inside its member functions.
        AutoCompleteDictionaryWithGrouping<Command, Group> m_children;
    };

    // Takes its arguments and drops them, so declaring one registers nothing.
    struct StaticCommand {
        StaticCommand(std::string_view, ConsoleCommandFunction, std::string_view, std::string_view) {}
    };

    // ------------------------------------------------------------ parameters of a typed line

    class Parameters {
    public:
        // Only cuts the line into values; flags and options stay among them until ExtractOptionals
        // has run.
        explicit Parameters(std::string_view parameters);

        // Includes the command's name, and the flags and options too until they are extracted.
        int Count() const { return static_cast<int>(m_values.size()); }
        const IReadList<std::string>& Values() const { return m_values; }
        const std::vector<std::string>& Flags() const { return m_flags; }

        bool Check(int requiredParameters = -1) const;
        std::string GetValue(int index) const;
        template <typename T>
        bool GetValue(int index, T& value) const
        {
            // The result is cleared first, so after a false return it holds T{} and not the
            // caller's earlier value. Index 0 is the command's name and the first parameter is at
            // 1.
            value = T{};
            T parsed{};
            if (index >= 0 && index < Count() && ParseValue(m_values[static_cast<std::size_t>(index)], parsed)) {
                value = std::move(parsed);
                return true;
            }
            WriteLine(Format("Error: invalid parameter (#{0})", index));
            return false;
        }
        // The same test as GetValue without the logged error, for trying a type before settling on
        // it.
        template <typename T>
        bool IsValueType(int index) const
        {
            T parsed{};
            return index >= 0 && index < Count() && ParseValue(m_values[static_cast<std::size_t>(index)], parsed);
        }
        // Finds nothing until ExtractOptionals has filled the flags.
        bool HasFlag(std::string_view key) const;
        bool HasOptional(const std::string& key, bool includeMissing = false) const;
        // Defaults are found here as well, so an option left off the line with the default "3"
        // reads as the int 3. An undeclared key and a text that doesn't convert both give false
        // and the same error line.
        template <typename T>
        bool GetOptionalValue(const std::string& key, T& value) const
        {
            value = T{};
            auto it = m_optionalValues.find(key);
            T parsed{};
            if (it != m_optionalValues.end() && ParseValue(it->second, parsed)) {
                value = std::move(parsed);
                return true;
            }
            WriteLine("Error: invalid optional parameter value (key: " + key +
                      ", value: " + (it == m_optionalValues.end() ? std::string() : it->second) + ")");
            return false;
        }
        // Takes the command's flags and optional parameters out of the values (the console runs it once the
        // command is known).
        bool ExtractOptionals(const Command& command);

        static bool IsFlag(std::string_view text);
        static std::string Escape(const std::optional<std::string>& rawString);
        static int EscapedIndexOf(const std::optional<std::string>& rawString, int pos);
        // A negative endPos means the end of the text, here and in Extract.
        static int EndIndexOf(std::string_view src, int startPos = 0, int endPos = -1);
        static std::optional<std::string> Extract(std::string_view src, int startPos = 0, int endPos = -1);

    private:
        static void WriteLine(const std::string& message);
        // Enumeration members by name, letter case ignored; other types by their text form.
        template <typename T>
        static bool ParseValue(std::string_view text, T& parsed)
        {
            if constexpr (std::is_enum_v<T>) return PreferencesEditor::GetEnumValue(text, parsed, true);
            else return TextConversion::TryParse(text, parsed);
        }

        AList<std::string> m_values{8};
        // Typed values and defaults together, by key without the dash.
        std::map<std::string, std::string> m_optionalValues;
        // The keys above whose value is the declared default and was not typed.
        std::set<std::string> m_missingOptionalValues;
        std::vector<std::string> m_flags;
    };

    // ------------------------------------------------------------ the inert console

    static bool IsAllowed() { return false; }
    bool IsCommandExecuting() const { return false; }
    int PendingCommandCount() const { return 0; }
    bool ConsoleIsDisplayed() const { return false; }

    // Reports success although nothing is stored and the listener is never called.
    template <typename T>
    bool CreateVariable(std::string_view, const T&, std::string_view, std::function<void(const T&)> = {})
    {
        return true;
    }
    // Gives back the caller's own default, whatever was passed to CreateVariable or SetVariable
    // before.
    template <typename T>
    T GetVariable(std::string_view, T defaultValue) const
    {
        return defaultValue;
    }
    template <typename T>
    void SetVariable(std::string_view, const T&)
    {}
    void DestroyVariable(std::string_view) {}
    // False tells the caller that the listener was not taken and will not be called.
    template <typename T>
    bool RegisterVariableStateListener(std::string_view, std::function<void(const T&)>, bool)
    {
        return false;
    }
    // Both overloads discard the callback, so a command registered here never runs.
    void RegisterCommand(std::string_view, ConsoleCommandFunction, std::string_view, std::string_view, bool) {}
    void RegisterCommand(std::string_view, ConsoleCommandFunction, ConsoleAutoCompleteFunction, std::string_view,
                         std::string_view, bool)
    {}
    void RemoveCommandIfExists(std::string_view) {}
    // A true result doesn't mean there are parameters: the pointer is always cleared, so test it
    // before use.
    bool CheckCommand(std::unique_ptr<Parameters>& parameters, std::string_view, std::string&)
    {
        parameters.reset();
        return true;
    }
    void ExecuteLine(std::string_view) {}

    // Through the log, with the console component as context when it exists.
    static void WriteLine(std::string_view message, Log::Verbosity verbosity = Log::Verbosity::INFO);
    static void WriteWarning(std::string_view message) { WriteLine(message, Log::Verbosity::WARNING); }
    static void WriteError(std::string_view message) { WriteLine(message, Log::Verbosity::ERROR); }

private:
    engine::Task ExecuteCommand() { co_return; }
};

// ---------------------------------------------------------------- template definitions

namespace detail {
// Declared in the header because the templates below call them from whatever file instantiates
// them.
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
}  // namespace detail

template <typename T>
std::pair<int, bool> ConsoleCommand::AutoCompleteDictionary<T>::Find(std::string_view key) const
{
    // Binary search: keys before lo sort below the key, and those from hi on don't. Looking for
    // "beta" among "alpha" and "gamma" takes hi to 1, then lo to 1, and returns 1 with false,
    // which is the place to insert it. The list must be sorted by this same comparison.
    int lo = 0, hi = Count();
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (detail::CompareOrdinalIgnoreCase((*m_keys)[static_cast<std::size_t>(mid)], key) < 0) lo = mid + 1;
        else hi = mid;
    }
    bool found = lo < Count() && detail::CompareOrdinalIgnoreCase((*m_keys)[static_cast<std::size_t>(lo)], key) == 0;
    return {lo, found};
}

template <typename T>
ConsoleCommand::AutoCompleteResult ConsoleCommand::AutoCompleteDictionary<T>::AutoComplete(
    std::string_view lookup) const
{
    // The text needn't be a key. If any key starts with it, the first one not below it does: among
    // "quit", "sound." and "speed", "s" leads to index 1 and the window grows to 2.
    auto [index, found] = Find(lookup);
    (void)found;
    const auto& keys = *m_keys;
    // The result carries the list but an empty window, so IsValid is false.
    if (index >= Count() || !detail::StartsWithIgnoreCase(keys[static_cast<std::size_t>(index)], lookup))
        return AutoCompleteResult(m_keys, 0, -1);
    int lower = index, upper = index;
    while (lower > 0 && detail::StartsWithIgnoreCase(keys[static_cast<std::size_t>(lower - 1)], lookup)) --lower;
    // Sorting puts the matches side by side, so the first key that doesn't match ends the window.
    // An empty lookup takes in the whole list.
    while (upper + 1 < Count() && detail::StartsWithIgnoreCase(keys[static_cast<std::size_t>(upper + 1)], lookup))
        ++upper;
    return AutoCompleteResult(m_keys, lower, upper);
}

// Creates the missing groups on the way down. "sound.music.volume" puts "sound." at the top,
// "sound.music." inside it, and the value in that one under its full name. False means the name is
// taken or a plain entry stands where a group is needed.
template <typename T, typename G>
bool ConsoleCommand::AutoCompleteDictionaryWithGrouping<T, G>::Add(const std::string& name, std::shared_ptr<T> value)
{
    Base* current = this;
    for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
        const std::string prefix = name.substr(0, dot + 1);
        std::shared_ptr<T> existing;
        std::shared_ptr<G> group;
        if (current->TryGetValue(prefix, existing)) group = std::dynamic_pointer_cast<G>(existing);
        if (!group) {
            if (existing) return false;  // a leaf holds the group's name
            group = std::make_shared<G>();
            group->SetGroupName(prefix);
            // Goes through Base because the grouping Add would split the dotted prefix again.
            current->Base::Add(prefix, group);
        }
        current = &group->Children();
    }
    return current->Base::Add(name, std::move(value));
}

// Follows the same prefixes as Add without creating any. A name without a dot gives this
// dictionary, and a missing group gives null.
template <typename T, typename G>
const typename ConsoleCommand::AutoCompleteDictionaryWithGrouping<T, G>::Base*
ConsoleCommand::AutoCompleteDictionaryWithGrouping<T, G>::Innermost(const std::string& name) const
{
    const Base* current = this;
    for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
        std::shared_ptr<T> existing;
        if (!current->Base::TryGetValue(name.substr(0, dot + 1), existing)) return nullptr;
        // An entry under a dotted prefix may still be a plain value, which the cast turns into
        // null.
        auto group = std::dynamic_pointer_cast<G>(existing);
        if (!group) return nullptr;
        current = &group->Children();
    }
    return current;
}

template <typename T, typename G>
bool ConsoleCommand::AutoCompleteDictionaryWithGrouping<T, G>::TryGetValue(const std::string& name,
                                                                           std::shared_ptr<T>& result) const
{
    const Base* inner = Innermost(name);
    if (!inner) {
        result = nullptr;
        return false;
    }
    // Searches by the full name, as the keys inside a group keep their whole path.
    return inner->Base::TryGetValue(name, result);
}

// Only one level is offered: "sou" finds the group "sound." but not its contents, while "sound.m"
// searches inside it. If a group on the path is missing, the result has no list at all.
template <typename T, typename G>
ConsoleCommand::AutoCompleteResult ConsoleCommand::AutoCompleteDictionaryWithGrouping<T, G>::AutoComplete(
    const std::string& name) const
{
    const Base* inner = Innermost(name);
    return inner ? inner->Base::AutoComplete(name) : AutoCompleteResult();
}

// Goes down one group per call. `from` only marks where to look for the next dot; the prefix is
// always cut from the start of the name, since the keys are full paths.
template <typename T, typename G>
bool ConsoleCommand::AutoCompleteDictionaryWithGrouping<T, G>::RemoveFrom(AutoCompleteDictionaryWithGrouping& dict,
                                                                          const std::string& name, std::size_t from)
{
    const std::size_t dot = name.find('.', from);
    if (dot == std::string::npos) return dict.Base::Remove(name);
    const std::string prefix = name.substr(0, dot + 1);
    std::shared_ptr<T> existing;
    if (!dict.Base::TryGetValue(prefix, existing)) return false;
    auto group = std::dynamic_pointer_cast<G>(existing);
    if (!group) return false;
    const bool removed = RemoveFrom(group->Children(), name, dot + 1);
    // Clears emptied groups on the way back up, so completion doesn't offer a group with nothing
    // in it. Removing the only entry of "sound.music." drops that group, and then "sound." if it
    // has become empty too.
    if (removed && group->Children().Count() == 0) dict.Base::Remove(prefix);
    return removed;
}

}  // namespace Orvo
