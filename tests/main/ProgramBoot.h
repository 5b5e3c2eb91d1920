// Starts the program headless as its main does, up to loading its boot scene: input, the interface system, a silent
// audio device, the foundation's types, every page and the boot scene. The caller steps the driver from there.
#pragma once

#include <memory>

#include "engine/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ThreadManager.h"
#include "main/Startup.h"
#include "ui/common/GenericPopup.h"

inline std::unique_ptr<engine::HeadlessDriver> BootProgramHeadless()
{
    engine::Input::Reset();
    Orvo::ThreadManager::Initialize();
    auto driver = std::make_unique<engine::HeadlessDriver>();
    engine::InputSystem::Install();
    engine::UiSystem::Install();
    engine::AudioController::Initialize(std::make_unique<engine::NullAudioDevice>());
    Orvo::RegisterFoundationTypes();
    UI::GenericPopup::ClearQueue();
    AppStartup::RegisterAll();
    engine::SceneManager::RegisterScene("Boot", AppStartup::BuildBootScene);
    engine::SceneManager::LoadScene("Boot");
    return driver;
}
