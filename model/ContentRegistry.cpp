/*
 * Turns JSON into content objects and copies such objects, guided by the class descriptions held
 * in ContentRegistry. ReadObject and CopyObject walk a class's chain from base to derived and call
 * each field's Read or Copy. ReadObjectPointer and CopyPointer deal with pointers between objects
 * and come back to those two for nested ones. Reading collects errors in its context and carries
 * on, and leaves references to other assets as fixups for later; copying sets ctx.Failed at the
 * first obstacle. A class has to be added before content that names it is read.
 */
#include "model/ContentRegistry.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "model/ContentDatabase.h"

std::string ContentDiagnostic::ToString() const
{
    // An empty JSON path stands for the whole file: "a.json" with the message "invalid JSON" gives
    // "a.json: $: invalid JSON".
    return File + ": " + (JsonPath.empty() ? std::string("$") : JsonPath) + ": " + Message;
}

void ReadContentFilePath(std::string& out, const nlohmann::json& json, ContentReadContext& ctx, const std::string& path)
{
    std::string text;
    ReadValue(text, json, ctx, path);
    const std::filesystem::path file(text);
    // A backslash is refused on every platform, because only some treat it as a separator;
    // elsewhere "..\\x" would pass as one plain name.
    bool leaves = file.has_root_path() || text.find('\\') != std::string::npos;
    // Compares whole path parts: "a/../b" is refused, while "a..b" is an ordinary name.
    for (const auto& part : file) leaves = leaves || part == "..";
    if (leaves) {
        ctx.Error(path, "the path \"" + text + "\" leaves the content folder");
        // A refused path leaves out empty rather than with its earlier value.
        text.clear();
    }
    out = std::move(text);
}

std::string JsonKindName(const nlohmann::json& json)
{
    switch (json.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::string: return "the string \"" + json.get<std::string>() + "\"";
    case nlohmann::json::value_t::boolean: return json.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_float: return "the number " + json.dump();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "the integer " + json.dump();
    // Reached for the library's remaining kinds, binary and discarded values.
    default: return "an unreadable value";
    }
}

ContentRegistry& ContentRegistry::Instance()
{
    // Built at the first call, so code that runs during static initialisation finds it ready
    // whatever the order of the source files.
    static ContentRegistry s_Instance;
    return s_Instance;
}

ContentClass& ContentRegistry::Add(ContentClass cls)
{
    // Each class has its own allocation, so the returned reference stays valid as the map grows.
    // Adding a name again replaces the earlier class and ends the life of pointers to it.
    auto owned = std::make_unique<ContentClass>(std::move(cls));
    ContentClass& ref = *owned;
    m_Classes[ref.Name] = std::move(owned);
    return ref;
}

const ContentClass* ContentRegistry::FindClass(std::string_view name) const
{
    auto it = m_Classes.find(name);
    return it == m_Classes.end() ? nullptr : it->second.get();
}

const ContentClass* ContentRegistry::FindRecord(std::type_index type) const
{
    auto it = m_Records.find(type);
    return it == m_Records.end() ? nullptr : it->second.get();
}

// A class counts as its own base. The result is false for an unknown class name, and also when the
// walk reaches a base that is not registered before it finds the name.
bool ContentRegistry::IsA(std::string_view className, std::string_view baseName) const
{
    const ContentClass* cls = FindClass(className);
    while (cls) {
        if (cls->Name == baseName) return true;
        cls = cls->BaseName.empty() ? nullptr : FindClass(cls->BaseName);
    }
    return false;
}

std::vector<const ContentClass*> ContentRegistry::Chain(const ContentClass& cls) const
{
    std::vector<const ContentClass*> chain;
    const ContentClass* current = &cls;
    // The list runs from the class itself to its root. The cap of 32 ends the walk even if the
    // base names form a loop.
    while (current && chain.size() < 32) {
        chain.push_back(current);
        current = current->BaseName.empty() ? nullptr : FindClass(current->BaseName);
    }
    return chain;
}

std::vector<std::string> ContentRegistry::ClassNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, cls] : m_Classes) names.push_back(name);
    return names;
}

std::vector<const ContentClass*> ContentRegistry::Records() const
{
    std::vector<const ContentClass*> records;
    for (const auto& [type, cls] : m_Records) records.push_back(cls.get());
    // The order of type indexes is up to the implementation, so the records are sorted by name to
    // give a stable list.
    std::sort(records.begin(), records.end(), [](auto* a, auto* b) { return a->Name < b->Name; });
    return records;
}

// Fills either an object, with all levels of its class chain, or a plain record, which has one
// level; the other pointer is null. Errors go to ctx, and reading continues with the next field.
void ContentRegistry::ReadObject(const ContentClass& cls, ContentObject* object, void* record,
                                 const nlohmann::json& json, ContentReadContext& ctx, const std::string& path) const
{
    if (!json.is_object()) {
        ctx.Error(path, "expected an object of " + cls.Name + ", found " + JsonKindName(json));
        return;
    }
    // Reading recurses through nested objects, so the limit bounds the stack that a deeply nested
    // file can use. The outermost object enters at the context's starting depth, and each nested
    // one adds 1.
    if (ctx.Depth >= ContentReadContext::MaxDepth) {
        ctx.Error(path, "objects nested deeper than " + std::to_string(ContentReadContext::MaxDepth) + " levels");
        return;
    }
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        // Lowers the depth on every way out, an exception included, so that sibling objects start
        // from the same level.
        ~DepthGuard() { --depth; }
    } guard(ctx.Depth);
    std::vector<const ContentClass*> chain = object ? Chain(cls) : std::vector<const ContentClass*>{&cls};
    std::set<std::string, std::less<>> known;
    // Base fields first, so that messages follow the declaration order.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const ContentClass* level = *it;
        // Without a target the level's fields are not read, but their names are still noted and
        // missing required ones still reported.
        void* target = object ? (level->Cast ? level->Cast(object) : nullptr) : record;
        for (const ContentField& field : level->Fields) {
            known.insert(field.Name);
            auto value = json.find(field.Name);
            if (value == json.end()) {
                if (field.Required) ctx.Error(path, "missing field \"" + field.Name + "\" of " + cls.Name);
                continue;
            }
            if (target) field.Read(target, *value, ctx, path + "." + field.Name);
        }
    }
    // Has to follow the loop over all levels, since a key may belong to any of them. Reporting the
    // rest keeps a misspelt optional field from being ignored silently.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == "$type") continue;
        if (!known.contains(it.key()))
            ctx.Error(path + "." + it.key(), "unknown field \"" + it.key() + "\" of " + cls.Name);
    }
}

void ContentRegistry::CopyObject(const ContentClass& cls, ContentObject* object, void* record,
                                 const ContentObject* sourceObject, const void* sourceRecord,
                                 ContentCopyContext& ctx) const
{
    // Both sides must be objects or both records; a mix cannot be matched level by level.
    if ((object == nullptr) != (sourceObject == nullptr)) {
        ctx.Failed = true;
        return;
    }
    // A record is its own class alone; an object's chain is its plan's (no list made for each object copied).
    const ContentClass* const alone = &cls;
    const ContentClass* const* chain = &alone;
    std::size_t levels = 1;
    const std::vector<std::ptrdiff_t>* targetOffsets = nullptr;
    const std::vector<std::ptrdiff_t>* sourceOffsets = nullptr;
    if (object) {
        ContentCopyContext::ClassPlan& plan = ctx.Classes[object->ClassName()];
        // True for a new, empty plan as well as for one made for another class; both are filled
        // afresh here.
        if (plan.Class != &cls) plan = {&cls, Chain(cls), nullptr, {}};
        chain = plan.Chain.data();
        levels = plan.Chain.size();
        const std::type_info* type = &typeid(*object);
        // Objects of one dynamic type share a layout, so each level's distance from the object's
        // start is measured once. If Cast gives 1016 for an object at 1000, the offset 16 is kept,
        // and for an object at 2000 that part is at 2016.
        if (plan.Type != type) {
            std::vector<std::ptrdiff_t> offsets;
            offsets.reserve(plan.Chain.size());
            for (const ContentClass* level : plan.Chain) {
                void* part = level->Cast ? level->Cast(object) : nullptr;
                if (!part) break;
                offsets.push_back(static_cast<char*>(part) - reinterpret_cast<char*>(object));
            }
            // A null cast above leaves the list short. The plan then keeps its earlier type, and
            // the copy loop casts level by level instead.
            if (offsets.size() == plan.Chain.size()) {
                plan.Type = type;
                plan.Offsets = std::move(offsets);
            }
        }
        if (plan.Type == type) targetOffsets = &plan.Offsets;
        // The source may use the offsets only if its dynamic type is the measured one; otherwise
        // it is cast at each level.
        if (plan.Type == &typeid(*sourceObject)) sourceOffsets = &plan.Offsets;
    }
    // Counts down because the chain starts with the class itself: with 3 levels the body sees 2,
    // 1, 0, base first. Testing before the decrement suits the unsigned index, which cannot go
    // below 0.
    for (std::size_t index = levels; index-- > 0;) {
        const ContentClass* level = chain[index];
        void* target = record;
        const void* source = sourceRecord;
        if (object) {
            if (!level->Cast) {
                ctx.Failed = true;
                return;
            }
            // The cast only finds the class's part of the object; nothing is written through it.
            target = targetOffsets ? reinterpret_cast<char*>(object) + (*targetOffsets)[index] : level->Cast(object);
            source = sourceOffsets ? reinterpret_cast<const char*>(sourceObject) + (*sourceOffsets)[index]
                                   : level->Cast(const_cast<ContentObject*>(sourceObject));
        }
        if (!target || !source) {
            ctx.Failed = true;
            return;
        }
        for (const ContentField& field : level->Fields) {
            // One field that cannot be copied fails the whole copy. CopyOf then returns null and
            // ReadAgain reads the JSON instead.
            if (!field.Copy) {
                ctx.Failed = true;
                return;
            }
            field.Copy(target, source, ctx);
        }
    }
}

std::shared_ptr<ContentObject> ContentRegistry::CopyPointer(const std::shared_ptr<ContentObject>& source,
                                                            ContentCopyContext& ctx) const
{
    if (!source) return nullptr;
    // An asset is not copied here: the pointer is led to the copy already made for the target
    // database, so assets that shared one target still share it.
    if (!source->ContentPath.empty()) {
        auto known = ctx.Assets.find(source.get());
        // Looked up by the source's address first, then by path in the target database.
        std::shared_ptr<ContentObject> asset =
            known != ctx.Assets.end() ? known->second : ctx.Target.Find(source->ContentPath);
        if (!asset) ctx.Failed = true;
        return asset;
    }
    ContentCopyContext::ClassPlan& plan = ctx.Classes[source->ClassName()];
    if (!plan.Class)
        if (const ContentClass* found = FindClass(source->ClassName())) plan = {found, Chain(*found), nullptr, {}};
    const ContentClass* cls = plan.Class;
    // An object of an asset class with no path has no counterpart to point to, so it counts as a
    // failure and not as a nested object.
    if (!cls || !cls->Create || cls->IsAsset) {
        ctx.Failed = true;
        return nullptr;
    }
    std::shared_ptr<ContentObject> copy = cls->Create();
    CopyObject(*cls, copy.get(), nullptr, source.get(), nullptr, ctx);
    return copy;
}

// JSON null assigns null, a string becomes a fixup, and an object is read in place. In the error
// cases before the nested read, assign is not called and the field keeps its value. For a string,
// fixupOut must point to a function to fill; otherwise it is left alone.
void ReadObjectPointer(const char* baseClassName, const nlohmann::json& json, ContentReadContext& ctx,
                       const std::string& path, std::function<void(std::shared_ptr<ContentObject>)> assign,
                       std::function<void(ContentDatabase&, std::vector<ContentDiagnostic>&)>* fixupOut)
{
    const ContentRegistry& registry = ctx.Registry;
    if (json.is_null()) {
        assign(nullptr);
        return;
    }
    if (json.is_string()) {
        // A reference to another asset by its path under the content root.
        std::string target = json.get<std::string>();
        // The fixup runs in ResolveReferences, after ctx is gone, so it takes its own copies of
        // what it needs. Whatever assign writes to must live until then.
        std::string file = ctx.File;
        std::string base = baseClassName;
        *fixupOut = [target, file, path, base, assign](ContentDatabase& db, std::vector<ContentDiagnostic>& diags) {
            std::shared_ptr<ContentObject> object = db.Find(target);
            if (!object) {
                diags.push_back({file, path, "dangling reference \"" + target + "\""});
                assign(nullptr);
                return;
            }
            // Only checked now because the target may have been loaded after the asset that refers
            // to it.
            if (!db.Registry().IsA(object->ClassName(), base)) {
                diags.push_back(
                    {file, path, "reference \"" + target + "\" is a " + object->ClassName() + ", expected " + base});
                assign(nullptr);
                return;
            }
            assign(object);
        };
        return;
    }
    if (!json.is_object()) {
        ctx.Error(path, std::string("expected a nested ") + baseClassName + " object or an asset path, found " +
                            JsonKindName(json));
        return;
    }
    auto typeIt = json.find("$type");
    if (typeIt == json.end() || !typeIt->is_string()) {
        ctx.Error(path, std::string("missing field \"$type\" of a nested ") + baseClassName);
        return;
    }
    std::string typeName = typeIt->get<std::string>();
    const ContentClass* cls = registry.FindClass(typeName);
    if (!cls) {
        ctx.Error(path + ".$type", "unknown type \"" + typeName + "\"");
        return;
    }
    if (!registry.IsA(typeName, baseClassName)) {
        ctx.Error(path + ".$type", "type \"" + typeName + "\" is not a " + baseClassName);
        return;
    }
    if (!cls->Create) {
        ctx.Error(path + ".$type", "type \"" + typeName + "\" is abstract");
        return;
    }
    // An asset needs a file and path of its own, by which other assets find it; an inline one
    // would have neither.
    if (cls->IsAsset) {
        ctx.Error(path, "\"" + typeName + "\" is an asset: refer to its file by path");
        return;
    }
    std::shared_ptr<ContentObject> object = cls->Create();
    registry.ReadObject(*cls, object.get(), nullptr, json, ctx, path);
    // Assigned even if ReadObject reported errors; AddAssetJson then drops the whole asset.
    assign(object);
}
