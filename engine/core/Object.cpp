#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_NextInstanceID{1};
}

Object::Object() : m_InstanceID(g_NextInstanceID++) {}
Object::Object(std::string name) : m_Name(std::move(name)), m_InstanceID(g_NextInstanceID++) {}
Object::~Object() = default;

}  // namespace engine
