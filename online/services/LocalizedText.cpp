/*
 * Keeps a text widget showing the translation of a key. While enabled, the component listens to
 * the manager's OnLanguageChanged and looks its key up again on each change; without a manager it
 * shows the key itself.
 */
#include "online/services/LocalizedText.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

namespace CorvaneNet::Foundation::Localization {

namespace {
// Not owned. Set it before components are enabled, since they subscribe only in OnEnable.
LocalizationManager* g_Manager = nullptr;
}

void LocalizedText::SetManager(LocalizationManager* manager) { g_Manager = manager; }
LocalizationManager* LocalizedText::GetManager() { return g_Manager; }
std::string LocalizedText::Text(const std::string& key) { return g_Manager ? g_Manager->GetLocalizedText(key) : key; }

void LocalizedText::SetKey(const std::string& key)
{
    _key = key;
    // A key may be set before Awake has run, so the widget is looked up here if needed.
    if (!_isInit) FirstUse();
    Show();
}

void LocalizedText::Awake()
{
    if (!_isInit) FirstUse();
}

void LocalizedText::FirstUse()
{
    // Set even when no widget is found, so the search and its error happen once.
    _isInit = true;
    _txt = GetGameObject()->GetComponent<engine::Text>();
    if (!_txt)
        Orvo::Log::Error(Orvo::Format("LocalizedText on {0} has no text widget, plain or rich, to show its key",
                                      GetGameObject()->GetName()),
                         Orvo::LogTags::Default, GetGameObject());
}

void LocalizedText::OnEnable()
{
    // Enabling twice must not leave two subscriptions, as only one token is kept.
    Unsubscribe();
    if (g_Manager) {
        m_Subscribed = g_Manager;
        m_Token = g_Manager->OnLanguageChanged.Subscribe([this](LocalizationManager&) { Show(); });
    }
    // The language may have changed while the component was disabled.
    Show();
}

void LocalizedText::OnDisable()
{
    if (!engine::Application::IsQuitRequested()) Unsubscribe();
}

// A component destroyed while quitting must not stay subscribed either.
void LocalizedText::OnDestroy() { Unsubscribe(); }

void LocalizedText::Unsubscribe()
{
    // A manager no longer the application's may be gone already (its owner unsets it before destroying it).
    if (m_Subscribed && m_Subscribed == g_Manager) m_Subscribed->OnLanguageChanged.Unsubscribe(m_Token);
    // Makes a repeated call do nothing.
    m_Subscribed = nullptr;
    m_Token = 0;
}

void LocalizedText::Show()
{
    if (_txt) _txt->SetText(Text(_key));
}

}  // namespace CorvaneNet::Foundation::Localization
