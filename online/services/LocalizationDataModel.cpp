/*
 * Loads an XLIFF document, lists its translations as ordered key and text pairs, and edits, sorts,
 * exports and merges them. The factory functions load the XML and pass the model to FromLoaded,
 * which checks depth and language before Parse fills the pairs. The XML tree and the pair list are
 * two views of the same data, so each editing method changes both. A unit's key is the text of its
 * source element, not its id. Edits stay in memory until SaveModification writes the tree.
 */
#include "online/services/LocalizationDataModel.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "engine/core/DocumentLimits.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation::Localization {

using Orvo::Log;

// Shared by all models. Parse reads it when units still await translation, so set it before
// loading; changing it later does not alter pairs already listed.
bool LocalizationDataModel::AuthoringMode = false;

// These names also serve as the XML language codes once the underscore is replaced, so changing
// one changes which files can be read.
const char* ToString(Language language)
{
    switch (language) {
    case Language::unknown: return "unknown";
    case Language::zh_CN: return "zh_CN";
    case Language::zh_CHS: return "zh_CHS";
    case Language::zh_CHT: return "zh_CHT";
    case Language::nl_NL: return "nl_NL";
    case Language::en_US: return "en_US";
    case Language::fr_FR: return "fr_FR";
    case Language::de_DE: return "de_DE";
    case Language::it_IT: return "it_IT";
    case Language::ja_JP: return "ja_JP";
    case Language::ko_KR: return "ko_KR";
    case Language::pt_PT: return "pt_PT";
    case Language::ru_RU: return "ru_RU";
    case Language::es_ES: return "es_ES";
    case Language::sv_SE: return "sv_SE";
    }
    return "unknown";
}

// LanguageFromXsdLanguage recognises only what is listed here. A new enum value needs an entry in
// this list as well as a case in ToString.
const std::vector<Language>& AllLanguages()
{
    static const std::vector<Language> all = {Language::unknown, Language::zh_CN, Language::zh_CHS, Language::zh_CHT,
                                              Language::nl_NL,   Language::en_US, Language::fr_FR,  Language::de_DE,
                                              Language::it_IT,   Language::ja_JP, Language::ko_KR,  Language::pt_PT,
                                              Language::ru_RU,   Language::es_ES, Language::sv_SE};
    return all;
}

std::string LanguageHelper::ToXsdLanguage(Language language)
{
    std::string code = ToString(language);
    std::replace(code.begin(), code.end(), '_', '-');
    return code;
}

// The match is exact and case-sensitive: "fr-FR" becomes fr_FR and is found, while "fr" or "fr-fr"
// gives unknown. Absent and empty text give unknown too.
Language LanguageHelper::LanguageFromXsdLanguage(const std::optional<std::string>& text)
{
    if (!text || text->empty()) return Language::unknown;
    std::string name = *text;
    std::replace(name.begin(), name.end(), '-', '_');
    for (Language l : AllLanguages())
        if (name == ToString(l)) return l;
    return Language::unknown;
}

namespace {

pugi::xml_node FirstElementNamed(const pugi::xml_node& root, const char* name)
{
    return root.find_node(
        [name](const pugi::xml_node& n) { return n.type() == pugi::node_element && std::string(n.name()) == name; });
}

// Walks without recursion, so any nesting is measured safely before the recursive readers run.
bool WithinDepthLimit(const pugi::xml_node& root)
{
    // Top-level nodes count as depth 1 and text nodes count as a level too. With a limit of 3, a
    // chain of three nested nodes passes and a fourth is refused.
    int depth = 1;
    for (pugi::xml_node n = root.first_child(); n;) {
        if (n.first_child()) {
            n = n.first_child();
            if (++depth > engine::MaxDocumentDepth) return false;
            continue;
        }
        // A leaf with no next sibling climbs until an ancestor has one. Reaching the root on the
        // way up means that the whole tree has been visited.
        while (!n.next_sibling()) {
            n = n.parent();
            --depth;
            if (!n || n == root) return true;
        }
        n = n.next_sibling();
    }
    return true;
}

Language LanguageOfDocument(const pugi::xml_document& doc)
{
    // Must come before the search below, because find_node descends recursively and a very deep
    // document could exhaust the stack.
    if (!WithinDepthLimit(doc)) return Language::unknown;
    pugi::xml_node file = FirstElementNamed(doc, "file");
    if (!file) return Language::unknown;
    pugi::xml_attribute lang = file.attribute("target-language");
    if (!lang) return Language::unknown;
    return LanguageHelper::LanguageFromXsdLanguage(std::string(lang.value()));
}

// Returns the units in document order, including those inside groups. The list is complete before
// the caller starts, so adding nodes while looping over it does not disturb the loop.
std::vector<pugi::xml_node> Units(const pugi::xml_node& root)
{
    std::vector<pugi::xml_node> units;
    std::function<void(const pugi::xml_node&)> walk = [&](const pugi::xml_node& n) {
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            if (std::string(c.name()) == "trans-unit") units.push_back(c);
            walk(c);
        }
    };
    walk(root);
    return units;
}

std::string Lower(const std::string& s)
{
    std::string out(s);
    // The cast is needed because tolower is undefined for negative char values, which bytes above
    // 127 can have.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Unknown covers several cases: unreadable XML, too deep nesting, no file element, and a missing
// or unsupported language.
Language XliffUtility::GetXliffTargetLangFromXml(const std::string& text)
{
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str())) return Language::unknown;
    return LanguageOfDocument(doc);
}

Language XliffUtility::GetXliffTargetLang(const std::string& path)
{
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return Language::unknown;
    return LanguageOfDocument(doc);
}

// Joins text and CDATA at any level and skips comments. A source made of "Save ", an inline
// element holding "all", and " files" gives "Save all files".
std::string LocalizationDataModel::TextContent(const pugi::xml_node& node)
{
    std::string text;
    std::function<void(const pugi::xml_node&)> walk = [&](const pugi::xml_node& n) {
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
            else if (c.type() == pugi::node_element) walk(c);
        }
    };
    walk(node);
    return text;
}

// A 32-bit FNV-1a hash of the key's bytes, printed as a signed number, so ids may be negative: the
// empty key gives -2128831035. The unsigned arithmetic wraps by definition. Two keys can share an
// id, which does no harm to lookups here because they go by source text.
std::string LocalizationDataModel::IdOfKey(const std::string& key)
{
    std::uint32_t h = 2166136261u;
    for (unsigned char c : key) {
        h ^= c;
        h *= 16777619u;
    }
    return std::to_string(static_cast<std::int32_t>(h));
}

// Owns the model from here on: every refusal returns null and destroys it together with its
// document, so callers never see a half-loaded model.
std::unique_ptr<LocalizationDataModel> LocalizationDataModel::FromLoaded(std::unique_ptr<LocalizationDataModel> model,
                                                                         const pugi::xml_parse_result& result)
{
    if (!result) {
        Log::Warning(Orvo::Format("Unable to read the XLIFF document {0}: {1} at offset {2}", model->m_Uri,
                                  result.description(), static_cast<std::int64_t>(result.offset)));
        return nullptr;
    }
    // LanguageOfDocument makes the same check but would only answer unknown. Testing first gives
    // the right message, and keeps the recursive search in the error branch below away from deep
    // trees.
    if (!WithinDepthLimit(model->_xmlDocument)) {
        Log::Warning("Unable to read the XLIFF document " + model->m_Uri + ": " + engine::DocumentTooDeepError());
        return nullptr;
    }
    model->TargetLanguage = LanguageOfDocument(model->_xmlDocument);
    if (model->TargetLanguage == Language::unknown) {
        pugi::xml_node file = FirstElementNamed(model->_xmlDocument, "file");
        std::string attr = file ? file.attribute("target-language").value() : "";
        Log::Error("target-language " + attr + " is not supported. Unable to use this file: " + model->m_Uri);
        return nullptr;
    }
    // Comes last because Parse does nothing while TargetLanguage is unknown.
    model->Parse();
    return model;
}

std::unique_ptr<LocalizationDataModel> LocalizationDataModel::CreateModelFromTextAsset(const TextAsset& asset)
{
    auto model = std::make_unique<LocalizationDataModel>();
    // Loading is a statement of its own because the order in which call arguments are evaluated is
    // not fixed; inside the call, the model might already have been moved from.
    auto result = model->_xmlDocument.load_string(asset.text.c_str());
    return FromLoaded(std::move(model), result);
}

std::unique_ptr<LocalizationDataModel> LocalizationDataModel::CreateModelFromTextFile(const std::string& path)
{
    auto model = std::make_unique<LocalizationDataModel>();
    model->m_Uri = path;
    auto result = model->_xmlDocument.load_file(path.c_str());
    return FromLoaded(std::move(model), result);
}

std::unique_ptr<LocalizationDataModel> LocalizationDataModel::CreateModelFromString(const std::string& text)
{
    auto model = std::make_unique<LocalizationDataModel>();
    auto result = model->_xmlDocument.load_string(text.c_str());
    return FromLoaded(std::move(model), result);
}

std::string LocalizationDataModel::GetFileName() const { return std::filesystem::path(m_Uri).filename().string(); }

// Gives a copy sorted by key, so the order of the file is lost; the pair list keeps it.
std::map<std::string, std::string> LocalizationDataModel::KeyToTranslation() const
{
    return std::map<std::string, std::string>(_keyToTranslation.begin(), _keyToTranslation.end());
}

// Rebuilds the pairs and KeyNeedingTranslation from the XML without changing the XML. Units
// without a source, a target or a target language are skipped, so a key can exist in the document
// and have no pair. The returned map holds the same entries as the new pair list.
std::optional<std::map<std::string, std::string>> LocalizationDataModel::Parse()
{
    if (TargetLanguage == Language::unknown) return std::nullopt;
    std::map<std::string, std::string> map;
    // The map sorts by key, so the order of first appearance is kept separately.
    std::vector<std::string> order;
    KeyNeedingTranslation.clear();
    const std::string code = LanguageHelper::ToXsdLanguage(TargetLanguage);
    for (const pugi::xml_node& unit : Units(_xmlDocument)) {
        pugi::xml_node source = unit.child("source");
        if (!source) continue;
        std::string key = TextContent(source);
        pugi::xml_node target = unit.child("target");
        if (!target) {
            Log::Warning(
                Orvo::Format("No traduction have been found for the key: '{0}' for the language: '{1}'. Key "
                             "will be ignored at runtime.\nFile: {2}",
                             key, ToString(TargetLanguage), m_Uri));
            continue;
        }
        pugi::xml_attribute lang = target.attribute("xml:lang");
        if (!lang) {
            Log::Warning("The key: '" + key +
                         "' has a translation but not a target language associated. Key will be ignored at "
                         "runtime\nFile: " +
                         m_Uri);
            continue;
        }
        // Compares with the dashed form, so a target marked fr_FR does not match a file for fr-FR.
        if (std::string(lang.value()) != code) {
            std::string state = target.attribute("state").value();
            if (target.attribute("state") && (state == "needs-translation" || state == "needs-review-translation")) {
                Log::Warning("The key: '" + key +
                             "' is still waiting for being translated. Key will be ignored at runtime\nFile: " + m_Uri);
                // In a fr-FR file, an en-US target that needs translation is dropped at runtime.
                // In authoring mode it goes on to be stored with its present text, and its key is
                // listed as waiting.
                if (!AuthoringMode) continue;
                KeyNeedingTranslation.push_back(key);
            } else {
                Log::Warning(
                    Orvo::Format("The key: '{0}' is defined for the following language: '{1}' which does not "
                                 "match the target language of the file : '{2}'. Key will be ignored at "
                                 "runtime\nFile: {3}",
                                 key, lang.value(), ToString(TargetLanguage), m_Uri));
                continue;
            }
        }
        std::string text = TextContent(target);
        if (map.count(key)) {
            Log::Warning("The key: " + key +
                         " is present more than one time in the file. The previous translation will be overridden.");
            // The last text wins but the first position stays: A=1, B=2, A=3 is listed as A=3,
            // B=2.
            map[key] = text;
        } else {
            map[key] = text;
            order.push_back(key);
        }
    }
    _keyToTranslation.clear();
    for (const auto& k : order) _keyToTranslation.emplace_back(k, map[k]);
    return map;
}

// --- editing ---

std::string LocalizationDataModel::ElementName(const char* localName) const
{
    // New elements take the root's prefix: with a root named "x:xliff", "target" becomes
    // "x:target". The substring includes the colon.
    std::string root = _xmlDocument.document_element().name();
    std::size_t colon = root.find(':');
    return colon == std::string::npos ? std::string(localName) : root.substr(0, colon + 1) + localName;
}

// Returns the first unit whose source text equals the key, or an empty node, which tests false.
// pugixml nodes are handles, so callers change the document through the result. Each call walks
// the whole tree.
pugi::xml_node LocalizationDataModel::UnitOfKey(const std::string& key) const
{
    for (const pugi::xml_node& unit : Units(_xmlDocument)) {
        pugi::xml_node source = unit.child("source");
        if (source && TextContent(source) == key) return unit;
    }
    return {};
}

pugi::xml_node LocalizationDataModel::AppendNewTarget(pugi::xml_node unit, const std::string& text, Language language)
{
    pugi::xml_node target = unit.append_child(ElementName("target").c_str());
    // The text is stored as it is; pugixml escapes characters such as the ampersand when the
    // document is saved.
    target.append_child(pugi::node_pcdata).set_value(text.c_str());
    target.append_attribute("xml:lang") = LanguageHelper::ToXsdLanguage(language).c_str();
    return target;
}

int LocalizationDataModel::PairIndex(const std::string& key) const
{
    for (std::size_t i = 0; i < _keyToTranslation.size(); ++i)
        if (_keyToTranslation[i].first == key) return static_cast<int>(i);
    return -1;
}

// Has an effect only in authoring mode. All occurrences are erased, because Parse adds the key
// once for every unit that waits, and duplicates may both wait.
void LocalizationDataModel::ForgetNeedingTranslation(const std::string& key)
{
    if (!AuthoringMode) return;
    KeyNeedingTranslation.erase(std::remove(KeyNeedingTranslation.begin(), KeyNeedingTranslation.end(), key),
                                KeyNeedingTranslation.end());
}

namespace {
// Always returns false, so callers can log and fail in one return statement.
bool Refuse(const char* prefix, const std::string& key, const char* suffix)
{
    Log::Warning(std::string(prefix) + "\"" + key + "\"" + suffix);
    return false;
}
}  // namespace

// Handles two cases: a unit that has a source but no target gets just the target, and an unknown
// key gets a whole new unit. A unit that already has a target is refused; changing it is the job
// of UpdateTargetLangTranslation.
bool LocalizationDataModel::AddTranslation(Language language, const std::string& key, const std::string& text)
{
    if (language != TargetLanguage)
        return Refuse("Unable to create the translation for the keyword: ", key,
                      ": the chosen _targetLang does not match with the file target lang");
    pugi::xml_node unit = UnitOfKey(key);
    if (unit && unit.child("target"))
        return Refuse("Unable to create the translation for the keyword : ", key, " : this keyword already exists");
    if (unit) {
        AppendNewTarget(unit, text, language);
    } else {
        pugi::xml_node body = FirstElementNamed(_xmlDocument, "body");
        // The factories refuse documents without a file element, so a loaded model has one to hold
        // the new body.
        if (!body) body = FirstElementNamed(_xmlDocument, "file").append_child(ElementName("body").c_str());
        pugi::xml_node created = body.append_child(ElementName("trans-unit").c_str());
        std::string ns = _xmlDocument.document_element().attribute("xmlns").value();
        if (!ns.empty()) created.append_attribute("xmlns") = ns.c_str();
        created.append_attribute("id") = IdOfKey(key).c_str();
        created.append_child(ElementName("source").c_str()).append_child(pugi::node_pcdata).set_value(key.c_str());
        AppendNewTarget(created, text, language);
    }
    // Parse skips units without a target, so a key that gains its first target here normally has
    // no pair yet and is appended at the end.
    _keyToTranslation.emplace_back(key, text);
    ForgetNeedingTranslation(key);
    return true;
}

bool LocalizationDataModel::UpdateTargetLangTranslation(Language language, const std::string& key,
                                                        const std::string& text)
{
    if (language != TargetLanguage)
        return Refuse("Unable to update the translation for the keyword : ", key,
                      " : the chosen _targetLang does not match with the file target lang");
    pugi::xml_node unit = UnitOfKey(key);
    if (!unit)
        return Refuse("Unable to update the translation for the keyword : ", key, " : this keyword does not exist yet");
    pugi::xml_node target = unit.child("target");
    if (!target)
        return Refuse("Unable to update the translation for the keyword : ", key,
                      " : this keyword has no target field and you try to update it");
    // The target is replaced, not edited, so its old attributes go too, including a state that
    // marked it as waiting for translation.
    unit.remove_child(target);
    AppendNewTarget(unit, text, language);
    // Parse may have skipped this unit, for example over a wrong language, so the pair can be
    // missing and is then added at the end.
    int i = PairIndex(key);
    if (i >= 0) _keyToTranslation[static_cast<std::size_t>(i)].second = text;
    else _keyToTranslation.emplace_back(key, text);
    ForgetNeedingTranslation(key);
    return true;
}

bool LocalizationDataModel::RemoveTranslation(const std::string& key)
{
    pugi::xml_node unit = UnitOfKey(key);
    if (!unit)
        return Refuse("Unable to remove the translation associated with the keyword : ", key,
                      " : this keyword does not exist");
    // Removed through its own parent, since units may sit in nested groups and not directly under
    // the body.
    unit.parent().remove_child(unit);
    int i = PairIndex(key);
    if (i >= 0) _keyToTranslation.erase(_keyToTranslation.begin() + i);
    ForgetNeedingTranslation(key);
    return true;
}

bool LocalizationDataModel::UpdateKey(const std::string& oldKey, const std::string& newKey)
{
    pugi::xml_node unit = UnitOfKey(oldKey);
    if (!unit)
        return Refuse("Unable to update the translation associated with the keyword : ", oldKey,
                      " : this keyword does not exist");
    // Present for certain, because UnitOfKey only returns units that have a source.
    pugi::xml_node source = unit.child("source");
    while (source.first_child()) source.remove_child(source.first_child());
    source.append_child(pugi::node_pcdata).set_value(newKey.c_str());
    // An id is recomputed only when the unit has one; none is added.
    if (pugi::xml_attribute id = unit.attribute("id")) id = IdOfKey(newKey).c_str();
    int i = PairIndex(oldKey);
    if (i >= 0) _keyToTranslation[static_cast<std::size_t>(i)].first = newKey;
    ForgetNeedingTranslation(newKey);
    return true;
}

void LocalizationDataModel::MoveKeyUp(const std::string& key)
{
    int i = PairIndex(key);
    // For the first key this asks for -1, and for an unknown key for -1 to -2. The range check in
    // _MoveKey logs and refuses both.
    _MoveKey(i, i - 1);
}

void LocalizationDataModel::MoveKeyDown(const std::string& key)
{
    int i = PairIndex(key);
    _MoveKey(i, i + 1);
}

void LocalizationDataModel::_MoveKey(int sourceIndex, int destinationIndex)
{
    if (sourceIndex == destinationIndex) return;
    int count = static_cast<int>(_keyToTranslation.size());
    if (sourceIndex < 0 || destinationIndex < 0 || sourceIndex >= count || destinationIndex >= count) {
        Log::Warning(Orvo::Format("Index out of bounds sourceIdx: {0} destinationIdx: {1} [0..{2}]", sourceIndex,
                                  destinationIndex, count - 1));
        return;
    }
    const std::string sourceKey = _keyToTranslation[static_cast<std::size_t>(sourceIndex)].first;
    const std::string destinationKey = _keyToTranslation[static_cast<std::size_t>(destinationIndex)].first;
    Log::Warning(Orvo::Format("{0} {1} - {2} {3}", sourceIndex, sourceKey, destinationIndex, destinationKey));
    pugi::xml_node unit = UnitOfKey(sourceKey);
    pugi::xml_node anchor = UnitOfKey(destinationKey);
    if (unit && anchor) {
        // The side depends on the direction so that XML and list agree. In A B C D, moving 0 to 2
        // puts A after C, giving B C A D; moving 3 to 1 puts D before B, giving A D B C.
        if (destinationIndex < sourceIndex) anchor.parent().insert_move_before(unit, anchor);
        else anchor.parent().insert_move_after(unit, anchor);
    }
    // Copied before the erase, which destroys the original. The destination needs no adjustment:
    // it is the index the pair has once the move is done, and after the erase it is at most the
    // end position.
    auto pair = _keyToTranslation[static_cast<std::size_t>(sourceIndex)];
    _keyToTranslation.erase(_keyToTranslation.begin() + sourceIndex);
    _keyToTranslation.insert(_keyToTranslation.begin() + destinationIndex, pair);
}

// Ignores the case of ASCII letters. Keys that differ only in case come out in no fixed order,
// because std::sort is not stable.
void LocalizationDataModel::SortKeys()
{
    auto sorted = _keyToTranslation;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return Lower(a.first) < Lower(b.first); });
    // Fills the positions from the front, so those before p are already final. For c, A, b: A
    // moves from 1 to 0, b from 2 to 1, and c is then in place. The index is looked up anew each
    // time because earlier moves shift it.
    for (std::size_t p = 0; p < sorted.size(); ++p) _MoveKey(PairIndex(sorted[p].first), static_cast<int>(p));
}

bool LocalizationDataModel::SaveModification(const std::optional<std::string>& path)
{
    if (TargetLanguage == Language::unknown) return false;
    // An empty path counts as none and falls back to the file the model came from. Models loaded
    // from a string or text asset have no such file set, so they need a path here.
    std::string where = path && !path->empty() ? *path : m_Uri;
    if (where.empty()) return false;
    return _xmlDocument.save_file(where.c_str(), "  ");
}

bool LocalizationDataModel::ExportFile(const std::string& path, Language exportLanguage,
                                       const std::map<std::string, std::string>& translatedKeys) const
{
    pugi::xml_document copy;
    // All changes go into a deep copy, so exporting leaves the model and its own document as they
    // were.
    copy.reset(_xmlDocument);
    const std::string code = LanguageHelper::ToXsdLanguage(exportLanguage);
    if (pugi::xml_node file = FirstElementNamed(copy, "file")) {
        pugi::xml_attribute lang = file.attribute("target-language");
        if (!lang) lang = file.append_attribute("target-language");
        lang = code.c_str();
    }
    std::string root = copy.document_element().name();
    std::size_t colon = root.find(':');
    std::string targetName = colon == std::string::npos ? "target" : root.substr(0, colon + 1) + "target";
    for (pugi::xml_node unit : Units(copy)) {
        pugi::xml_node source = unit.child("source");
        if (!source) continue;
        std::string key = TextContent(source);
        pugi::xml_node target = unit.child("target");
        auto found = translatedKeys.find(key);
        // There are three outcomes: a key with a translation gets that text, a key without one
        // keeps its old text but is marked, and a unit with neither translation nor target is
        // written unchanged.
        if (found != translatedKeys.end()) {
            if (target) {
                while (target.first_child()) target.remove_child(target.first_child());
                target.append_child(pugi::node_pcdata).set_value(found->second.c_str());
            } else {
                target = unit.append_child(targetName.c_str());
                target.append_child(pugi::node_pcdata).set_value(found->second.c_str());
            }
            pugi::xml_attribute lang = target.attribute("xml:lang");
            if (!lang) lang = target.append_attribute("xml:lang");
            lang = code.c_str();
        } else if (target) {
            pugi::xml_attribute lang = target.attribute("xml:lang");
            if (!lang) lang = target.append_attribute("xml:lang");
            lang = code.c_str();
            pugi::xml_attribute state = target.attribute("state");
            if (!state) state = target.append_attribute("state");
            // The language now names the export language although the text is still the old one;
            // this state tells the two situations apart.
            state = "needs-translation";
        }
    }
    return copy.save_file(path.c_str(), "  ");
}

std::unique_ptr<LocalizationDataModel> LocalizationDataModel::CreateModelByMerging2Files(
    const std::string& importedPath, const std::string& previousPath)
{
    // Both files go through the full loading checks, so either one failing, or a difference in
    // target language, yields null and no partial merge.
    auto imported = CreateModelFromTextFile(importedPath);
    auto previous = CreateModelFromTextFile(previousPath);
    if (!imported || !previous) return nullptr;
    if (imported->TargetLanguage != previous->TargetLanguage) return nullptr;
    auto result = std::make_unique<LocalizationDataModel>();
    result->_xmlDocument.reset(imported->_xmlDocument);
    result->m_Uri = imported->m_Uri;
    result->TargetLanguage = imported->TargetLanguage;
    // The imported document's units are kept; each that holds a translation is listed, and the previous
    // document's keys that the import lacks are carried over.
    for (const pugi::xml_node& unit : Units(imported->_xmlDocument)) {
        pugi::xml_node source = unit.child("source");
        pugi::xml_node target = unit.child("target");
        if (!source || !target) continue;
        std::string key = TextContent(source);
        // The first of several equal keys wins here, unlike in Parse, where the last one does. The
        // target's language and state are not looked at.
        if (result->PairIndex(key) < 0) result->_keyToTranslation.emplace_back(key, TextContent(target));
    }
    for (const auto& [key, text] : previous->_keyToTranslation)
        if (!result->UnitOfKey(key)) result->AddTranslation(result->TargetLanguage, key, text);
    return result;
}

}  // namespace CorvaneNet::Foundation::Localization
