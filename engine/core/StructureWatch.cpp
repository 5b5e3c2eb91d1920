#include "engine/core/StructureWatch.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::uint64_t g_Revision = 1;
StructureWatch::Listener g_Listener = nullptr;
std::vector<WeakRef<GameObject>> g_Noted;
bool g_Overflow = true;  // nothing was read yet: the first reader takes everything
}  // namespace

std::uint64_t StructureWatch::Revision() { return g_Revision; }

void StructureWatch::Note(GameObject* object)
{
    ++g_Revision;
    if (!g_Overflow) {
        if (!object || g_Noted.size() >= MaxNoted) {
            g_Overflow = true;
            g_Noted.clear();
        } else if (g_Noted.empty() || g_Noted.back().GetSlot() != object->GetSlot()) {
            g_Noted.emplace_back(object);
        }
    }
    if (g_Listener && object && object->IsAlive()) g_Listener(*object);
}

void StructureWatch::SetListener(Listener listener) { g_Listener = listener; }

bool StructureWatch::TakeNoted(std::vector<WeakRef<GameObject>>& out)
{
    const bool told = !g_Overflow;
    out.clear();
    if (told) out.swap(g_Noted);
    g_Noted.clear();
    g_Overflow = false;
    return told;
}

}  // namespace engine
