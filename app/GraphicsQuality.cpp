/*
 * Holds the display's quality level and carries each change to the post-processing layers and the
 * volume. The panel picks an index and sets the level, which raises LevelChanged; each initializer
 * answers by applying the settings' entry to its layer, and the layer turns its mode into the
 * renderer's sprite filter. The volume's profile is set separately, through the settings.
 */
#include "app/GraphicsQuality.h"

#include <algorithm>

#include "app/LocalizationInterface.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphics.h"

namespace QVD {
namespace {

// Starts at 3 - 1 = 2, the highest level, so reading it before any SetLevel gives a valid index.
int s_Level = GraphicsQuality::kLevelCount - 1;

}  // namespace

int GraphicsQuality::CurrentLevel() { return s_Level; }

void GraphicsQuality::SetLevel(int level)
{
    level = std::clamp(level, 0, kLevelCount - 1);
    if (level == s_Level) return;
    // Stored before the event is raised, because listeners read CurrentLevel instead of the
    // argument.
    s_Level = level;
    LevelChanged().Raise(level);
}

engine::Event<int>& GraphicsQuality::LevelChanged()
{
    static engine::Event<int> changed;
    return changed;
}

void PostProcessLayer::ApplyToRenderer(bool running) const
{
    engine::Renderer* renderer = engine::Display::GetRenderer();
    // m_Renderer stays as it was, so Update sees a difference and applies the filter once a
    // renderer exists.
    if (!renderer) return;
    using Filter = engine::Renderer::SpriteFilter;
    Filter filter = Filter::Nearest;
    if (running && antialiasingMode == EAntialiasing::FastApproximate) filter = Filter::Linear;
    else if (running && antialiasingMode != EAntialiasing::None) filter = Filter::Best;
    renderer->SetSpriteFilter(filter);
    m_Renderer = renderer;
}

void PostProcessLayer::Update()
{
    if (engine::Display::GetRenderer() != m_Renderer) ApplyToRenderer(true);
}

void PostProcessQualitySettings::SetQualityLevel(int level)
{
    // The empty check has to come first: clamping to an upper bound of -1 is undefined. With three
    // entries, level 5 becomes 2.
    if (Qualities.empty() || !_volume) return;
    level = std::clamp(level, 0, static_cast<int>(Qualities.size()) - 1);
    _volume->profile = Qualities[static_cast<std::size_t>(level)].Profile;
}

void PostProcessQualitySettings::ApplyToPostProcessLayer(PostProcessLayer& layer) const
{
    const int level = GraphicsQuality::CurrentLevel();
    // Unlike SetQualityLevel, a level past the entries isn't clamped but turns the layer off.
    if (level < 0 || level >= static_cast<int>(Qualities.size()) ||
        Qualities[static_cast<std::size_t>(level)].Profile.empty()) {
        layer.SetEnabled(false);
        return;
    }
    const PostProcessQuality& quality = Qualities[static_cast<std::size_t>(level)];
    // The mode goes in before enabling, since OnEnable picks the filter from it.
    layer.antialiasingMode = quality.Antialiasing;
    layer.SetEnabled(quality.Antialiasing != EAntialiasing::None);
    // A layer already in the state asked for still follows its new mode.
    layer.ApplyToRenderer();
}

void PostProcessInitializer::Awake()
{
    // The desktop build keeps the layer (phones would turn it off).
    Apply();
    // The callback captures this, so OnDestroy has to give the token back.
    m_Token = GraphicsQuality::LevelChanged().Subscribe([this](int) { Apply(); });
}

void PostProcessInitializer::OnDestroy()
{
    if (m_Token) GraphicsQuality::LevelChanged().Unsubscribe(m_Token);
    m_Token = {};
}

void PostProcessInitializer::Apply()
{
    if (_ppLayer && Settings) Settings->ApplyToPostProcessLayer(*_ppLayer);
}

const std::array<const char*, GraphicsQuality::kLevelCount>& GraphicQualityPanel::QualityLevelNames()
{
    static const std::array<const char*, GraphicsQuality::kLevelCount> names{
        "Menus/GraphicQuality-Low", "Menus/GraphicQuality-Middle", "Menus/GraphicQuality-High"};
    return names;
}

void GraphicQualityPanel::Start()
{
    _currentQualityIndex = std::max(0, GraphicsQuality::CurrentLevel());
    RefreshLabel();
}

void GraphicQualityPanel::OnEnable()
{
    // The token check keeps it to one subscription.
    if (!m_LanguageToken)
        m_LanguageToken =
            LocalizationInterface::OnLanguageChanged().Subscribe([this](const std::string&) { RefreshLabel(); });
}

void GraphicQualityPanel::OnDisable()
{
    if (m_LanguageToken) LocalizationInterface::OnLanguageChanged().Unsubscribe(m_LanguageToken);
    m_LanguageToken = {};
}

void GraphicQualityPanel::RefreshLabel()
{
    if (_label)
        _label->SetText(LocalizationInterface::GetLocalizedText(
            QualityLevelNames()[static_cast<std::size_t>(_currentQualityIndex)]));
}

void GraphicQualityPanel::SetQuality(int index)
{
    const int count = static_cast<int>(QualityLevelNames().size());
    // Wraps both ways: with three names, 3 becomes 0, and -1 becomes (-1 + 3) % 3 = 2.
    _currentQualityIndex = ((index % count) + count) % count;
    RefreshLabel();
    Apply();
}

void GraphicQualityPanel::SetNextQuality() { SetQuality(_currentQualityIndex + 1); }
void GraphicQualityPanel::SetPreviousQuality() { SetQuality(_currentQualityIndex - 1); }

void GraphicQualityPanel::Apply()
{
    GraphicsQuality::SetLevel(_currentQualityIndex);
    // The settings don't listen to LevelChanged, so the volume's profile has to be set here.
    if (Settings) Settings->SetQualityLevel(_currentQualityIndex);
}

}  // namespace QVD
