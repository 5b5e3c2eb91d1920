// The developer galleries (Development builds only): every project card of every deck as small views on paged grids
// and as big views in one scroll list, rebuilt on demand; and one corporation card per corporation. They use the
// game's card views and pool and change no game data.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "engine/core/WeakRef.h"
#include "model/QV_RulesTypes.h"

class CardDeck;
class QV_CorporationData;
class QV_CorporationDataSet;
class QV_GameDataSet;

namespace UI::Cards {
class BaseCardPreview;
}

namespace UI {

class TESTCardLoader : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::GameObject> SmallCardsContainer;
    int NumSmallCardsPerPage = 1;
    engine::WeakRef<engine::GameObject> GridViewPrefab_Small;
    engine::WeakRef<engine::Transform> ScrollContainer_Small;
    engine::WeakRef<engine::GameObject> BigCardsContainer;
    int NumBigCardsPerPage = 1;
    engine::WeakRef<engine::GameObject> GridViewPrefab_Big;
    engine::WeakRef<engine::Transform> ScrollContainer_Big;
    std::vector<Cards::BaseCardPreview*> m_CardPreviewInstances;
    std::shared_ptr<const QV_GameDataSet> DataSet;
    std::vector<engine::GameObject*> GridViews;

    void TestReload();
    void ShowSmallCards();
    void ShowBigCards();
    bool IsReloading() const { return m_Reloading; }

protected:
    void Start() override;

private:
    engine::Task Reload();
    template <typename T>
    engine::Task SetupCards(const CardDeck& deck, int perPage, engine::GameObject* pageTemplate,
                            engine::Transform* scrollContainer);
    template <typename T>
    void SetupCardPreview(engine::Transform* parent, int cardId);

    engine::Coroutine ReloadCoroutine;
    bool m_Reloading = false;
};

class TESTCorporationsLoader : public engine::MonoBehaviour {
public:
    std::shared_ptr<const QV_CorporationDataSet> CorporationDataSet;
    engine::WeakRef<engine::Transform> ScrollContainerPrefab;

    void SetupCorporations(const std::vector<QV_CorporationData*>& corporations);

protected:
    void Start() override;
};

namespace CardGalleries {
// The card gallery scene over the parent: small and big views, a page of the small ones at a time, and the buttons
// that switch layouts and rebuild.
TESTCardLoader* BuildCardGallery(engine::Transform* parent, std::shared_ptr<const QV_GameDataSet> dataSet);
// The corporation gallery scene over the parent: one card per corporation in a scroll list.
TESTCorporationsLoader* BuildCorporationGallery(engine::Transform* parent,
                                                std::shared_ptr<const QV_GameDataSet> dataSet);
}  // namespace CardGalleries

}  // namespace UI
