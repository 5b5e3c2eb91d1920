#include "ProtocolTestSupport.h"

#include "async.pb.h"
#include "common.pb.h"
#include "game.pb.h"
#include "push.pb.h"
#include "request.pb.h"

namespace protocol_test {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

namespace {

void Collect(const Descriptor* type, std::vector<const Descriptor*>& out)
{
    out.push_back(type);
    for (int i = 0; i < type->nested_type_count(); ++i) {
        Collect(type->nested_type(i), out);
    }
}

int EnumValueFor(const FieldDescriptor* field, int seed)
{
    const auto* type = field->enum_type();
    // Values past the last member are kept as numbers (open enumerations); use one now and then.
    if (seed % 3 == 2) {
        return 97 + seed;
    }
    return type->value(type->value_count() - 1)->number();
}

void SetScalar(Message& m, const FieldDescriptor* f, int seed, bool add)
{
    const Reflection* r = m.GetReflection();
    const int n = f->number() + seed * 13;
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        add ? r->AddInt32(&m, f, -n) : r->SetInt32(&m, f, n % 2 ? -n : n * 1000);
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        add ? r->AddInt64(&m, f, (std::int64_t(1) << 40) + n) : r->SetInt64(&m, f, (std::int64_t(1) << 35) * n);
        break;
    case FieldDescriptor::CPPTYPE_UINT32: add ? r->AddUInt32(&m, f, n) : r->SetUInt32(&m, f, n); break;
    case FieldDescriptor::CPPTYPE_UINT64: add ? r->AddUInt64(&m, f, n) : r->SetUInt64(&m, f, n); break;
    case FieldDescriptor::CPPTYPE_DOUBLE: add ? r->AddDouble(&m, f, n + 0.125) : r->SetDouble(&m, f, -n - 0.5); break;
    case FieldDescriptor::CPPTYPE_FLOAT: add ? r->AddFloat(&m, f, n + 0.25f) : r->SetFloat(&m, f, n * 1.5f); break;
    case FieldDescriptor::CPPTYPE_BOOL: add ? r->AddBool(&m, f, n % 2 == 0) : r->SetBool(&m, f, true); break;
    case FieldDescriptor::CPPTYPE_ENUM:
        add ? r->AddEnumValue(&m, f, EnumValueFor(f, seed + n)) : r->SetEnumValue(&m, f, EnumValueFor(f, seed));
        break;
    case FieldDescriptor::CPPTYPE_STRING: {
        std::string value = f->type() == FieldDescriptor::TYPE_BYTES
                                ? std::string("\x00\xFF\x7F", 3) + std::to_string(n)
                                : "t\xC3\xA9xt \"" + std::to_string(n) + "\"\n";
        add ? r->AddString(&m, f, value) : r->SetString(&m, f, value);
        break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
}

}  // namespace

std::vector<const Descriptor*> AllSchemaMessages()
{
    std::vector<const Descriptor*> out;
    for (const auto* file :
         {com::quillory::mm::Message::descriptor()->file(), com::quillory::async::Session::descriptor()->file(),
          com::quillory::async::PartnerToken::descriptor()->file(), com::quillory::Player::descriptor()->file(),
          com::quillory::game::push::DeviceType::descriptor()->file()}) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            Collect(file->message_type(i), out);
        }
    }
    return out;
}

std::unique_ptr<Message> NewMessage(const Descriptor* type)
{
    const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    return std::unique_ptr<Message>(prototype->New());
}

void Fill(Message& message, int seed, int depth)
{
    const Descriptor* type = message.GetDescriptor();
    const Reflection* r = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (const auto* oneof = f->real_containing_oneof(); oneof != nullptr && oneof->field(0) != f) {
            continue;
        }
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (depth <= 0) {
                if (!f->is_repeated()) {
                    r->MutableMessage(&message, f);  // present and empty
                }
                continue;
            }
            if (f->is_repeated()) {
                Fill(*r->AddMessage(&message, f), seed + 1, depth - 1);
                Fill(*r->AddMessage(&message, f), seed + 2, depth - 1);
            } else {
                Fill(*r->MutableMessage(&message, f), seed + 1, depth - 1);
            }
        } else if (f->is_repeated()) {
            for (int k = 0; k < 3; ++k) {
                SetScalar(message, f, seed + k, true);
            }
        } else {
            SetScalar(message, f, seed, false);
        }
    }
}

void Perturb(Message& message, const FieldDescriptor* f)
{
    const Reflection* r = message.GetReflection();
    if (f->is_repeated()) {
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            r->AddMessage(&message, f);
        } else {
            SetScalar(message, f, 7, true);
        }
        return;
    }
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&message, f, r->GetInt32(message, f) + 1); break;
    case FieldDescriptor::CPPTYPE_INT64: r->SetInt64(&message, f, r->GetInt64(message, f) + 1); break;
    case FieldDescriptor::CPPTYPE_UINT32: r->SetUInt32(&message, f, r->GetUInt32(message, f) + 1); break;
    case FieldDescriptor::CPPTYPE_UINT64: r->SetUInt64(&message, f, r->GetUInt64(message, f) + 1); break;
    case FieldDescriptor::CPPTYPE_DOUBLE: r->SetDouble(&message, f, r->GetDouble(message, f) + 1); break;
    case FieldDescriptor::CPPTYPE_FLOAT: r->SetFloat(&message, f, r->GetFloat(message, f) + 1); break;
    case FieldDescriptor::CPPTYPE_BOOL: r->SetBool(&message, f, !r->GetBool(message, f)); break;
    case FieldDescriptor::CPPTYPE_ENUM: r->SetEnumValue(&message, f, r->GetEnumValue(message, f) + 1); break;
    case FieldDescriptor::CPPTYPE_STRING: r->SetString(&message, f, r->GetString(message, f) + "x"); break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        if (r->HasField(message, f)) {
            r->ClearField(&message, f);
        } else {
            r->MutableMessage(&message, f);
        }
        break;
    }
}

}  // namespace protocol_test
