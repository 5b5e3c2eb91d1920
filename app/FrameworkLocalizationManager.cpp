/*
 * Loads a language's text files into a table of keys and texts, and answers translation requests
 * from it. LoadDataAsync starts one request per file; the handler of the last one to finish builds
 * a LocalizationData and gives it to the callback. SetCurrent stores that data and then notifies
 * the listeners, and each enabled LocalizedText answers by translating its key again. A lookup
 * goes from the key through the manager instance to the data, and falls back to the raw key when
 * there is no text. A shared load number lets a newer load cancel the result of an older one still
 * running.
 */
#include "app/FrameworkLocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/StringExtensions.h"

namespace Orvo {

namespace {
using Language = LocalizationManager::Language;

// The cast matters: std::tolower is undefined for a negative char, which the bytes of accented
// UTF-8 letters can be. Under the "C" locale that Boot sets by default, those bytes stay as they
// are.
char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
std::string Lower(const std::string& text)
{
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}
bool EqualsIgnoreCase(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }
std::string Trim(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}
// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Reads one text file of the assets folder in the frame after it starts.
class TextFileRequest final : public engine::AsyncOperation {
public:
    explicit TextFileRequest(std::string key) : m_key(std::move(key)) {}
    const std::optional<std::string>& Text() const { return m_text; }

protected:
    // Finishes in a single step, whatever the outcome. A key without a path or a file that can't
    // be opened leaves m_text unset, which the load handler reports; an empty file gives an empty
    // text instead.
    bool Step() override
    {
        const std::string path = engine::Assets::PathOfKey(m_key);
        if (!path.empty()) {
            std::ifstream in(engine::Assets::GetRoot() + "/" + path, std::ios::binary);
            if (in) {
                std::ostringstream text;
                text << in.rdbuf();
                m_text = text.str();
            }
        }
        return true;
    }

private:
    std::string m_key;
    std::optional<std::string> m_text;
};

// One load of a language's files: its files still to finish, and what to call with its table.
struct LoadState {
    int Outstanding = 0;
    LocalizationManager::LoadCallback Callback;
    // Copied from the manager when the load starts, so the handlers need not reach back to a
    // manager that may be gone by then.
    bool OrderKeys = false;
    unsigned Generation = 0;
};
// The number of the latest load started: an older load that finishes after it is dropped, so the latest wins.
unsigned& LatestLoad()
{
    static unsigned latest = 0;
    return latest;
}

// No catalogue of embedded keys is defined, so expansion has nothing to walk.
const std::vector<std::string>& EncapsulatedLocIds()
{
    static const std::vector<std::string> none;
    return none;
}

void ExpandEmbeddedKeys(LocalizationData::Table& table)
{
    static const std::regex pattern("\\{\\{([A-Z_0-9]*?)\\}\\}");
    for (const std::string& key : EncapsulatedLocIds()) {
        auto it = table.find(key);
        if (it == table.end()) {
            Log::Error("Try to find a Loc Key " + key +
                       " to compute the encapsulation but the loc key is not available");
            continue;
        }
        std::smatch match;
        while (std::regex_search(it->second, match, pattern)) {
            // Copied out of the match, because the match points into the text that the replacement
            // below changes.
            const std::string name = match[1].str();
            auto inner = table.find(name);
            if (inner == table.end()) {
                Log::Error("Try Encapsulate a Loc Key " + it->second + " in " + key + " but the loc key " + name +
                           " is missing");
                break;
            }
            it->second = ReplaceAll(it->second, "{{" + name + "}}", inner->second);
        }
    }
}
}  // namespace

// Compares byte by byte in lower case, so "Menu" and "MENU" count as equivalent and neither comes
// before the other.
bool detail::IgnoreCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

namespace {
// The capital of one letter: Latin (with Latin-1 and Latin Extended-A, which hold the Polish, Czech and other
// accented letters), Greek and Cyrillic; any other character is kept. A Turkish or Azeri text capitalises i
// with its dot.
char32_t UpperLetter(char32_t c, bool dottedI)
{
    if (c >= U'a' && c <= U'z') return dottedI && c == U'i' ? U'\u0130' : c - 0x20;
    // Small and capital letters lie 0x20 apart here, as é 0xE9 and É 0xC9. 0xF7 is the division
    // sign and has no case; ß, at 0xDF, is below the range and stays.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Must come before the pair rule below, which would turn the dotless ı, 0x131, into the dotted
    // capital 0x130.
    if (c == 0x131) return U'I';
    if (c >= 0x100 && c <= 0x17F) {
        // Pairs of capital and small letter, the capital first, but for two runs where the small one is even.
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // These letters have no capital next to them. By parity alone, 0x149 would become 0x148,
        // an unrelated letter.
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        // Ą and ą are 0x104 and 0x105, so an odd code steps down by one; in the two shifted runs Ł
        // and ł are 0x141 and 0x142, so an even one does.
        return oddCapitals ? (c % 2 == 0 ? c - 1 : c) : (c % 2 == 1 ? c - 1 : c);
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    // The final sigma shares its capital with the ordinary one; subtracting 0x20 would give 0x3A2,
    // which is no letter.
    if (c == 0x3C2) return 0x3A3;
    if (c == 0x3AC) return 0x386;
    // Accented vowels don't keep the 0x20 distance of the plain letters: έ 0x3AD goes to 0x388
    // here, and ύ 0x3CD to 0x38E below.
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // Capitals are even in these ranges, so ґ 0x491 becomes 0x490. The gaps between them hold
    // signs, and letters paired the other way round, which are kept.
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return c % 2 == 1 ? c - 1 : c;
    return c;
}
}  // namespace

std::string ToUpperText(const std::string& text, const std::string& culture)
{
    // A prefix test, so "tr" and "tr-TR" both match. An empty culture matches neither and gives
    // the plain capital I.
    const bool dottedI = culture.rfind("tr", 0) == 0 || culture.rfind("az", 0) == 0;
    std::u32string letters = utf8::Decode(text);
    for (char32_t& c : letters) c = UpperLetter(c, dottedI);
    return utf8::Encode(letters);
}

std::string ToUpperText(const std::string& text)
{
    const LocalizationManager* manager = LocalizationManager::Instance();
    return ToUpperText(text, manager ? manager->TextCultureInfo() : std::string());
}

std::string ToString(LocalizationManager::Language language)
{
    switch (language) {
    case Language::FR: return "FR";
    case Language::UK: return "UK";
    case Language::GE: return "GE";
    case Language::ZH: return "ZH";
    case Language::RU: return "RU";
    case Language::KO: return "KO";
    case Language::ES: return "ES";
    case Language::PL: return "PL";
    }
    // Reached only by a value outside the named languages, which is then shown as its number.
    return std::to_string(static_cast<int>(language));
}

// ---- LocalizationKey

bool operator==(const LocalizationKey& a, const LocalizationKey& b) { return EqualsIgnoreCase(a.m_key, b.m_key); }

// Hashes the lower-case form because operator== ignores case: keys that compare equal must have
// equal hashes, or a hashed container would miss them.
std::size_t LocalizationKey::Hash() const { return std::hash<std::string>()(Lower(m_key)); }

std::string LocalizationKey::GetTranslation(bool upperCase) const
{
    if (!LocalizationManager::Instance()) return {};
    std::string text = LocalizationManager::Translate(*this);
    return upperCase ? ToUpperText(text) : text;
}

bool LocalizationKey::HasTranslation() const
{
    if (!IsValid()) return false;
    // With no manager to ask, a valid key is taken to have a translation, although GetTranslation
    // then returns an empty text.
    if (!LocalizationManager::Instance()) return true;
    return LocalizationManager::HasTranslation(*this);
}

// ---- LocalizationData

void LocalizationData::Parse(const std::string& text, Table& table, std::vector<std::string>& keys)
{
    // Reads one "KEY=text" entry per line and adds to what the table already holds, so several
    // files can fill the same one. A line without "=" is skipped.
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first "=" separates, so "A=x=y" gives the key "A" and the text "x=y".
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) {
            if (end == text.size()) break;
            continue;
        }
        const std::string key = Trim(line.substr(0, eq));
        std::string value = line.substr(eq + 1);
        // A quoted text right after "=" drops its quotes and what follows the closing one.
        if (!value.empty() && value.front() == '"') {
            std::size_t close = std::string::npos;
            // A doubled quote is stepped over as a pair and does not close the text. For "a, b"
            // note, the closing quote is at index 5, and the four characters from index 1 are
            // kept: a, b.
            for (std::size_t i = 1; i < value.size(); ++i) {
                if (value[i] != '"') continue;
                if (i + 1 < value.size() && value[i + 1] == '"') {
                    ++i;
                    continue;
                }
                close = i;
                break;
            }
            // Without a closing quote the text is kept whole, its opening quote included.
            value = close == std::string::npos ? Trim(value) : value.substr(1, close - 1);
        } else {
            value = Trim(value);
        }
        // Three asterisks in a file stand for a comma: "1***000" becomes "1,000".
        value = ReplaceAll(value, "***", ",");
        keys.push_back(key);
        // emplace keeps an existing entry, so the first text read for a key wins, also across
        // files. The key list above still receives the repeat.
        table.emplace(key, value);
        if (end == text.size()) break;
    }
}

// The pointer leads into the table itself, so it must not be kept across a change to the entry or
// the loss of this data.
const std::string* LocalizationData::Find(const std::string& key) const
{
    auto it = m_persistentLines.find(key);
    return it == m_persistentLines.end() ? nullptr : &it->second;
}

std::string LocalizationData::GetTranslationByKey(const LocalizationKey& key) const
{
    const std::string* text = Find(key.Value());
    if (!text)
        Log::Warning(Format("Could not find a translation for '{0}'. Currently {1} lines.", key.Value(),
                            static_cast<int>(m_persistentLines.size())));
    std::string result = text ? ReplaceAll(*text, "\\n", "\n") : std::string();
    // A missing key and an empty text both show the raw key, but only the missing one is warned
    // about. The two characters \n in a text have become a real line break by now.
    return result.empty() ? key.RawKey() : result;
}

std::string LocalizationData::GetTranslationByKey(const std::string& key) const
{
    const std::string* text = Find(key);
    if (!text)
        Log::Warning(Format("Could not find a translation for '{0}'. Currently {1} lines.", key,
                            static_cast<int>(m_persistentLines.size())));
    std::string result = text ? ReplaceAll(*text, "\\n", "\n") : std::string();
    return result.empty() ? key : result;
}

bool LocalizationData::HasTranslationByKey(const LocalizationKey& key) const
{
    const std::string* text = Find(key.Value());
    return text && !text->empty();
}

// Gives keys, not texts, in the order of m_allKeys, with both ends included: from A, B, C, D, the
// bounds B and C give B and C. An unknown begin key gives an empty result; an empty or unknown end
// key runs on to the last key.
void LocalizationData::GetTranslationBetweenKeys(std::vector<std::string>& result, const std::string& beginKey,
                                                 const std::string& endKey) const
{
    result.clear();
    bool collecting = false;
    for (const std::string& key : m_allKeys) {
        if (EqualsIgnoreCase(key, beginKey)) {
            // A begin key met again before the end key starts the collection over from there.
            result.clear();
            collecting = true;
        }
        if (!collecting) continue;
        result.push_back(key);
        if (!endKey.empty() && EqualsIgnoreCase(key, endKey)) break;
    }
}

// Stores each text under the upper-case form of its key, after removing the entry found under the
// given spelling. m_allKeys is not touched, so a newly added key does not show up in
// GetTranslationBetweenKeys.
void LocalizationData::OverrideLocalizationWith(const std::map<std::string, std::string>& extraLines)
{
    for (const auto& [key, text] : extraLines) {
        m_persistentLines.erase(key);
        m_persistentLines[ToUpperText(key)] = text;
    }
}

// ---- LocalizationManager

std::string LocalizationManager::GetLanguageTag(Language language)
{
    switch (language) {
    case Language::FR: return "fr-FR";
    case Language::UK: return "en-US";
    case Language::GE: return "de-DE";
    case Language::ZH: return "zh-CN";
    case Language::RU: return "ru-RU";
    case Language::KO: return "ko-KR";
    case Language::ES: return "es-ES";
    case Language::PL: return "pl-PL";
    }
    Log::Error("Unknown language: " + ToString(language), LogTags::Localization);
    return {};
}

LocalizationManager::Language LocalizationManager::GetSupportedLanguage(Language language, bool isAudio)
{
    return LanguageFilter ? LanguageFilter(language, isAudio) : language;
}

LocalizationManager::Language LocalizationManager::FromDeviceLanguage(const std::string& deviceLanguage)
{
    // Keeps what precedes the first separator, so "fr_FR.UTF-8" becomes "fr". Codes not listed
    // below, "C" and the empty text among them, end up as UK.
    const std::string code = Lower(deviceLanguage.substr(0, deviceLanguage.find_first_of("_.-@")));
    if (code == "fr" || code == "french") return Language::FR;
    if (code == "de" || code == "german") return Language::GE;
    if (code == "es" || code == "ca" || code == "spanish" || code == "catalan") return Language::ES;
    if (code == "zh" || code == "chinese") return Language::ZH;
    if (code == "ru" || code == "russian") return Language::RU;
    if (code == "ko" || code == "korean") return Language::KO;
    return Language::UK;
}

LocalizationManager::Language LocalizationManager::GetSupportedSystemLanguage(bool isAudio)
{
    const char* device = std::getenv("LC_ALL");
    // LC_ALL takes precedence over LANG, and a variable that is set but empty counts as unset.
    if (!device || !*device) device = std::getenv("LANG");
    return GetSupportedLanguage(FromDeviceLanguage(device ? device : ""), isAudio);
}

// The callback runs at most once. It is called before this method returns, with empty data, when
// there is no file to read; otherwise it runs when the last file finishes, or not at all if a
// newer load has begun.
void LocalizationManager::LoadDataAsync(Language language, LoadCallback callback)
{
    LocalizationManager* manager = Instance();
    const std::vector<std::string>* files = nullptr;
    if (manager) {
        auto it = manager->m_languageFiles.find(language);
        if (it != manager->m_languageFiles.end()) files = &it->second;
    }
    // Every load counts as the latest, one without files too: a load still running for an earlier language is
    // then dropped rather than handing its table over at its end.
    const unsigned generation = ++LatestLoad();
    if (!files || files->empty()) {
        Log::Error(Format("No language file found for language {0}", ToString(language)), LogTags::Localization);
        if (callback) callback(std::make_shared<LocalizationData>());
        return;
    }
    // The table, the key list and the load state are shared by the handlers, which run after this
    // method has returned.
    auto table = std::make_shared<LocalizationData::Table>();
    auto keys = std::make_shared<std::vector<std::string>>();
    auto loading = std::make_shared<LoadState>();
    LoadState& state = *loading;
    state.Callback = std::move(callback);
    state.OrderKeys = manager->m_orderKeys;
    state.Generation = generation;
    for (const std::string& file : *files) {
        if (file.empty()) {
            Log::Error("A file in language " + ToString(language) + " is not set correctly or missing.");
            continue;
        }
        Log::Info(Format("{0} starts loading file {1}.", "LocalizationManager", file));
        // Raised before the request starts, so its handler finds itself counted.
        ++state.Outstanding;
        auto request = std::make_shared<TextFileRequest>(file);
        // The handler takes the request from its argument: holding it would keep a request never finished alive.
        request->OnCompleted([table, keys, file, loading](engine::AsyncOperation& done) {
            const auto& finished = static_cast<TextFileRequest&>(done);
            if (finished.Text()) LocalizationData::Parse(*finished.Text(), *table, *keys);
            else Log::Error("Could not load persistent translation " + file);
            Log::Info("LocalizationManager finished loading file.");
            LoadState& s = *loading;
            // A file that failed counts down as well, so the load still delivers what the other
            // files held. Only the last handler goes on from here.
            if (--s.Outstanding > 0) return;
            if (s.Generation != LatestLoad()) {
                Log::Info("LocalizationManager dropped a language load that a later one replaced.");
                // Dropping the callback also frees whatever it captured.
                s.Callback = {};
                return;
            }
            // Being stable, the sort leaves keys that differ only in case in the order they were
            // read.
            if (s.OrderKeys) std::stable_sort(keys->begin(), keys->end(), detail::IgnoreCaseLess());
            ExpandEmbeddedKeys(*table);
            // Moving the contents out is possible because this is the last handler; no other one
            // will add to them.
            auto data = std::make_shared<LocalizationData>(std::move(*table), std::move(*keys));
            // The callback is taken out of the state before it is called, so it can't run a second
            // time.
            if (auto done = std::exchange(s.Callback, {})) done(data);
        });
        engine::AsyncOperation::Start(request);
    }
    // Reached with a zero count when all the file names were empty: no handler will ever run, so
    // the caller is answered here.
    if (state.Outstanding == 0 && state.Callback)
        std::exchange(state.Callback, {})(std::make_shared<LocalizationData>());
}

void LocalizationManager::OnEnable()
{
    m_current = GetSupportedSystemLanguage(false);
    m_audioLanguage = GetSupportedSystemLanguage(true);
    // Returning here leaves m_cultureSet false, so the first SetCurrent loads its files even for
    // the language already chosen above.
    if (!m_loadOnEnable) return;
    m_textCultureInfo = GetLanguageTag(m_current);
    m_cultureSet = true;
    // The load may outlast the manager, so the callback holds it weakly and does nothing once it
    // is gone.
    engine::WeakRef<LocalizationManager> self(this);
    LoadDataAsync(m_current, [self](std::shared_ptr<LocalizationData> data) {
        // Data already in place is kept. Unlike SetCurrent, this first load notifies no listener.
        if (LocalizationManager* manager = self.Get(); manager && !manager->m_localizationData)
            manager->m_localizationData = std::move(data);
    });
}

// The language and its culture change at once, but the old texts stay in use until the new data
// arrives. The listeners are told only after it is stored, so their reload reads the new language.
void LocalizationManager::SetCurrent(Language language)
{
    if (language == m_current && m_cultureSet) return;
    m_current = language;
    m_textCultureInfo = GetLanguageTag(language);
    m_cultureSet = true;
    engine::WeakRef<LocalizationManager> self(this);
    LoadDataAsync(language, [self](std::shared_ptr<LocalizationData> data) {
        if (LocalizationManager* manager = self.Get()) {
            manager->m_localizationData = std::move(data);
            manager->Notify(LocEvent::LANG_CHANGED);
        }
    });
}

// Subtitle and audio languages are only recorded and announced; no text file is loaded for them.
void LocalizationManager::SetSubtitleLanguage(Language language)
{
    if (language == m_subtitleLanguage) return;
    m_subtitleLanguage = language;
    Notify(LocEvent::SUBTITLE_LANG_CHANGED);
}

void LocalizationManager::SetAudioLanguage(Language language)
{
    if (language == m_audioLanguage) return;
    m_audioLanguage = language;
    Notify(LocEvent::AUDIO_LANG_CHANGED);
}

void LocalizationManager::RegisterListener(const void* owner, Listener listener, bool doRegister)
{
    // The owner's earlier entry goes first, so an owner has at most one listener and registering
    // again replaces it. The owner serves only as an identity and is not dereferenced.
    std::erase_if(m_listeners, [owner](const auto& entry) { return entry.first == owner; });
    if (doRegister) m_listeners.emplace_back(owner, std::move(listener));
}

void LocalizationManager::Notify(LocEvent event)
{
    // Works on a copy, because a listener may register or unregister during the loop and so change
    // m_listeners. One removed meanwhile still receives this event.
    const auto listeners = m_listeners;
    for (const auto& [owner, listener] : listeners)
        if (listener) listener(event);
}

std::string LocalizationManager::GetTranslationByKey(const LocalizationKey& key) const
{
    if (!m_localizationData) {
        Log::Error("Trying to get a translation by key but no file is loaded.");
        return key.RawKey();
    }
    return m_localizationData->GetTranslationByKey(key);
}

bool LocalizationManager::HasTranslationByKey(const LocalizationKey& key) const
{
    if (!m_localizationData) {
        Log::Error("Trying to get a translation by key but no file is loaded.");
        return false;
    }
    return m_localizationData->HasTranslationByKey(key);
}

std::string LocalizationManager::GetTranslationByKeyText(const std::string& key) const
{
    if (!m_localizationData) {
        Log::Warning("You try to acces a value with a key when file is not loaded.");
        return key;
    }
    return m_localizationData->GetTranslationByKey(key);
}

void LocalizationManager::OverrideLocalizationWith(const std::map<std::string, std::string>& extraLines)
{
    // Without loaded data the lines are dropped. They belong to the current data, so they are lost
    // when a language change replaces it.
    if (m_localizationData) m_localizationData->OverrideLocalizationWith(extraLines);
}

// The fresh data goes to the callback alone; m_localizationData is not replaced here.
void LocalizationManager::ReloadAsync(LoadCallback callback) { LoadDataAsync(m_current, std::move(callback)); }

std::string LocalizationManager::Translate(const LocalizationKey& key)
{
    if (LocalizationManager* manager = Instance()) return manager->GetTranslationByKey(key);
    Log::Error("LocalizationManager.Instance is null.");
    return key.RawKey();
}

bool LocalizationManager::HasTranslation(const LocalizationKey& key)
{
    if (LocalizationManager* manager = Instance()) return manager->HasTranslationByKey(key);
    Log::Error("LocalizationManager.Instance is null.");
    return false;
}

std::string LocalizationManager::TranslateText(const std::string& key)
{
    LocalizationManager* manager = Instance();
    return manager ? manager->GetTranslationByKeyText(key) : key;
}

// ---- LocalizedText

engine::Text* LocalizedText::TextWidget()
{
    // Looked up on first use and then kept; while no widget is found, each call tries again.
    if (!m_text && GetGameObject()) m_text = GetGameObject()->GetComponent<engine::Text>();
    return m_text;
}

void LocalizedText::SetID(LocalizationKey key)
{
    m_id = std::move(key);
    m_hasId = true;
    Reload();
}

void LocalizedText::SetFormattingParameters(std::vector<std::string> values)
{
    m_formattingParameters = std::move(values);
    Reload();
}

void LocalizedText::Reload()
{
    // Formatting parameters may be set before a key; nothing is shown until SetID or an initial
    // key has set m_hasId.
    if (!m_hasId) return;
    std::string text = m_id.IsValid() ? m_id.GetTranslation(m_upperCase) : LocId::_UNDEFINED_;
    if (m_beforeUpdateCallback) text = m_beforeUpdateCallback(text);
    // Formatting comes last, so the callback sees the placeholders and the values keep their case:
    // "Level {0}" in upper case with "max" gives "LEVEL max".
    if (m_formattingParameters) {
        std::vector<FormatArg> args;
        for (const std::string& value : *m_formattingParameters) args.emplace_back(value);
        text = FormatArgs(text, args);
    }
    if (engine::Text* widget = TextWidget()) widget->SetText(text);
    if (!m_id.IsValid())
        Log::Warning((GetGameObject() ? GetGameObject()->GetName() : std::string()) + ": key '" + m_id.Value() +
                     "' has no translation.");
}

void LocalizedText::OnEnable()
{
    if (m_translateOnEnable) Reload();
    // Registered even when the text is not translated on enabling, so a later language change
    // still reaches it. Subtitle and audio changes cause a reload too.
    if (LocalizationManager* manager = LocalizationManager::Instance())
        manager->RegisterListener(
            this, [this](LocalizationManager::LocEvent) { Reload(); }, true);
}

void LocalizedText::OnDisable()
{
    // Needed because the registered listener holds a bare this pointer, which the manager would
    // otherwise go on calling.
    if (LocalizationManager* manager = LocalizationManager::Instance()) manager->RegisterListener(this, {}, false);
}

// ---- ForceUpperCaseText

void ForceUpperCaseText::Start()
{
    if (!m_upperCase || !GetGameObject()) return;
    m_textComponent = GetGameObject()->GetComponent<engine::Text>();
    if (!m_textComponent) return;
    // Converts the text already there; the subscription below only reports later changes.
    OnTextChanged();
    m_token = m_textComponent->TextChanged().Subscribe([this] { OnTextChanged(); });
}

void ForceUpperCaseText::OnDestroy()
{
    // The text component may be destroyed before this one, so it is asked for liveness before its
    // event is touched. A zero token means there is no subscription.
    if (m_textComponent && m_token != 0 && engine::IsLive(m_textComponent))
        m_textComponent->TextChanged().Unsubscribe(m_token);
    m_token = 0;
}

void ForceUpperCaseText::OnTextChanged()
{
    // Ends the recursion: SetText below can raise the change event again, and that nested call
    // finds the text equal to m_text. For this, m_text must be stored before SetText is called.
    if (!m_textComponent || m_textComponent->GetText() == m_text) return;
    m_text = ToUpperText(m_textComponent->GetText());
    m_textComponent->SetText(m_text);
}

}  // namespace Orvo
