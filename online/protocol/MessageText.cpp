/*
 * Renders a message of any type as JSON-like text through reflection, with secret fields masked.
 * ToText starts AppendMessage on the outermost message; that function selects and names the
 * fields, AppendValue writes one value, and the two call each other down through nested messages
 * while appending to one string. The excluded names travel along as a pointer, null when nothing
 * is excluded. EnumText stands apart and turns an enum number into a mixed-case name.
 */
#include "online/protocol/MessageText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "online/protocol/PushPayload.h"

namespace online::protocol {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Each entry must equal the field's full protobuf name, package and message included. Renaming a
// field or message in the schema without changing its entry here ends the masking with no error.
constexpr std::array<std::string_view, 7> kSecretFields = {
    "com.quillory.async.AsyncAuthRequest.partner_token",
    "com.quillory.async.PartnerToken.sessionToken",
    "com.quillory.async.LobbyCreateGameRequest.password",
    "com.quillory.async.LobbyJoinGameRequest.password",
    "com.quillory.async.Session.id",
    "com.quillory.game.push.DeviceType.token",
    "com.quillory.game.push.Device.token",
};

void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    // The bytes must be unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative
    // and fall under the < 0x20 test. As it is, they are copied through unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                static const char* digits = "0123456789abcdef";
                // Two hex digits follow the fixed zeros: byte 0x1f gives 1 and f, so the escape
                // ends in 001f.
                out += "\\u00";
                out += digits[c >> 4];
                out += digits[c & 15];
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

template <class T>
void AppendReal(std::string& out, T value)
{
    // JSON has no literals for NaN and the infinities, so they are written as strings.
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        char buffer[64];
        // Writes the shortest digits that read back to the same value of type T. Keeping float as
        // float matters: 0.1f prints as 0.1, but widened to double it would print as
        // 0.10000000149011612. The buffer is ample for this form.
        auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
        out.append(buffer, result.ptr);
    }
}

void AppendMessage(std::string& out, const Message& message, const std::set<std::string>* excluded);

void AppendValue(std::string& out, const Message& m, const FieldDescriptor* f, int i,
                 const std::set<std::string>* excluded)
{
    const Reflection* r = m.GetReflection();
    const bool single = i < 0;
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        out += std::to_string(single ? r->GetInt32(m, f) : r->GetRepeatedInt32(m, f, i));
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        out += std::to_string(single ? r->GetUInt32(m, f) : r->GetRepeatedUInt32(m, f, i));
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        // 64-bit integers are quoted, as in protobuf's JSON mapping, because readers that hold
        // numbers as doubles lose exactness above 2^53.
        AppendQuoted(out, std::to_string(single ? r->GetInt64(m, f) : r->GetRepeatedInt64(m, f, i)));
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        AppendQuoted(out, std::to_string(single ? r->GetUInt64(m, f) : r->GetRepeatedUInt64(m, f, i)));
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        AppendReal(out, single ? r->GetDouble(m, f) : r->GetRepeatedDouble(m, f, i));
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        AppendReal(out, single ? r->GetFloat(m, f) : r->GetRepeatedFloat(m, f, i));
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        out += (single ? r->GetBool(m, f) : r->GetRepeatedBool(m, f, i)) ? "true" : "false";
        break;
    case FieldDescriptor::CPPTYPE_ENUM: {
        const int number = single ? r->GetEnumValue(m, f) : r->GetRepeatedEnumValue(m, f, i);
        if (const auto* value = f->enum_type()->FindValueByNumber(number)) {
            AppendQuoted(out, value->name());
        } else {
            // A number the enum does not define is printed bare, so it can be told from a quoted
            // name.
            out += std::to_string(number);
        }
        break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
        std::string scratch;
        const std::string& text =
            single ? r->GetStringReference(m, f, &scratch) : r->GetRepeatedStringReference(m, f, i, &scratch);
        // Strings and bytes share one cpp_type, so the declared type decides. Any temporary from
        // Base64Encode lives until this full expression ends, long enough for AppendQuoted to copy
        // from it.
        AppendQuoted(out, f->type() == FieldDescriptor::TYPE_BYTES ? Base64Encode(text) : std::string_view(text));
        break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
        AppendMessage(out, single ? r->GetMessage(m, f) : r->GetRepeatedMessage(m, f, i), excluded);
        break;
    }
}

// Whether the field is printed: the same presence rule as the encoding, with -0.0 counting as zero.
bool IsPrinted(const Message& m, const FieldDescriptor* f)
{
    const Reflection* r = m.GetReflection();
    if (f->is_repeated()) {
        return r->FieldSize(m, f) > 0;
    }
    if (!r->HasField(m, f)) {
        return false;
    }
    // A oneof member is printed even at zero, since its presence shows which case is chosen.
    if (f->real_containing_oneof() != nullptr || f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        return true;
    }
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_DOUBLE) {
        return r->GetDouble(m, f) != 0.0 || std::isnan(r->GetDouble(m, f));
    }
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT) {
        return r->GetFloat(m, f) != 0.0f || std::isnan(r->GetFloat(m, f));
    }
    return true;
}

// Fields come out in declaration order, not number order. A message with nothing to print gives "{
// }"; an int32 a of 1 and a list b of 2 and 3 give { "a": 1, "b": [ 2, 3 ] }.
void AppendMessage(std::string& out, const Message& message, const std::set<std::string>* excluded)
{
    const auto* type = message.GetDescriptor();
    const Reflection* r = message.GetReflection();
    bool first = true;
    out += '{';
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        // Exclusion goes by the name in the schema, not the JSON name printed below, and applies
        // at each depth because the set is passed on to nested messages.
        if (!IsPrinted(message, f) || (excluded != nullptr && excluded->count(f->name()) != 0)) {
            continue;
        }
        out += first ? " " : ", ";
        first = false;
        AppendQuoted(out, f->json_name());
        out += ": ";
        // Tested before the value is read, so a secret list or submessage is replaced whole by one
        // string. The key still shows that the field was set.
        if (IsSecretField(f)) {
            AppendQuoted(out, kRedactedText);
        } else if (f->is_repeated()) {
            out += "[ ";
            const int size = r->FieldSize(message, f);
            for (int k = 0; k < size; ++k) {
                if (k > 0) {
                    out += ", ";
                }
                AppendValue(out, message, f, k, excluded);
            }
            out += " ]";
        } else {
            AppendValue(out, message, f, -1, excluded);
        }
    }
    out += " }";
}

}  // namespace

bool IsSecretField(const FieldDescriptor* field)
{
    if (field == nullptr) {
        return false;
    }
    const std::string& name = field->full_name();
    for (std::string_view secret : kSecretFields) {
        if (name == secret) {
            return true;
        }
    }
    return false;
}

std::string EnumText(const google::protobuf::EnumDescriptor* type, int number)
{
    const auto* value = type != nullptr ? type->FindValueByNumber(number) : nullptr;
    if (value == nullptr) {
        return std::to_string(number);
    }
    std::string text;
    bool startOfWord = true;
    for (char c : value->name()) {
        if (c == '_') {
            startOfWord = true;
            continue;
        }
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter) {
            // ASCII letters differ in case only by bit 0x20: clearing it gives upper case, setting
            // it lower case. IN_PROGRESS becomes InProgress.
            text += startOfWord ? char(c & ~0x20) : char(c | 0x20);
        } else {
            text += c;
        }
        // A digit also starts a new word, so TOP_10A becomes Top10A.
        startOfWord = !letter;
    }
    return text;
}

std::string ToText(const Message& message)
{
    std::string out;
    AppendMessage(out, message, nullptr);
    return out;
}

std::string ToText(const Message& message, const std::set<std::string>& excludedFieldNames)
{
    std::string out;
    AppendMessage(out, message, &excludedFieldNames);
    return out;
}

}  // namespace online::protocol
