// solwend-content check <dir>: loads every content asset of a folder, resolves every reference and reports
// each problem with its file and JSON path. Exits 1 on any problem, 2 on bad usage.
// solwend-content describe: prints the classes, records and enumerations that content files may use.
#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/ArgumentParser.h"

#include "flow/EPhase.h"
#include "flow/FlowContent.h"
#include "flow/PlayerAsksStates.h"
#include "model/ContentDatabase.h"
#include "model/EventProvider.h"
#include "model/QV_CardTypes.h"
#include "model/QV_GameDataSet.h"

namespace {

// Replaces each "@Class@" by how a value of that class is written.
std::string ResolveKind(const ContentRegistry& registry, std::string kind)
{
    // Each pass swaps one marked pair for plain text, and a name cut out between two marks holds
    // no '@' itself, so the search can start again from the front and still ends. With "list of
    // @Foo@", where Foo is no asset, the result is "list of Foo object".
    for (std::size_t start = kind.find('@'); start != std::string::npos; start = kind.find('@')) {
        std::size_t end = kind.find('@', start + 1);
        // An '@' without a partner stays as it stands. Going on with npos would take the whole
        // rest of the text for a class name.
        if (end == std::string::npos) break;
        std::string name = kind.substr(start + 1, end - start - 1);
        const ContentClass* cls = registry.FindClass(name);
        // The condition is the whole of "cls && cls->IsAsset", so a name the registry does not
        // know is worded as an object, like a component.
        std::string text = cls && cls->IsAsset ? "path of a " + name + " asset" : name + " object";
        kind.replace(start, end - start + 1, text);
    }
    return kind;
}

void PrintClass(const ContentRegistry& registry, const ContentClass& cls, bool isRecord)
{
    // A record is named first, so its IsAsset and Create are not looked at. For the others an
    // empty Create marks the class as abstract.
    std::string kind = isRecord      ? "record"
                       : cls.IsAsset ? (cls.Create ? "asset" : "abstract asset")
                                     : (cls.Create ? "component" : "abstract component");
    // The last two strings are both empty for a class without a base, which leaves "(asset)"
    // instead of "(asset, derives Base)".
    std::printf("\n#### %s (%s%s%s)\n\n", cls.Name.c_str(), kind.c_str(), cls.BaseName.empty() ? "" : ", derives ",
                cls.BaseName.c_str());
    if (!cls.Description.empty()) std::printf("%s\n\n", cls.Description.c_str());
    // Returns before the table head, so that no table is printed without rows.
    if (cls.Fields.empty()) {
        std::printf("No fields of its own.\n");
        return;
    }
    std::printf("| Field | Value | Required |\n|---|---|---|\n");
    // The string ResolveKind returns lives until the end of the printf call, so its c_str() may be
    // passed directly.
    for (const auto& field : cls.Fields)
        std::printf("| `%s` | %s | %s |\n", field.Name.c_str(), ResolveKind(registry, field.Kind).c_str(),
                    field.Required ? "yes" : "no");
}

// Prints one list item per enumeration, with each name followed by its number, since names and
// values are read in step by index.
template <NamedEnum E>
void PrintEnum()
{
    std::printf("- `%s`%s: ", EnumTypeName<E>().c_str(), IsFlagsEnum<E>() ? " (flags)" : "");
    const auto& names = Orvo::EnumInfo<E>::Names();
    const auto& values = Orvo::EnumInfo<E>::Values();
    // The names set the bound, so there must be a value for each name. The cast makes every value
    // fit %lld, whatever type the enumeration is stored in.
    for (std::size_t i = 0; i < names.size(); ++i)
        std::printf("%s`%s` %lld", i == 0 ? "" : ", ", names[i].c_str(), static_cast<long long>(values[i]));
    std::printf("\n");
}

int Describe()
{
    // Must run before the registry is listed, just as Check runs it before loading.
    RegisterFlowContent();
    const auto& registry = ContentRegistry::Instance();
    std::printf("### Classes\n");
    // These names come from the registry itself, so the lookup is dereferenced without a test,
    // unlike in ResolveKind, where the name is cut from a text.
    for (const auto& name : registry.ClassNames()) PrintClass(registry, *registry.FindClass(name), false);
    std::printf("\n### Records\n");
    for (const auto* record : registry.Records()) PrintClass(registry, *record, true);
    std::printf("\n### Enumerations\n\n");
    // The enumerations are listed by hand and printed in this order; a new one shows up only once
    // it has its own line here.
    PrintEnum<EResourceType>();
    PrintEnum<ETagType>();
    PrintEnum<EGlobalParameter>();
    PrintEnum<EBoardType>();
    PrintEnum<EGridTileType>();
    PrintEnum<EGridTileLocationName>();
    PrintEnum<ETilePlacementRules>();
    PrintEnum<EBonusType>();
    PrintEnum<EHestrelType>();
    PrintEnum<EAILevel>();
    PrintEnum<EMilestoneType>();
    PrintEnum<EAwardType>();
    PrintEnum<EDiscountType>();
    PrintEnum<ETemporaryDiscountType>();
    PrintEnum<EMultiplierSourceType>();
    PrintEnum<EConditionType>();
    PrintEnum<EGameVariant>();
    PrintEnum<EGameExtension>();
    PrintEnum<EStandardProject>();
    PrintEnum<ECardDeckId>();
    PrintEnum<ECorporationDeckId>();
    PrintEnum<EDeckType>();
    PrintEnum<ECardColor>();
    PrintEnum<ECardEra>();
    PrintEnum<ERulesException>();
    PrintEnum<ECorporationType>();
    PrintEnum<ECardTarget>();
    PrintEnum<ECardResourceTarget>();
    PrintEnum<EGlobalEffect>();
    PrintEnum<ECardDataToCheck>();
    PrintEnum<ECardAction>();
    PrintEnum<ECardEffect>();
    PrintEnum<ECardVPEffect>();
    PrintEnum<ECardTypeOfVictoryPointIcon>();
    PrintEnum<ECardRequirement>();
    PrintEnum<ECardRequirementIgnoring>();
    PrintEnum<ERequirement>();
    PrintEnum<ESortingMethod>();
    PrintEnum<EPhase>();
    PrintEnum<EPlayerAsksState>();
    PrintEnum<EventProvider::EStatus>();
    return 0;
}

// Loads every asset of the folder and reports each problem; 1 on any.
int Check(const std::string& folder)
{
    std::error_code error;
    // Passing an error code keeps a failed lookup from throwing. An omitted folder arrives as an
    // empty path, is no directory either, and ends here with status 2.
    if (!std::filesystem::is_directory(folder, error)) {
        std::fprintf(stderr, "solwend-content: check needs a CONTENT_FOLDER; '%s' is not a folder\n", folder.c_str());
        return 2;
    }
    RegisterFlowContent();
    ContentDatabase database;
    // Set before the load, because the loop below prints the problems itself.
    database.SetLogErrors(false);
    database.LoadDirectory(folder);
    // Problems go to the standard error and the totals to the standard output, so a caller can
    // split them.
    for (const auto& diagnostic : database.Diagnostics()) std::fprintf(stderr, "%s\n", diagnostic.ToString().c_str());
    std::printf("%zu assets loaded, %zu problems\n", database.AssetCount(), database.Diagnostics().size());
    return database.HasErrors() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string command;
    std::string folder;
    Orvo::ArgumentParser args("solwend-content", "check CONTENT_FOLDER  |  solwend-content describe");
    args.Positional("COMMAND", command, true,
                    "check: load every content asset of CONTENT_FOLDER, resolve every reference and report each "
                    "problem with its file and JSON path (exit status 1 on any problem); describe: print the "
                    "classes, records and enumerations that content files may use")
        .Positional("CONTENT_FOLDER", folder, false, "the folder that check reads");
    // Tests whether a code is present, not its value, so a code of 0 ends the program too.
    if (auto exitCode = args.Parse(argc, argv)) return *exitCode;
    if (Orvo::ArgumentParser::SameName(command, "describe")) {
        // The folder is optional for the parser because only check needs it; describe refuses one
        // rather than ignoring it.
        if (folder.empty()) return Describe();
        std::fprintf(stderr, "solwend-content: describe takes no folder, not '%s'\n", folder.c_str());
        return 2;
    }
    if (!Orvo::ArgumentParser::SameName(command, "check")) {
        std::fprintf(stderr, "solwend-content: '%s' is not one of check, describe (solwend-content --help)\n",
                     command.c_str());
        return 2;
    }
    return Check(folder);
}
