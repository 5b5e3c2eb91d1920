#include "app/LocalizedLabel.h"

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"

namespace Fennick {

LocalizedLabel* LocalizedLabel::Attach(engine::Text* text, const std::string& key)
{
    if (!text) return nullptr;
    engine::GameObject* object = text->GetGameObject();
    LocalizedLabel* label = object->GetComponent<LocalizedLabel>();
    if (!label) label = object->AddComponent<LocalizedLabel>();
    label->m_Text = text;
    label->SetTerm(key);
    return label;
}

void LocalizedLabel::SetTerm(const std::string& key)
{
    m_Term = key;
    if (m_Token == 0)
        m_Token = LocalizationInterface::OnLanguageChanged().Subscribe([this](const std::string&) { Refresh(); });
    m_Shown.reset();
    Refresh();
}

void LocalizedLabel::Refresh()
{
    if (!m_Text || m_Term.empty() || !engine::IsLive(m_Text)) return;
    // A text its page has since written (a count, a name) is the page's to keep.
    if (m_Shown && m_Text->GetText() != *m_Shown) return;
    m_Shown = LocalizationInterface::GetLocalizedText(m_Term);
    m_Text->SetText(*m_Shown);
}

LocalizedLabel::~LocalizedLabel()
{
    if (m_Token != 0) LocalizationInterface::OnLanguageChanged().Unsubscribe(m_Token);
}

void LocalizedLabel::OnDestroy()
{
    if (m_Token != 0) LocalizationInterface::OnLanguageChanged().Unsubscribe(m_Token);
    m_Token = 0;
}

}  // namespace Fennick
