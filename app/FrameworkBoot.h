// The framework's start-up component for a game built on it: placed in the first scene, it sets the
// process-wide culture, log and localization defaults, instantiates the game's root template (whose root
// component is a T), optionally shows a loading scene, hands the root to the derived boot to start the game,
// then removes itself, logging how long each stage took.
#pragma once

#include <clocale>
#include <locale>
#include <string>

#include "app/FrameworkLocalizationManager.h"
#include "app/FrameworkSceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "foundation/AssetReference.h"
#include "foundation/CommandLine.h"
#include "foundation/Log.h"

namespace Orvo {

template <typename T>
class Boot : public engine::MonoBehaviour {
public:
    static constexpr const char* EXCLUSIVE_FULLSCREEN_WIDTH_KEY = "ExclusiveFullscreen_User_Width";
    static constexpr const char* EXCLUSIVE_FULLSCREEN_HEIGHT_KEY = "ExclusiveFullscreen_User_Height";
    static constexpr const char* EXCLUSIVE_FULLSCREEN_REFRESH_RATE_KEY = "ExclusiveFullscreen_User_RefreshRate";
    static constexpr const char* TC_PREFIX = "Loading_Boot_";

    ComponentReference<T> m_game;
    SceneField m_loading;
    bool m_hideLoadingWhenDone = false;

    // The instantiated root component, once made.
    T* Root() const { return m_root; }

protected:
    virtual std::string LocTextAssetBundle() const { return "loca"; }
    virtual std::string LocTextFileName() const { return "Lang_DB"; }
    // Asked once per frame after the root is made; true holds the boot another frame.
    virtual bool ShouldWaitForProcessing() = 0;
    virtual engine::Task StartGameCoroutine(T* root) = 0;

    virtual void SetupCulture()
    {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    virtual void SetupCursor() {}
    // Engine log lines carry no stack traces here, so only the version line is written.
    virtual void SetupLog()
    {
        engine::Debug::Log("Game version " + engine::Application::GetVersion() + " (engine " +
                           engine::Application::GetProductName() + " engine)");
    }
    virtual void SetupLocalization()
    {
        LocalizationManager::TextAssetBundle = LocTextAssetBundle();
        LocalizationManager::TextFileName = LocTextFileName();
    }
    virtual void SetupResolution() {}
    virtual void Setup()
    {
        SetupCulture();
        SetupCursor();
        SetupLog();
        SetupLocalization();
    }

    void Awake() override
    {
        Setup();
        StartCoroutine(LoadCoroutine());
    }

    virtual engine::Task LoadCoroutine()
    {
        auto now = [] { return engine::Time::GetRealtimeSinceStartup(); };
        engine::Object::DontDestroyOnLoad(GetGameObject());
        double startTime = now();
        double previousTime = startTime;

        AsyncOperationHandle instantiation = m_game.InstantiateAsync(nullptr, false);
        while (instantiation.IsValid() && !instantiation.IsDone()) co_await engine::WaitForFrame();
        m_root = instantiation.template Result<T>();
        TeamCityUtilities::LogStat(std::string(TC_PREFIX) + "Instantiate", now() - previousTime);
        previousTime = now();

        while (ShouldWaitForProcessing()) co_await engine::WaitForFrame();
        startTime += now() - previousTime;
        previousTime = now();

        if (HasLoading()) co_await SceneLoader::ShowLoadingScreen(&m_loading);
        TeamCityUtilities::LogStat(std::string(TC_PREFIX) + "LoadingScreen", now() - previousTime);
        previousTime = now();

        co_await StartGameCoroutine(m_root);
        instantiation.Release();
        TeamCityUtilities::LogStat(std::string(TC_PREFIX) + "Started", now() - previousTime);

        if (HasLoading() && m_hideLoadingWhenDone) co_await SceneLoader::HideLoadingScreen();
        const double total = now() - startTime;
        engine::Object::Destroy(GetGameObject());
        TeamCityUtilities::LogStat(TC_PREFIX, total);
    }

private:
    bool HasLoading() const { return m_loading.IsValid(); }
    T* m_root = nullptr;
};

}  // namespace Orvo
