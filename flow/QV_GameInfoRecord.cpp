// The settings record as bytes: the binary object stream peers exchange, and the earlier own format, still read.
#include <string_view>

#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/BinaryObjectRecord.h"
#include "model/ByteConverter.h"

namespace {

using BinaryObjectRecord::EMemberKind;
using BinaryObjectRecord::MemberValue;
using Record = QV_GameInfo::QV_GameInfoData;

// Written into each encoded stream as the library name beside the class name. It is a fixed part
// of the exchanged bytes, so editing it changes the output for every record.
constexpr const char* kLibraryName = "Solwend, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// One member of the record: its name, kind, and how it is read from and written to the record.
struct MemberField {
    const char* Name;
    EMemberKind Kind;
    // Of these five member pointers only the one matching Kind is set and the rest stay null.
    // Encoding and decoding switch on Kind before they use one, because reading through a null
    // member pointer is undefined.
    std::int32_t Record::*Int = nullptr;
    bool Record::*Bool = nullptr;
    std::optional<std::string> Record::*Text = nullptr;
    std::optional<std::vector<std::int32_t>> Record::*List = nullptr;
    std::optional<std::map<std::int32_t, std::int32_t>> Record::*Map = nullptr;
};

// The braces fill MemberField by position: name, kind, then the Int slot. Reordering the fields of
// the struct would break these helpers.
MemberField IntField(const char* name, std::int32_t Record::*field) { return {name, EMemberKind::Int32, field}; }
MemberField BoolField(const char* name, bool Record::*field) { return {name, EMemberKind::Bool, nullptr, field}; }
MemberField TextField(const char* name, std::optional<std::string> Record::*field)
{
    // The two nulls skip the Int and Bool slots, so the pointer lands in Text. The list helper
    // skips three slots and the map helper four in the same way.
    return {name, EMemberKind::String, nullptr, nullptr, field};
}
MemberField ListField(const char* name, std::optional<std::vector<std::int32_t>> Record::*field)
{
    return {name, EMemberKind::Int32List, nullptr, nullptr, nullptr, field};
}
MemberField MapField(const char* name, std::optional<std::map<std::int32_t, std::int32_t>> Record::*field)
{
    return {name, EMemberKind::Int32Map, nullptr, nullptr, nullptr, nullptr, field};
}

// The members in declaration order, which is also their order in the stream.
const std::vector<MemberField>& RecordFields()
{
    // Built once, on the first call, and shared afterwards. Writing and reading both walk this
    // table, so a member added here takes the same place in both directions, and moving a line
    // changes the stream.
    static const std::vector<MemberField> fields = {
        IntField("GameSeed", &Record::GameSeed),
        IntField("GameVariant", &Record::GameVariant),
        BoolField("UseOndrelPhase", &Record::UseOndrelPhase),
        BoolField("UseDrovia", &Record::UseDrovia),
        BoolField("UseDroviaSolarPhase", &Record::UseDroviaSolarPhase),
        BoolField("UseTR63", &Record::UseTR63),
        BoolField("UseBrennic", &Record::UseBrennic),
        BoolField("UseTrevanPromoPack", &Record::UseTrevanPromoPack),
        BoolField("UseHestrels", &Record::UseHestrels),
        IntField("BoardType", &Record::BoardType),
        ListField("ExtensionActionCards", &Record::ExtensionActionCards),
        ListField("ExtensionCorporationCards", &Record::ExtensionCorporationCards),
        IntField("CorporationCardsDrawType", &Record::CorporationCardsDrawType),
        MapField("SelectedCorporationHighlightDraw", &Record::SelectedCorporationHighlightDraw),
        BoolField("UseBeginnerCorporation", &Record::UseBeginnerCorporation),
        BoolField("UseExtandedStart", &Record::UseExtandedStart),
        BoolField("IsDraftUsed", &Record::IsDraftUsed),
        TextField("GameName", &Record::GameName),
        TextField("GameVersionCreated", &Record::GameVersionCreated),
    };
    return fields;
}

// The earlier own format: the whole record, its class name and exactly its members, each once.
std::optional<Record> DecodeOwnFormat(const std::string& bytes)
{
    std::string error;
    auto record = ByteConverter::ByteArrayToObject<Record>(bytes, &error);
    if (!record) return std::nullopt;
    // A second pass over the same bytes: the record is already decoded, and this reader only walks
    // the header, which is magic, tag byte, type name and member count, to check that count.
    ByteConverter::Reader reader(bytes);
    // The length is given explicitly through sizeof, so the magic is taken as raw bytes of the
    // array and not as a zero-terminated string.
    const std::string magic(ByteConverter::Magic, sizeof ByteConverter::Magic);
    std::uint8_t tag = 0;
    std::string typeName;
    std::uint64_t members = 0;
    // The reads run in stream order and stop at the first failure. If one fails before the count,
    // members is still 0 and the log says 0 of 19; a record with 18 members is refused with 18 of
    // 19.
    if (!reader.Raw(magic) || !reader.Byte(tag) || !reader.Text(typeName) || !reader.Varint(members) ||
        members != static_cast<std::uint64_t>(Record::MemberCount)) {
        Orvo::Log::Error(
            Orvo::Format("The settings record holds {0} of its {1} members.", members, Record::MemberCount),
            Orvo::GameLogTags::Serialization);
        return std::nullopt;
    }
    return record;
}

}  // namespace

std::string QV_GameInfo::EncodeGameInfoData(const QV_GameInfoData& record)
{
    // Each member is copied out of the record under its kind, in table order, so the stream's
    // order comes from RecordFields() alone and the record stays unchanged.
    BinaryObjectRecord::ClassRecord stream;
    stream.ClassName = QV_GameInfoData::SerializedTypeName;
    for (const MemberField& field : RecordFields()) {
        MemberValue value;
        switch (field.Kind) {
        case EMemberKind::Int32: value = MemberValue::OfInt(record.*field.Int); break;
        case EMemberKind::Bool: value = MemberValue::OfBool(record.*field.Bool); break;
        case EMemberKind::String: value = MemberValue::OfString(record.*field.Text); break;
        case EMemberKind::Int32List: value = MemberValue::OfList(record.*field.List); break;
        case EMemberKind::Int32Map: value = MemberValue::OfMap(record.*field.Map); break;
        }
        stream.Members.push_back({field.Name, std::move(value)});
    }
    return BinaryObjectRecord::Write(kLibraryName, stream);
}

std::optional<QV_GameInfo::QV_GameInfoData> QV_GameInfo::DecodeGameInfoData(const std::string& bytes)
{
    // substr cuts at the end of the text, so input shorter than the magic, even empty input,
    // compares unequal and goes on to the binary object stream reader.
    if (std::string_view(bytes).substr(0, sizeof ByteConverter::Magic) ==
        std::string_view(ByteConverter::Magic, sizeof ByteConverter::Magic))
        return DecodeOwnFormat(bytes);
    BinaryObjectRecord::Layout layout;
    // The expected names and kinds come from the same table the encoder uses, so reader and writer
    // cannot drift apart.
    for (const MemberField& field : RecordFields()) layout.emplace_back(field.Name, field.Kind);
    std::string error;
    auto stream = BinaryObjectRecord::Read(bytes, QV_GameInfoData::SerializedTypeName, layout, &error);
    if (!stream) {
        Orvo::Log::Error("The settings record does not decode: " + error, Orvo::GameLogTags::Serialization);
        return std::nullopt;
    }
    QV_GameInfoData record;
    // Members are matched by position, not by name: entry i of the stream belongs to entry i of
    // the table, which is why the layout passed to Read is built in table order.
    for (std::size_t i = 0; i < RecordFields().size(); ++i) {
        const MemberField& field = RecordFields()[i];
        MemberValue& value = stream->Members[i].Value;
        switch (field.Kind) {
        case EMemberKind::Int32: record.*field.Int = value.Int; break;
        case EMemberKind::Bool: record.*field.Bool = value.Bool; break;
        // Text, lists and maps are moved out, since the stream is a local that is dropped right
        // after. An absent value stays absent in the record.
        case EMemberKind::String: record.*field.Text = std::move(value.Text); break;
        case EMemberKind::Int32List: record.*field.List = std::move(value.List); break;
        case EMemberKind::Int32Map: record.*field.Map = std::move(value.Map); break;
        }
    }
    return record;
}
