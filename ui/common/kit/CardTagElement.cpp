/*
 * Fills and builds a row that shows a tag's icon, localized name and count. Build creates the
 * parts in code and Initialize then writes the tag's values into them, skipping any part that is
 * null. Cloning moves the part pointers over to the copy's own parts.
 */
#include "ui/common/kit/CardTagElement.h"

#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

void CardTagElement::Initialize(ETagType tag, int count)
{
    // A data set assigned to the row wins; otherwise the shared one is used.
    const CardTagElementDataSet* set = m_CardTagElementDataSet ? m_CardTagElementDataSet : &UIDataSets::TagElements();
    // A tag without a record gives no key, so the name is blanked instead of keeping the previous
    // tag's text.
    auto key = set->GetTagNameLocIdByTagType(tag);
    if (m_TagNameText) m_TagNameText->SetText(key ? LocalizationInterface::GetLocalizedText(*key) : std::string());
    Icons::Show(m_TagImage, set->GetTagSpriteByTagType(tag));
    if (m_TagQuantityText) m_TagQuantityText->SetText(std::to_string(count));
}

void CardTagElement::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    // m_CardTagElementDataSet is not remapped, as it is an asset and not a part of the row.
    engine::MonoBehaviour::OnCloned(original, map);
    m_TagNameText = map.Remap(m_TagNameText);
    m_TagImage = map.Remap(m_TagImage);
    m_TagQuantityText = map.Remap(m_TagQuantityText);
}

CardTagElement* CardTagElement::Build(engine::Transform* parent)
{
    using engine::UiFactory::Place;
    engine::RectTransform* root = engine::UiFactory::CreateRect("CardTagElement", parent);
    root->SetSizeDelta({200.f, 32.f});
    auto* e = root->GetGameObject()->AddComponent<CardTagElement>();
    e->m_TagImage = Icons::Create(root, "Tag", "", 28.f);
    Place(e->m_TagImage->GetRectTransform(), 2.f, 2.f, 28.f, 28.f);
    e->m_TagNameText = engine::UiFactory::CreateText(root, "", PageView::BodySize, UIDataSets::Color("Text/Primary"),
                                                     engine::TextAnchor::MiddleLeft);
    // The name spans 36 to 156, where the count begins; the count ends at 196 in a row 200 wide.
    Place(e->m_TagNameText->GetRectTransform(), 36.f, 0.f, 120.f, 32.f);
    e->m_TagQuantityText = engine::UiFactory::CreateText(
        root, "0", PageView::BodySize, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleRight);
    Place(e->m_TagQuantityText->GetRectTransform(), 156.f, 0.f, 40.f, 32.f);
    return e;
}

}  // namespace UI
