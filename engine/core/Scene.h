// A handle to a loaded scene; it turns invalid once the scene is unloaded.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_Handle(handle) {}

    bool IsValid() const;
    bool IsLoaded() const;
    int GetHandle() const { return m_Handle; }
    std::string GetName() const;
    std::size_t GetRootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int m_Handle = 0;
};

}  // namespace engine
