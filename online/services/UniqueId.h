// The installation's pass phrase for the stored refresh token: material made once and kept in the key-material
// store, shuffled with a seed that does not change when the application or the system is updated.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "online/services/KeyMaterialStore.h"

namespace CorvaneNet::Utils {

class UniqueId {
public:
    static constexpr const char16_t* kFixedText11 = u"Kq7#vR2!mZx";
    static constexpr const char16_t* kFixedText21 = u"t9$Lw4&Hd0^Ys8*Pb6@Ne";
    // The second shuffle is seeded from this text, which stays the same across updates.
    static constexpr const char16_t* kStableSeedText = u"Solwend";

    // Makes and stores the material on the first call of an installation.
    static std::u16string GetUniqueId();

    // Replaces the material store (the default one is made on first use).
    static void SetKeyMaterialStore(std::unique_ptr<KeyMaterialStore> store);
    static KeyMaterialStore& Store();

    // Byte-wise Fisher-Yates over the code units (low byte first); zero code units become 1.
    static std::u16string Shuffle(const std::u16string& text, std::uint32_t seed);
    static std::uint32_t SumOfCodeUnits(const std::u16string& text);

private:
    static std::unique_ptr<KeyMaterialStore> s_store;
};

}  // namespace CorvaneNet::Utils
