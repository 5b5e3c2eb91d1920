// The one text form of game-server messages used by logs and diagnostics: JSON in the protobuf
// mapping, with credentials and session secrets replaced by a marker.
#pragma once

#include <set>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/generated_enum_reflection.h>
#include <google/protobuf/message.h>

namespace online::protocol {

// Printed in place of the value of a secret field.
inline constexpr const char* kRedactedText = "<redacted>";

// Fields whose values never reach a log: access tokens, push tokens, game passwords, session ids.
bool IsSecretField(const google::protobuf::FieldDescriptor* field);

// JSON keys are the fields' JSON names; fields at their default are left out; 64-bit integers are
// quoted; enumerations appear by name, or by number when they have no member for it; bytes in base64.
std::string ToText(const google::protobuf::Message& message);

// The same, leaving out at every depth the fields whose schema names are listed ("data", "password").
// Secret fields are redacted whether listed or not.
std::string ToText(const google::protobuf::Message& message, const std::set<std::string>& excludedFieldNames);

// An enumeration value as log texts print it: its generated member name, the schema name in mixed case
// without underscores ("WaitingInvitation"), or its number when the enumeration has no member for it.
std::string EnumText(const google::protobuf::EnumDescriptor* type, int number);
template <class E>
std::string EnumText(E value)
{
    return EnumText(google::protobuf::GetEnumDescriptor<E>(), static_cast<int>(value));
}

}  // namespace online::protocol
