// The application's modules: designer records started one after another by the launcher, each with a holder
// object under "Modules", an optional template it instantiates and a hook once every module has started.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/LocalizationInterface.h"
#include "app/VersionConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"

namespace Fennick {

// The modules live in the launcher's namespace: a class named after its own namespace (SaveModule in
// Fennick::SaveModule) would hide that namespace from the records declared in it.
namespace App {

class BaseModule {
public:
    virtual ~BaseModule() = default;

    // Builds the module's template under the given parent; none: nothing is instantiated.
    std::function<void(engine::Transform* parent)> SingletonInstance;
    std::string TypeName;
    bool UseInDebugOnly = false;

    bool HasBeenInitialized() const { return m_HasBeenInitialized; }
    engine::GameObject* ParentObject() const { return _ParentObject; }

    // Starts the module under the parent: its holder object, then its own set-up.
    engine::Task GlobalInit(engine::GameObject* aParent);
    virtual void OnInitiationCompleted() {}
    virtual std::string GetModuleDescription() const = 0;

protected:
    // The default set-up: the template under the holder, then one frame.
    virtual engine::Task Initialize();

    engine::GameObject* _ParentObject = nullptr;

private:
    bool m_HasBeenInitialized = false;
};

struct AppConfig {
    // The type names of the listed modules, kept by the list's upkeep below.
    std::vector<std::string> ModuleNames;
    std::vector<std::shared_ptr<BaseModule>> Modules;
    BaseModule* GetModule(const std::string& typeName) const;
    // The first module whose type is exactly T.
    template <typename T>
    T* GetModule() const
    {
        for (const auto& module : Modules)
            if (module && typeid(*module) == typeid(T)) return static_cast<T*>(module.get());
        return nullptr;
    }

    // The list's upkeep (tools, never the start-up): empties both lists; adds a module of type T (its name once,
    // a new module unless one of exactly T is listed); removes the name and every module of that name.
    void Initialize();
    template <typename T>
    void AddModule()
    {
        auto module = std::make_shared<T>();
        if (std::find(ModuleNames.begin(), ModuleNames.end(), module->TypeName) == ModuleNames.end())
            ModuleNames.push_back(module->TypeName);
        if (!GetModule<T>()) Modules.push_back(std::move(module));
    }
    void RemoveModule(const std::string& aModuleName);
};

class SaveModule : public BaseModule {
public:
    SaveModule() { TypeName = "SaveModule"; }
    std::string GetModuleDescription() const override
    {
        return "Handles everything regarding serialization on device and PC. Allows creation of custom serializable "
               "classes. ";
    }

protected:
    engine::Task Initialize() override;
};

class LocalizationModule : public BaseModule {
public:
    LocalizationModule() { TypeName = "LocalizationModule"; }
    std::shared_ptr<LocalizationSettings> Settings = std::make_shared<LocalizationSettings>();
    std::string GetModuleDescription() const override
    {
        return "Module used to instantiate and set certain parameters for localization. ";
    }

protected:
    engine::Task Initialize() override;
};

// Starts the audio package (SDL_mixer, else the null device, unless one was started before) and registers
// the game's sounds.
class AudioModule : public BaseModule {
public:
    AudioModule() { TypeName = "AudioModule"; }
    std::string GetModuleDescription() const override
    {
        return "Contains the prefab and the needed parts to play sounds";
    }

protected:
    engine::Task Initialize() override;
};

// Creates the input manager one frame into its start: the base's template (the mouse-and-touch manager)
// when the combined manager is asked for, else the touch template.
class InputModule : public BaseModule {
public:
    InputModule() { TypeName = "InputModule"; }
    std::function<void(engine::Transform* parent)> TouchInputManager;
    std::function<void(engine::Transform* parent)> MouseInputManager;
    bool UseCombinedMouseTouchInputManager = false;
    std::string GetModuleDescription() const override
    {
        return "Input Module allows for fast integrations for tools such as the InputTouchManager. The "
               "InputTouchManager "
               "helps parse touch and mouse data, for easier touch input management for mobile devices. ";
    }

protected:
    engine::Task Initialize() override;
};

// Starts the online layer: one frame into its start it builds the online manager's template under its holder,
// which carries the online-layer root.
class CorvaneModule : public BaseModule {
public:
    CorvaneModule() { TypeName = "CorvaneModule"; }
    std::function<void(engine::Transform* parent)> CorvaneManagerPrefab;
    std::string GetModuleDescription() const override
    {
        return "Manages all Corvane stuff. ServerScalable and RestApi";
    }

protected:
    engine::Task Initialize() override;
};

class CardsModule : public BaseModule {
public:
    CardsModule() { TypeName = "CardsModule"; }
    std::string GetModuleDescription() const override { return "Handles all Cards on device and PC."; }
};

class VersionModule : public BaseModule {
public:
    VersionModule() { TypeName = "VersionModule"; }
    std::shared_ptr<Fennick::VersionModule::VersionConfig> Version;
    std::string GetModuleDescription() const override
    {
        return "Versioning Module to allow to show current version of project on screen. Allows for easy changes to "
               "the version number. ";
    }

protected:
    engine::Task Initialize() override;
};

// Creates the achievement manager, which loads the kept progress once every module has started.
class AchievementModule : public BaseModule {
public:
    AchievementModule() { TypeName = "AchievementModule"; }
    std::string GetModuleDescription() const override
    {
        return "Contains everything to access achivements and deploy them for all platforms";
    }
    void OnInitiationCompleted() override;

protected:
    engine::Task Initialize() override;

private:
    void OnDebugPageLoadingFinished();
};

// Creates the tutorial manager with the authored tutorials.
class TutorialModule : public BaseModule {
public:
    TutorialModule() { TypeName = "TutorialModule"; }
    std::string GetModuleDescription() const override;

protected:
    engine::Task Initialize() override;
};

// Reads the command line once every module has started and runs the unattended developer runs it asks for.
class DebugModule : public BaseModule {
public:
    DebugModule() { TypeName = "DebugModule"; }
    // Whether the developer page's frame-rate counter is on after start-up.
    bool FPSCounterActiveOnLaunch = false;
    std::string GetModuleDescription() const override
    {
        return "Debug Module that allows for custom cheats to be implemented in game. Also allows to see game FPS. ";
    }
    void OnInitiationCompleted() override;

protected:
    engine::Task Initialize() override;

private:
    void OnDebugPageLoadingFinished();
};

}  // namespace App
}  // namespace Fennick
