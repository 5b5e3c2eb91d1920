// The display's quality levels (low, middle, high) and the picture treatment each one asks for: the quality
// settings on the application delegate's object hold one entry per level (a profile and an anti-aliasing mode),
// set the global volume's profile, and decide whether a camera's post-processing layer runs and how it smooths.
// In this renderer the layer is the filtering of pictures drawn at another size than their own: off, the
// nearest pixel; on, a blend (fast anti-aliasing) or the renderer's best (the finer modes). The level is the
// display's state, never written to the configuration. Main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {
class Text;
}

namespace QVD {

enum class EAntialiasing { None = 0, FastApproximate = 1, SubpixelMorphological = 2, Temporal = 3 };

// The display's current quality level: 0 to Count() - 1, or -1 before any was chosen.
struct GraphicsQuality {
    static constexpr int kLevelCount = 3;
    static int CurrentLevel();
    // Clamped into the levels; raises LevelChanged when it changed.
    static void SetLevel(int level);
    static engine::Event<int>& LevelChanged();
};

// The global post-processing volume: the profile the scene is treated with (none: no treatment).
class PostProcessVolume : public engine::MonoBehaviour {
public:
    std::string profile;
};

// A camera's post-processing layer: runs when enabled, with its anti-aliasing mode, over the frame's pictures.
class PostProcessLayer : public engine::MonoBehaviour {
public:
    EAntialiasing antialiasingMode = EAntialiasing::None;
    bool IsRunning() const { return IsActiveAndEnabled(); }
    // The renderer's filtering that follows the layer: nearest when it is off or has no anti-aliasing.
    void ApplyToRenderer() const { ApplyToRenderer(IsRunning()); }

protected:
    void OnEnable() override { ApplyToRenderer(true); }
    void OnDisable() override { ApplyToRenderer(false); }
    // A display opened again has a new renderer, which takes the layer's filtering too.
    void Update() override;

private:
    void ApplyToRenderer(bool running) const;
    mutable const void* m_Renderer = nullptr;
};

struct PostProcessQuality {
    std::string Profile;  // empty: none
    EAntialiasing Antialiasing = EAntialiasing::None;
};

class PostProcessQualitySettings : public engine::MonoBehaviour {
public:
    PostProcessVolume* _volume = nullptr;
    // One entry per quality level: low without treatment, middle with a fast blend, high with the finer one.
    std::vector<PostProcessQuality> Qualities{{"", EAntialiasing::None},
                                              {"Standard", EAntialiasing::FastApproximate},
                                              {"Standard", EAntialiasing::SubpixelMorphological}};

    // The volume's profile becomes the entry's at the level clamped into the entries.
    void SetQualityLevel(int level);
    // With the current level: off past the entries or without a profile, else on exactly with anti-aliasing.
    void ApplyToPostProcessLayer(PostProcessLayer& layer) const;

protected:
    void Awake() override { SetQualityLevel(GraphicsQuality::CurrentLevel()); }
};

// On a camera: its layer follows the delegate's quality settings when it wakes and at each change of level.
class PostProcessInitializer : public engine::MonoBehaviour {
public:
    PostProcessLayer* _ppLayer = nullptr;
    // The quality settings the layer follows (the application delegate's).
    PostProcessQualitySettings* Settings = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
    engine::EventToken m_Token{};
};

// The options' quality row: shows the level's name in the current language and sets the level.
class GraphicQualityPanel : public engine::MonoBehaviour {
public:
    static const std::array<const char*, GraphicsQuality::kLevelCount>& QualityLevelNames();

    engine::Text* _label = nullptr;
    // Told the level as well as the display (the application delegate's).
    PostProcessQualitySettings* Settings = nullptr;
    int CurrentQualityIndex() const { return _currentQualityIndex; }

    void SetNextQuality();
    void SetPreviousQuality();
    // Selects the level at the index (wrapped into the names) and applies it.
    void SetQuality(int index);
    void Apply();
    void RefreshLabel();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _currentQualityIndex = 0;
    engine::EventToken m_LanguageToken{};
};

}  // namespace QVD
