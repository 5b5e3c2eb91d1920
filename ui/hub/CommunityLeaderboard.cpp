/*
 * Fills the leaderboard from a web request for the ranks and shows one player's profile with
 * friend and ignore buttons. When the board is enabled it fetches the entries, has their avatar
 * addresses looked up and then builds the rows in batches through a coroutine, a new batch
 * starting as the view nears its bottom. A fetch number drops answers that come after a newer
 * fetch or a disable, and hidden rows go to a pool for reuse. The user's own entry goes to a
 * separate row. Rows and profile both follow the social events of HubOnlineServices and
 * unsubscribe only from the instance they subscribed to.
 */
#include "ui/hub/CommunityLeaderboard.h"

#include <cmath>
#include <memory>

#include "app/LocalizationInterface.h"
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/services/Easing.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"
#include "online/services/LocalizedText.h"
#include "online/services/User.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/GameChat.h"
#include "ui/hub/HubWidgets.h"
#include "ui/hub/kit/DisplayPreferences.h"

using CorvaneNet::UserInterface::HubOnlineServices;
using UI::UIDataSets;
namespace F = engine::UiFactory;
namespace W = CorvaneNet::UserInterface::HubWidgets;
namespace RestApi = CorvaneNet::Network::RestApi;

namespace {

// Below this many games a player counts as unranked, both in SetPlayer and in the profile.
// SetPlayer also writes the number as the text "/20", so the two have to change together.
constexpr int kRankedGames = 20;

// A text column that spans the fractions x0 to x1 of the parent's width and its full height, inset
// by 4 on both sides. On a parent 500 wide, 0.14 to 0.56 runs from 70 to 280, and the text box
// from 74 to 276.
engine::Text* Cell(engine::Transform* parent, const std::string& name, float x0, float x1, engine::TextAnchor anchor)
{
    engine::Text* t = F::CreateText(parent, "", 15, UIDataSets::Color("Text/Primary"), anchor);
    t->GetGameObject()->SetName(name);
    t->GetRectTransform()->SetAnchors({x0, 0.f}, {x1, 1.f});
    t->GetRectTransform()->SetOffsetMin({4.f, 0.f});
    t->GetRectTransform()->SetOffsetMax({-4.f, 0.f});
    return t;
}

}  // namespace

LeaderboardPlayerInfo* LeaderboardPlayerInfo::Build(engine::Transform* parent, const std::string& name)
{
    engine::Image* background = F::CreatePanel(parent, name, UIDataSets::Color("Surface/PanelLight"), 6.f);
    engine::RectTransform* r = background->GetRectTransform();
    r->SetSizeDelta({0.f, 40.f});
    r->GetGameObject()->AddComponent<engine::LayoutElement>()->preferredHeight = 40.f;
    auto* row = r->GetGameObject()->AddComponent<LeaderboardPlayerInfo>();
    row->LeaderboardRankTxt = Cell(r, "Rank", 0.f, 0.14f, engine::TextAnchor::MiddleLeft);
    row->PlayerNameTxt = Cell(r, "Name", 0.14f, 0.56f, engine::TextAnchor::MiddleLeft);
    // Makes room for the avatar, which shares the column's left edge: it starts at 4 and is 30
    // wide, so it ends at 34 and the name begins 6 further on.
    row->PlayerNameTxt->GetRectTransform()->SetOffsetMin({40.f, 0.f});
    engine::Image* avatar = F::CreatePanel(r, "Avatar", UIDataSets::Color("Surface/Panel"), 0.f);
    avatar->GetRectTransform()->SetAnchors({0.14f, 0.5f}, {0.14f, 0.5f});
    avatar->GetRectTransform()->SetPivot({0.f, 0.5f});
    avatar->GetRectTransform()->SetSizeDelta({30.f, 30.f});
    avatar->GetRectTransform()->SetAnchoredPosition({4.f, 0.f});
    avatar->shape = engine::Image::Shape::Circle;
    row->Avatar = avatar;
    row->PlayerRankingTxt = Cell(r, "Score", 0.56f, 0.76f, engine::TextAnchor::MiddleRight);
    row->PlayerGamesPlayedTxt = Cell(r, "Games", 0.76f, 0.92f, engine::TextAnchor::MiddleRight);
    engine::Text* mark = Cell(r, "FriendMark", 0.92f, 1.f, engine::TextAnchor::MiddleCenter);
    mark->SetText("\u2605");
    // Hidden until OnFriendListReceived has an entry and the services to decide by.
    mark->GetGameObject()->SetActive(false);
    row->PlayerIsFriendIcon = mark->GetGameObject();
    return row;
}

// Keeps the services instance it subscribed to, for OnDestroy to compare with. The callback holds
// a weak reference, so an event that comes after the row has gone does nothing.
void LeaderboardPlayerInfo::Start()
{
    m_Services = HubOnlineServices::Current();
    if (!m_Services) return;
    engine::WeakRef<LeaderboardPlayerInfo> self(this);
    m_FriendToken = m_Services->Handler().Social().FriendListReceived.Subscribe([self] {
        if (self) self->OnFriendListReceived();
    });
}

void LeaderboardPlayerInfo::OnDestroy()
{
    // The token belongs to the instance stored in Start. If that instance has been replaced or
    // closed, the stored pointer is compared but not followed.
    if (m_Services && HubOnlineServices::Current() == m_Services)
        m_Services->Handler().Social().FriendListReceived.Unsubscribe(m_FriendToken);
}

// Fills the row from a web entry. The entry is stored first because OnFriendListReceived reads its
// id from there, and the later friend events need it too. The name is escaped, as it is a player's
// own text and the label takes markup.
void LeaderboardPlayerInfo::Initialize(const RestApi::GameRanksFetchData& entry)
{
    m_UserRankInfo = entry;
    if (PlayerNameTxt) PlayerNameTxt->SetText(W::Escape(entry.Name.value_or(std::string())));
    if (LeaderboardRankTxt) LeaderboardRankTxt->SetText("#" + std::to_string(entry.Rank));
    if (PlayerRankingTxt) PlayerRankingTxt->SetText(std::to_string(entry.Score));
    if (PlayerGamesPlayedTxt) PlayerGamesPlayedTxt->SetText(std::to_string(entry.NbGames));
    OnFriendListReceived();
    if (HubOnlineServices* services = HubOnlineServices::Current(); services && Avatar)
        CorvaneNet::UserInterface::LoadLeaderboardAvatarInto(*services, entry.Id, Avatar.Get());
}

// Fills the row from the game server's record instead of a web entry. It leaves m_UserRankInfo
// alone, so a row that was only ever filled here shows no friend mark.
void LeaderboardPlayerInfo::SetPlayer(const quillory::Player& record)
{
    if (PlayerNameTxt) PlayerNameTxt->SetText(W::Escape(record.name.value_or(std::string())));
    // Too few games for a rank: with 7 games the row reads "-", "-" and "7/20". The return keeps
    // the ranked texts below from overwriting these.
    if (record.nb_games < kRankedGames) {
        if (LeaderboardRankTxt) LeaderboardRankTxt->SetText("-");
        if (PlayerRankingTxt) PlayerRankingTxt->SetText("-");
        if (PlayerGamesPlayedTxt) PlayerGamesPlayedTxt->SetText(std::to_string(record.nb_games) + "/20");
        return;
    }
    // Rank 0 stands for no rank and shows as "-"; rank 12 shows as "#12".
    if (LeaderboardRankTxt) LeaderboardRankTxt->SetText(record.rank == 0 ? "-" : "#" + std::to_string(record.rank));
    if (PlayerRankingTxt)
        PlayerRankingTxt->SetText(std::to_string(static_cast<long long>(std::round(record.rank_score))));
    if (PlayerGamesPlayedTxt) PlayerGamesPlayedTxt->SetText(std::to_string(record.nb_games));
}

// Runs on the friend event and from Initialize, so it has to cope with a row that has no entry yet
// and with missing services; both leave the mark off. The signed-in player's own entry is not
// marked either.
void LeaderboardPlayerInfo::OnFriendListReceived()
{
    if (!PlayerIsFriendIcon) return;
    HubOnlineServices* services = HubOnlineServices::Current();
    bool isFriend = false;
    if (m_UserRankInfo && services) {
        const auto& me = services->Handler().ConnectedPlayer();
        const bool mine = me && me->w_w_w_id == m_UserRankInfo->Id;
        isFriend = !mine && services->Handler().Social().IsFriend(m_UserRankInfo->Id);
    }
    PlayerIsFriendIcon->SetActive(isFriend);
}

CommunityHubLeaderboard* CommunityHubLeaderboard::Build(engine::Transform* parent)
{
    engine::Image* panel = F::CreatePanel(parent, "CommunityHubLeaderboard", UIDataSets::Color("Surface/Panel"), 0.f);
    engine::RectTransform* r = panel->GetRectTransform();
    r->Stretch();
    // The object is inactive while its parts are made, so OnEnable runs on the activation at the
    // end, when the own row and the scroll view are already set.
    r->GetGameObject()->SetActive(false);
    auto* board = r->GetGameObject()->AddComponent<CommunityHubLeaderboard>();
    engine::Text* title = F::CreateText(r, "", 20, UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    title->GetGameObject()->SetName("Title");
    // The title is one of the online layer's own texts, and follows its language.
    title->GetGameObject()->AddComponent<CorvaneNet::Foundation::Localization::LocalizedText>()->SetKey(
        "Hub.Leaderboard.Title");
    title->GetRectTransform()->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    title->GetRectTransform()->SetOffsetMin({16.f, -52.f});
    title->GetRectTransform()->SetOffsetMax({-16.f, -12.f});
    LeaderboardPlayerInfo* own = LeaderboardPlayerInfo::Build(r, "CurrentPlayerInfo");
    engine::RectTransform* ownRect = UI::PageView::RectOf(own);
    ownRect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    ownRect->SetPivot({0.5f, 1.f});
    // Measured from the top: the title takes 12 to 52, the own row 60 to 104, and the list starts
    // at 112. Moving one of them means moving those below it.
    ownRect->SetOffsetMin({12.f, -104.f});
    ownRect->SetOffsetMax({-12.f, -60.f});
    board->m_CurrentPlayerInfo = own;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = F::CreateScrollView(r, &content);
    scroll->GetGameObject()->SetName("Ranks");
    engine::RectTransform* sr = UI::PageView::RectOf(scroll);
    sr->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    sr->SetOffsetMin({12.f, 12.f});
    sr->SetOffsetMax({-12.f, -112.f});
    board->m_ScrollView = scroll;
    board->m_LeaderboardPlayerInfoContainer = content;
    engine::WeakRef<CommunityHubLeaderboard> self(board);
    scroll->onValueChanged.Subscribe([self](engine::Vector2 p) {
        if (self) self->OnScrollValueChanged(p);
    });
    r->GetGameObject()->SetActive(true);
    return board;
}

void CommunityHubLeaderboard::OnEnable()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return;
    // Each enable takes a new number, and OnDisable raises it as well. An answer whose number is
    // no longer the current one is ignored.
    const int fetch = ++m_Fetch;
    auto call = std::make_shared<RestApi::GameRanksFetchEndpoint>("Solwend", RestApi::RankingType::established, 0, 20,
                                                                  &services->Gate());
    engine::WeakRef<CommunityHubLeaderboard> self(this);
    // The callback holds the endpoint's shared pointer, which keeps the request object alive after
    // this method has returned.
    call->Execute([self, fetch, call](auto page, CorvaneNet::Network::WebErrorPtr error) {
        // A failed or outdated answer changes nothing, so the rows shown before stay as they are.
        if (!self || fetch != self->m_Fetch || error || !page) return;
        auto entries = std::make_shared<std::vector<RestApi::GameRanksFetchData>>(page->Elements);
        // The avatar lookup takes time of its own, so the fetch number is tested again here. The
        // entries are moved out, which makes this good for one call: a second one would show an
        // empty list.
        auto show = [self, fetch, entries](bool) {
            if (!self || fetch != self->m_Fetch) return;
            self->ShowEntries(std::move(*entries));
        };
        // The rows' avatar addresses are looked up first, whether or not that succeeds.
        std::vector<int> ids;
        for (const auto& entry : *entries) ids.push_back(entry.Id);
        HubOnlineServices* now = HubOnlineServices::Current();
        // With no ids there is nothing to look up, and without services nobody to ask; the entries
        // are then shown straight away. An empty list still goes through ShowEntries, which clears
        // the old rows.
        if (ids.empty() || !now) show(false);
        else now->Avatars().CacheURLForLeaderboardPlayer(ids, show);
    });
    // The own row does not wait for the web answer. If the user turns up among the entries, Batch
    // fills the same row again from there.
    if (const auto& me = services->Handler().ConnectedPlayer(); me && m_CurrentPlayerInfo)
        m_CurrentPlayerInfo->SetPlayer(*me);
}

void CommunityHubLeaderboard::ShowEntries(std::vector<RestApi::GameRanksFetchData> entries)
{
    m_LeaderboardUserData = std::move(entries);
    // The reset comes before the new batch: it stops a running one, whose m_Batch would otherwise
    // make InstantiateNextIteration return at once, and sets the counts back to 0.
    ResetInstance();
    InstantiateNextIteration();
}

void CommunityHubLeaderboard::OnDisable()
{
    // Makes a pending answer outdated, so no rows are built for a hidden board. Clearing m_Batch
    // lets a new batch start after the next enable.
    ++m_Fetch;
    m_Batch.reset();
}

// Hides the rows and hands them to the pool instead of destroying them, then stops the batch that
// might still add to the list. Rows that no longer exist are dropped. m_LeaderboardUserData is
// kept, so the next batch would begin again at the first entry.
void CommunityHubLeaderboard::ResetInstance()
{
    for (auto& row : createdGameObjects)
        if (row) {
            row->GetGameObject()->SetActive(false);
            m_Pool.push_back(row);
        }
    if (m_Batch) StopCoroutine(*m_Batch);
    m_Batch.reset();
    createdGameObjects.clear();
    m_CurrentlyShowed = m_MaxShowed = 0;
}

void CommunityHubLeaderboard::InstantiateNextIteration()
{
    // At most one batch runs at a time, and none without entries or on an inactive object. The
    // scroll callback can therefore call this as often as it likes.
    if (m_Batch || m_LeaderboardUserData.empty() || !GetGameObject()->IsActiveInHierarchy()) return;
    // Every entry has been handled. With 120 entries the batches end at 50, 100 and 120, and
    // further calls stop here.
    if (m_CurrentlyShowed >= static_cast<int>(m_LeaderboardUserData.size())) return;
    m_Batch = StartCoroutine(Batch());
}

engine::Task CommunityHubLeaderboard::Batch()
{
    // The first batch skips the glide, so its rows appear without the half second of scrolling.
    if (m_CurrentlyShowed > 0) {
        co_await engine::WaitForFrame();
        // The view glides to its bottom end while the next rows wait.
        const float from = m_ScrollView ? m_ScrollView->GetNormalizedPosition().y : 0.f;
        const CorvaneNet::Utils::Easer& ease = CorvaneNet::Utils::Ease::FromType(CorvaneNet::Utils::EaseType::QuadOut);
        for (float elapsed = 0.f; elapsed < SCROLL_SECONDS;) {
            co_await engine::WaitForFrame();
            // Capped at SCROLL_SECONDS so that the last step eases exactly 1 and the position
            // lands on 0. Starting from 0.08, halfway through at 0.25 seconds QuadOut gives 0.75
            // and the position is 0.02.
            elapsed = std::min(SCROLL_SECONDS, elapsed + engine::Time::GetDeltaTime());
            if (m_ScrollView)
                m_ScrollView->SetNormalizedPosition(
                    {m_ScrollView->GetNormalizedPosition().x, from * (1.f - ease(elapsed / SCROLL_SECONDS))});
        }
    }
    // The goal of this batch, cut off at the number of entries: with 70 entries it is 50 and then
    // 70.
    m_MaxShowed = std::min(m_MaxShowed + ITERATION_SHOWED, static_cast<int>(m_LeaderboardUserData.size()));
    HubOnlineServices* services = HubOnlineServices::Current();
    const auto& user = services ? services->Gate().UserDetails() : nullptr;
    for (int i = m_CurrentlyShowed; i < m_MaxShowed; ++i) {
        const auto& entry = m_LeaderboardUserData[static_cast<std::size_t>(i)];
        // The user's own entry fills the separate row and gets none in the list. The counts are of
        // entries, so createdGameObjects can hold one row fewer than m_CurrentlyShowed.
        if (user && entry.Id == user->UserId()) {
            if (m_CurrentPlayerInfo) m_CurrentPlayerInfo->Initialize(entry);
            continue;
        }
        LeaderboardPlayerInfo* row = nullptr;
        // A pooled reference may have died in the meantime, so entries are taken off the pool
        // until a live row turns up or it is empty; only then is a new row built.
        while (!row && !m_Pool.empty()) {
            row = m_Pool.back().Get();
            m_Pool.pop_back();
        }
        if (!row) row = LeaderboardPlayerInfo::Build(m_LeaderboardPlayerInfoContainer.Get(), "LeaderboardPlayerInfo");
        // A pooled row still has its old place among the children. Moving it to the end keeps the
        // rows in the order of the entries.
        row->GetTransform()->SetAsLastSibling();
        // Filled while still hidden, so a reused row does not show its former player.
        row->Initialize(entry);
        row->GetGameObject()->SetActive(true);
        createdGameObjects.emplace_back(row);
        // One list row per frame spreads the cost of a batch; the loop can be stopped at this
        // point by ResetInstance.
        co_await engine::WaitForFrame();
    }
    // Raised only after the whole batch, since it marks where the next one begins.
    m_CurrentlyShowed = m_MaxShowed;
    for (auto& row : createdGameObjects)
        if (row) row->GetGameObject()->SetActive(true);
    m_Batch.reset();
}

void CommunityHubLeaderboard::OnScrollValueChanged(engine::Vector2 position)
{
    // The position is a fraction of the scroll range with 0 at the bottom, so the last tenth asks
    // for more rows. At 0.08 a batch starts; at 0.3 nothing happens.
    if (position.y < 0.1f) InstantiateNextIteration();
}

PlayerProfileComponent* PlayerProfileComponent::Build(engine::Transform* parent)
{
    engine::Image* panel = F::CreatePanel(parent, "PlayerProfile", UIDataSets::Color("Surface/Panel"), 10.f);
    engine::RectTransform* r = panel->GetRectTransform();
    r->Stretch();
    // Inactive while it is built, as with the leaderboard: OnEnable, which subscribes to the
    // social events, runs on the activation below when the buttons are in place.
    r->GetGameObject()->SetActive(false);
    auto* profile = r->GetGameObject()->AddComponent<PlayerProfileComponent>();
    engine::Image* avatar = F::CreatePanel(r, "Avatar", UIDataSets::Color("Surface/PanelLight"), 0.f);
    avatar->shape = engine::Image::Shape::Circle;
    F::Place(avatar->GetRectTransform(), 24.f, 24.f, 72.f, 72.f);
    profile->m_AvatarImg = avatar;
    // The name leaves the top right corner to the holder's close button.
    profile->TxtPlayerName = W::Label(r, "PlayerName", "", 22, 0.f, 0.f, 0.f, 0.f);
    W::Span(profile->TxtPlayerName->GetRectTransform(), 40.f, 36.f, 112.f, 120.f);
    engine::RectTransform* rank = F::CreateRect("RankInfoPanel", r);
    F::Place(rank, 24.f, 116.f, 300.f, 160.f);
    profile->RankInfoPanel = rank->GetGameObject();
    engine::RectTransform* user = F::CreateRect("QVDUserPanel", rank);
    F::Place(user, 0.f, 0.f, 300.f, 120.f);
    profile->QVDUserPanel = user->GetGameObject();
    W::LocLabel(user, "RankingLabel", "Hub.Profile.Score", 15, 0.f, 0.f, 150.f, 28.f);
    profile->TxtRanking = W::Label(user, "Ranking", "", 15, 160.f, 0.f, 140.f, 28.f);
    W::LocLabel(user, "TotalMatchLabel", "Hub.Profile.Games", 15, 0.f, 34.f, 150.f, 28.f);
    profile->TxtTotalMatch = W::Label(user, "TotalMatch", "", 15, 160.f, 34.f, 140.f, 28.f);
    W::LocLabel(user, "KarmaLabel", "Hub.Profile.Karma", 15, 0.f, 68.f, 150.f, 28.f);
    profile->TxtKarma = W::Label(user, "Karma", "", 15, 160.f, 68.f, 140.f, 28.f);
    engine::Text* notUser = W::LocLabel(rank, "QVDNotUserText", "Hub.Profile.NotPlaying", 15, 0.f, 0.f, 300.f, 40.f);
    profile->QVDNotUserText = notUser->GetGameObject();
    engine::RectTransform* info = F::CreateRect("QVDInfoPanel", r);
    F::Place(info, 24.f, 280.f, 300.f, 30.f);
    W::LocLabel(info, "Note", "Hub.Profile.Found", 13, 0.f, 0.f, 300.f, 30.f);
    profile->QVDInfoPanel = info->GetGameObject();
    profile->AddFriendButton = W::Button(r, "AddFriendButton", "Hub.Profile.Friend", 24.f, 320.f, 140.f, 44.f);
    profile->IgnoreButton = W::Button(r, "IgnoreButton", "Hub.Profile.Ignore", 180.f, 320.f, 140.f, 44.f);
    engine::WeakRef<PlayerProfileComponent> self(profile);
    profile->AddFriendButton->OnClick().Subscribe([self] {
        if (self) self->AddFriend();
    });
    profile->IgnoreButton->OnClick().Subscribe([self] {
        if (self) self->Ignore();
    });
    r->GetGameObject()->SetActive(true);
    return profile;
}

// Turns karma into a level of at most 5, one level for each 20 points, by integer division: 0
// gives 1, 45 gives 3, 80 gives 5 and 200 is capped from 11 to 5.
std::int32_t PlayerProfileComponent::ConvertKarmaValue(std::int32_t karma) { return std::min(karma / 20 + 1, 5); }

// Without services or a signed-in player the answer is false, so the caller treats the shown
// player as somebody else.
bool PlayerProfileComponent::IsLocalPlayer() const
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return false;
    const auto& me = services->Handler().ConnectedPlayer();
    return me && me->w_w_w_id == m_id;
}

// Shows a player from one of two sources. With a rank record the id and name come from it, and
// login and id matter only for the error log, so callers may pass "" and -1. Without one, login
// and id identify the player.
void PlayerProfileComponent::ConfigurePlayer(const std::optional<RankRecord>& rankInfo, bool qvdInfoPanelIsActive,
                                             const std::string& avatarUrl, const std::string& login, std::int32_t id)
{
    if (RankInfoPanel) RankInfoPanel->SetActive(rankInfo.has_value());
    if (QVDInfoPanel) QVDInfoPanel->SetActive(qvdInfoPanelIsActive);
    if (rankInfo) {
        // The friend and ignore actions work on m_id, so it has to be set before the buttons are
        // updated at the end.
        m_id = rankInfo->Id;
        if (TxtPlayerName) TxtPlayerName->SetText(W::Escape(rankInfo->Name.value_or(std::string())));
        if (TxtTotalMatch) TxtTotalMatch->SetText(std::to_string(rankInfo->NbGames));
        if (TxtKarma) TxtKarma->SetText(std::to_string(ConvertKarmaValue(rankInfo->Karma)));
        if (TxtRanking)
            TxtRanking->SetText(rankInfo->NbGames < kRankedGames
                                    ? LocalizationInterface::GetLocalizedText("Menus/Unranked")
                                    : std::to_string(rankInfo->Score));
        if (QVDNotUserText) QVDNotUserText->SetActive(false);
        if (QVDUserPanel) QVDUserPanel->SetActive(true);
    } else {
        m_id = id;
        if (TxtPlayerName) TxtPlayerName->SetText(W::Escape(login));
        if (QVDNotUserText) QVDNotUserText->SetActive(true);
        if (QVDUserPanel) QVDUserPanel->SetActive(false);
    }
    if (HubOnlineServices* services = HubOnlineServices::Current(); services && m_AvatarImg) {
        // The record is turned into text now because the callback may run after this call has
        // returned, when the rankInfo reference can no longer be used. For the same reason the
        // lambda captures copies.
        const std::string record = rankInfo
                                       ? Orvo::Format("aRankInfo => id : {0}, name : {1}", std::to_string(rankInfo->Id),
                                                      rankInfo->Name.value_or(std::string()))
                                       : std::string("aRankInfo is null");
        // An empty address is passed as nullopt, so that it counts as no address and not as an
        // address of length zero.
        CorvaneNet::UserInterface::LoadAvatarInto(
            *services, avatarUrl.empty() ? std::nullopt : std::optional<std::string>(avatarUrl), m_id,
            m_AvatarImg.Get(), [record, qvdInfoPanelIsActive, login, id](bool loaded) {
                if (loaded) return;
                Orvo::Log::Error(Orvo::Format(
                    "LoadPlayerAvatar has an error {0} :: qvdInfoPanelIsActive is {1} :: login : {2} / id : {3}",
                    record, qvdInfoPanelIsActive ? "True" : "False", login, std::to_string(id)));
            });
    }
    // Has to come last, since it looks up the friend and ignore state by the new m_id.
    UpdateAddFriendIgnoreButtons();
}

// A friend gets just the friend button and an ignored player just the ignore button, so each
// offers to undo its state. With neither state, or both, the two buttons are shown. The local
// player gets none.
void PlayerProfileComponent::UpdateAddFriendIgnoreButtons()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    const bool local = IsLocalPlayer();
    const bool isFriend = services && services->Handler().Social().IsFriend(m_id);
    const bool ignored = services && services->Handler().Social().GetIgnore(m_id) != nullptr;
    if (AddFriendButton) AddFriendButton->GetGameObject()->SetActive(!local && (isFriend || !ignored));
    if (IgnoreButton) IgnoreButton->GetGameObject()->SetActive(!local && (ignored || !isFriend));
}

// Toggles: the current state decides between adding and removing. The buttons are not touched
// here; they change when one of the events subscribed to in OnEnable arrives.
void PlayerProfileComponent::AddFriend()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return;
    if (services->Handler().Social().IsFriend(m_id)) services->Handler().Social().RemoveFriend(m_id);
    else services->Handler().Social().AddFriend(m_id);
}

// The same toggle for the ignore list, and again the event updates the buttons.
void PlayerProfileComponent::Ignore()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return;
    if (services->Handler().Social().GetIgnore(m_id)) services->Handler().Social().RemoveIgnore(m_id);
    else services->Handler().Social().AddIgnore(m_id);
}

void PlayerProfileComponent::OnEnable()
{
    m_Services = HubOnlineServices::Current();
    if (!m_Services) return;
    auto& handler = m_Services->Handler();
    engine::WeakRef<PlayerProfileComponent> self(this);
    // A generic lambda that ignores its argument, so one callback serves all four events.
    auto update = [self](const auto&) {
        if (self) self->UpdateAddFriendIgnoreButtons();
    };
    // The order matters: OnDisable unsubscribes by index. Values in a braced list are evaluated
    // left to right, so token 0 belongs to FriendAdded and token 3 to IgnoreRemoved.
    m_Tokens = {handler.Social().FriendAdded.Subscribe(update), handler.Social().FriendRemoved.Subscribe(update),
                handler.Social().IgnoreAdded.Subscribe(update), handler.Social().IgnoreRemoved.Subscribe(update)};
}

void PlayerProfileComponent::OnDisable()
{
    // Nothing is unsubscribed while quitting, after the services were replaced, or when OnEnable
    // did not store its four tokens; the indexes below need all four.
    if (CorvaneNet::UserInterface::DisplayPreferences::IsQuitting() || !m_Services ||
        HubOnlineServices::Current() != m_Services || m_Tokens.size() != 4)
        return;
    auto& handler = m_Services->Handler();
    handler.Social().FriendAdded.Unsubscribe(m_Tokens[0]);
    handler.Social().FriendRemoved.Unsubscribe(m_Tokens[1]);
    handler.Social().IgnoreAdded.Unsubscribe(m_Tokens[2]);
    handler.Social().IgnoreRemoved.Unsubscribe(m_Tokens[3]);
    // Emptied so that the size test above stops a second disable from using the old tokens again.
    m_Tokens.clear();
}
