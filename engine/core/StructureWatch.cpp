#include "engine/core/StructureWatch.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::uint64_t g_Revision = 1;
StructureWatch::Listener g_Listener = nullptr;
}  // namespace

std::uint64_t StructureWatch::Revision() { return g_Revision; }

void StructureWatch::Note(GameObject* object)
{
    ++g_Revision;
    if (g_Listener && object && object->IsAlive()) g_Listener(*object);
}

void StructureWatch::SetListener(Listener listener) { g_Listener = listener; }

}  // namespace engine
