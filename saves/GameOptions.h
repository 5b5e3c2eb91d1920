// The variant flags of a game, declared once. The game info, local saves and online parameters hold them by
// deriving from this record and copy, write and read them through its field table: a flag added here (one
// member, one table row) reaches all of them.
#pragma once

#include <array>
#include <type_traits>

namespace Fennick::SaveModule {

// T is bool in a game's settings and saves, int in the online parameters (-1 unspecified, 0 off, 1 on).
template <typename T>
struct BasicGameOptions {
    static constexpr T Unset = static_cast<T>(std::is_same_v<T, bool> ? 0 : -1);

    T UseOndrelPhase = Unset;
    T UseDrovia = Unset;
    T UseDroviaSolarPhase = Unset;
    T UseTR63 = Unset;
    T UseExtendedStart = Unset;
    T UseBrennic = Unset;
    T UseTrevanPromoPack = Unset;
    T UseHestrels = Unset;
    T IsDraftUsed = Unset;

    struct Field {
        const char* Name;  // the member's name in saves and online parameters
        T BasicGameOptions::*Member;
    };
    static constexpr auto Fields = std::to_array<Field>({
        {"UseOndrelPhase", &BasicGameOptions::UseOndrelPhase},
        {"UseDrovia", &BasicGameOptions::UseDrovia},
        {"UseDroviaSolarPhase", &BasicGameOptions::UseDroviaSolarPhase},
        {"UseTR63", &BasicGameOptions::UseTR63},
        {"UseExtendedStart", &BasicGameOptions::UseExtendedStart},
        {"UseBrennic", &BasicGameOptions::UseBrennic},
        {"UseTrevanPromoPack", &BasicGameOptions::UseTrevanPromoPack},
        {"UseHestrels", &BasicGameOptions::UseHestrels},
        {"IsDraftUsed", &BasicGameOptions::IsDraftUsed},
    });

    BasicGameOptions& Options() { return *this; }
    const BasicGameOptions& Options() const { return *this; }

    // Copies every flag; from the online form, a flag is on only when it is 1.
    template <typename U>
    void CopyOptionsFrom(const BasicGameOptions<U>& other)
    {
        for (std::size_t i = 0; i < Fields.size(); ++i)
            this->*(Fields[i].Member) = Converted(other.*(BasicGameOptions<U>::Fields[i].Member));
    }

    template <typename U>
    static T Converted(U value)
    {
        if constexpr (std::is_same_v<T, U>) return value;
        else if constexpr (std::is_same_v<T, bool>) return value == 1;
        else return value ? 1 : 0;
    }

    // Each flag written as a member of a JSON object, and read back from one.
    template <typename J>
    void WriteOptionsJson(J& out) const
    {
        for (const Field& f : Fields) out[f.Name] = this->*(f.Member);
    }
    template <typename In>
    void ReadOptionsJson(In& in)
    {
        for (const Field& f : Fields) in.Get(f.Name, this->*(f.Member));
    }
};

using GameOptions = BasicGameOptions<bool>;
using OnlineGameOptions = BasicGameOptions<int>;

}  // namespace Fennick::SaveModule
