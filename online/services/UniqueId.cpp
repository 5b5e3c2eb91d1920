/*
 * Yields a pass phrase that stays the same as long as the stored material does. When the store has
 * none, material is built from random bytes and fixed text, shuffled with a random seed and
 * stored; each call then shuffles the stored text once more with a fixed seed. That second result
 * is not stored. A change to Shuffle, its generator or the seed text changes the pass phrase, so
 * what was enciphered with the old one no longer opens.
 */
#include "online/services/UniqueId.h"

#include <openssl/rand.h>

#include <vector>

#include "online/services/RandomGenerator.h"

namespace CorvaneNet::Utils {

std::unique_ptr<KeyMaterialStore> UniqueId::s_store;

void UniqueId::SetKeyMaterialStore(std::unique_ptr<KeyMaterialStore> store) { s_store = std::move(store); }

KeyMaterialStore& UniqueId::Store()
{
    // Also runs after SetKeyMaterialStore(nullptr), which thus brings back the default store.
    if (!s_store) s_store = KeyMaterialStore::CreateDefault();
    return *s_store;
}

std::uint32_t UniqueId::SumOfCodeUnits(const std::u16string& text)
{
    std::uint32_t sum = 0;
    for (char16_t u : text) sum += u;
    return sum;
}

std::u16string UniqueId::Shuffle(const std::u16string& text, std::uint32_t seed)
{
    LCGRandomGenerator random(seed);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t u : text) {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    for (std::size_t i = bytes.size(); i-- > 1;) {
        // The loop ends at i = 1, so the modulus is never 0; j always lies below i.
        std::size_t j = random.Rand() % i;
        std::swap(bytes[i], bytes[j]);
    }
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char16_t u = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        // ASCII text has a zero high byte in each unit, and the shuffle can bring two of those
        // together in one unit.
        out += u == 0 ? char16_t(1) : u;
    }
    return out;
}

std::u16string UniqueId::GetUniqueId()
{
    KeyMaterialStore& store = Store();
    std::optional<std::u16string> material = store.Load();
    if (!material) {
        unsigned char guid[16];
        RAND_bytes(guid, sizeof guid);
        // Sets the version and variant bits of a random (version 4) UUID: B7 becomes 47 here, and
        // E5 in byte 8 becomes A5.
        guid[6] = static_cast<unsigned char>((guid[6] & 0x0f) | 0x40);
        guid[8] = static_cast<unsigned char>((guid[8] & 0x3f) | 0x80);
        static const char* hex = "0123456789abcdef";
        std::u16string text;
        for (unsigned char b : guid) {
            text += static_cast<char16_t>(hex[b >> 4]);
            text += static_cast<char16_t>(hex[b & 0xf]);
        }
        text += kFixedText11;
        text += kFixedText21;
        std::uint32_t draw = 0;
        RAND_bytes(reinterpret_cast<unsigned char*>(&draw), sizeof draw);
        material = Shuffle(text, draw % 2147483647u);
        store.Store(*material);
    }
    return Shuffle(*material, SumOfCodeUnits(kStableSeedText));
}

}  // namespace CorvaneNet::Utils
