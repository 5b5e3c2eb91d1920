// The string cipher's decryption of stored text (base64 of salt, vector and blocks).
#include <cstdint>
#include <string>

#include "online/services/StringCipher.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)CorvaneNet::Utils::StringCipher::Decrypt(text, u"installation key");
    return 0;
}
