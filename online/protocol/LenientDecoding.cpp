/*
 * Repairs encoded messages whose string fields hold invalid UTF-8. MendInvalidUtf8 decodes the
 * input with a copy of the schema in which strings are bytes, walks the result beside the strict
 * descriptor to correct the text, and encodes it again. It returns bytes, which the caller still
 * has to decode as the strict type. The copied schema is shared by the whole process and grows
 * file by file as types are asked for.
 */
#include "online/protocol/LenientDecoding.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

namespace online::protocol {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::DescriptorProto;
using google::protobuf::FieldDescriptor;
using google::protobuf::FieldDescriptorProto;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorProto;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Both types are length-delimited on the wire, so the change affects how a value is checked and
// not how it is read. Nested types are declared inside their parent and need the recursion.
void StringsToBytes(DescriptorProto& message)
{
    for (FieldDescriptorProto& field : *message.mutable_field()) {
        if (field.type() == FieldDescriptorProto::TYPE_STRING) {
            field.set_type(FieldDescriptorProto::TYPE_BYTES);
        }
    }
    for (DescriptorProto& nested : *message.mutable_nested_type()) {
        StringsToBytes(nested);
    }
}

// A second schema in which every string field is bytes: the same wire format, without the UTF-8 check.
class LenientSchema {
public:
    static LenientSchema& Instance()
    {
        static LenientSchema schema;
        return schema;
    }

    // The lock covers the pool, the factory and the map of built files. The caller owns the new
    // message, but its type data stays with the factory, so the message must not outlive this
    // schema. Null means that the file or one it imports could not be built.
    std::unique_ptr<Message> New(const Descriptor* strict)
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        if (!Add(strict->file())) {
            return nullptr;
        }
        const Descriptor* lenient = m_Pool.FindMessageTypeByName(strict->full_name());
        if (lenient == nullptr) {
            return nullptr;
        }
        return std::unique_ptr<Message>(m_Factory.GetPrototype(lenient)->New());
    }

private:
    LenientSchema() : m_Factory(&m_Pool) {}

    // Runs with m_Lock held by New and calls itself, so it must not take the lock. Imports are
    // built first because BuildFile resolves them from the pool. Failures are remembered too, and
    // a file that failed once is not tried again.
    bool Add(const FileDescriptor* file)
    {
        if (auto it = m_Built.find(file->name()); it != m_Built.end()) {
            return it->second;
        }
        bool ok = true;
        for (int i = 0; i < file->dependency_count() && ok; ++i) {
            ok = Add(file->dependency(i));
        }
        if (ok) {
            FileDescriptorProto proto;
            file->CopyTo(&proto);
            for (DescriptorProto& message : *proto.mutable_message_type()) {
                StringsToBytes(message);
            }
            ok = m_Pool.BuildFile(proto) != nullptr;
        }
        m_Built[file->name()] = ok;
        return ok;
    }

    std::mutex m_Lock;
    // Declared before m_Factory, which keeps a pointer to it and so has to be destroyed first.
    DescriptorPool m_Pool;
    google::protobuf::DynamicMessageFactory m_Factory;
    std::map<std::string, bool> m_Built;
};

// In the lenient message text and true bytes fields look alike, so the strict descriptor, matched
// by field number, decides which values are text. Bytes fields must stay as they are, since
// replacing in them would corrupt binary data.
void Mend(Message& lenient, const Descriptor* strict)
{
    const Reflection* r = lenient.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    r->ListFields(lenient, &fields);
    for (const FieldDescriptor* field : fields) {
        const FieldDescriptor* strictField = strict->FindFieldByNumber(field->number());
        if (strictField == nullptr) {
            continue;
        }
        if (strictField->type() == FieldDescriptor::TYPE_STRING) {
            if (field->is_repeated()) {
                for (int i = 0; i < r->FieldSize(lenient, field); ++i) {
                    r->SetRepeatedString(&lenient, field, i,
                                         ReplaceInvalidUtf8(r->GetRepeatedString(lenient, field, i)));
                }
            } else {
                r->SetString(&lenient, field, ReplaceInvalidUtf8(r->GetString(lenient, field)));
            }
        } else if (strictField->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                for (int i = 0; i < r->FieldSize(lenient, field); ++i) {
                    Mend(*r->MutableRepeatedMessage(&lenient, field, i), strictField->message_type());
                }
            } else {
                Mend(*r->MutableMessage(&lenient, field), strictField->message_type());
            }
        }
    }
}

// Length of the well-formed sequence at text[i], or 0 with bad set to the length of its maximal subpart.
std::size_t SequenceLength(std::string_view text, std::size_t i, std::size_t& bad)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    bad = 1;
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // Limits for the second byte, narrowed below for four leads: E0 and F0 raise the low end to
    // refuse overlong forms, ED lowers the high end to refuse surrogates, and F4 lowers it to stop
    // at U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // A stray continuation byte, C0, C1 or anything from F5 up starts no sequence, and bad
        // stays 1.
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= text.size()) {
            bad = k;
            return 0;
        }
        const unsigned char c = byte(i + k);
        const unsigned char min = k == 1 ? low : 0x80;
        const unsigned char max = k == 1 ? high : 0xBF;
        if (c < min || c > max) {
            // The offending byte is not counted, so it is read again as a possible lead. E2 82 41
            // fails at k = 2 and gives bad = 2, which keeps the 41 as a letter.
            bad = k;
            return 0;
        }
    }
    return length;
}

}  // namespace

std::string ReplaceInvalidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    // Either length or bad is at least 1, so the loop advances each time. ED A0 80 fails byte by
    // byte and becomes three replacement characters.
    while (i < text.size()) {
        std::size_t bad = 0;
        const std::size_t length = SequenceLength(text, i, bad);
        if (length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // U+FFFD takes three bytes, so the result can outgrow the reserved size.
            out += "\xEF\xBF\xBD";
            i += bad;
        }
    }
    return out;
}

std::optional<std::string> MendInvalidUtf8(const Descriptor* type, ByteView input)
{
    std::unique_ptr<Message> lenient = LenientSchema::Instance().New(type);
    if (!lenient) {
        return std::nullopt;
    }
    const int size = static_cast<int>(input.size());
    google::protobuf::io::ArrayInputStream stream(input.data(), size);
    // Fails unless exactly size bytes are consumed, so input that is malformed in its structure is
    // refused and not mended.
    if (!lenient->MergePartialFromBoundedZeroCopyStream(&stream, size)) {
        return std::nullopt;
    }
    Mend(*lenient, type);
    // Encoding anew recomputes the lengths, which patching in place would break: a string holding
    // the single byte FF grows from length 1 to 3, and so do the messages around it.
    return lenient->SerializeAsString();
}

}  // namespace online::protocol
