// Helpers of the protocol tests: bytes written as hexadecimal or decimal lists, and messages of every
// schema type filled through reflection.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace protocol_test {

// "08 91 03" -> the three bytes.
inline std::string FromHex(const std::string& hex)
{
    std::string out;
    std::istringstream in(hex);
    std::string byte;
    while (in >> byte) {
        out += static_cast<char>(std::stoi(byte, nullptr, 16));
    }
    return out;
}

inline std::string Dec(std::initializer_list<int> bytes)
{
    std::string out;
    for (int b : bytes) {
        out += static_cast<char>(b);
    }
    return out;
}

inline std::string ToHex(const std::string& bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) {
            out += ' ';
        }
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Every message type of the five schema files, nested ones included, in file and declaration order.
std::vector<const google::protobuf::Descriptor*> AllSchemaMessages();

std::unique_ptr<google::protobuf::Message> NewMessage(const google::protobuf::Descriptor* type);

// Sets every field to a value that differs from its default (repeated fields get several elements,
// sub-messages are filled down to a depth, the first member of each oneof is chosen). seed varies values.
void Fill(google::protobuf::Message& message, int seed, int depth = 3);

// Changes one field so that the message no longer equals what it was.
void Perturb(google::protobuf::Message& message, const google::protobuf::FieldDescriptor* field);

}  // namespace protocol_test
