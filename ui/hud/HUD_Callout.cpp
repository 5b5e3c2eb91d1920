/*
 * Shows short messages over the game one at a time, from a queue. Show and ShowSlim add to the
 * queue, and ShowNext takes the front entry, builds its line and starts a timer if the entry has a
 * duration. Update or one of the hide methods ends the callout through HideLines and Complete,
 * which runs its callback and moves on to the next entry. m_CalloutBeingHandled marks the callout
 * as busy from ShowNext to Complete. Each line runs its own fades and destroys itself, so an old
 * line can still be fading while the next one appears.
 */
#include "ui/hud/HUD_Callout.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "foundation/Log.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

// A slim line has a fixed height. Otherwise one line takes 40 units and each further one 28, so
// three lines take 96.
float HUD_CalloutLine::Height() const { return m_Slim ? 26.f : 40.f + 28.f * static_cast<float>(m_LineCount - 1); }

HUD_CalloutLine* HUD_CalloutLine::Create(engine::Transform* parent, const std::vector<std::string>& lines, bool slim)
{
    std::string text;
    for (const std::string& line : lines) {
        // Cuts the leading space that SplitLines puts before the first word, and leaves blank
        // lines out of the text.
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) text += (text.empty() ? "" : "\n") + line.substr(first);
    }
    engine::RectTransform* root = engine::UiFactory::CreateRect("CalloutLine", parent);
    auto* line = root->GetGameObject()->AddComponent<HUD_CalloutLine>();
    // The line count and the slim flag must be set before the first call of Height below, which
    // reads both.
    line->m_LineCount = std::max<int>(1, static_cast<int>(lines.size()));
    line->m_Slim = slim;
    root->SetSizeDelta({900.f, line->Height()});
    line->CanvasGroup = root->GetGameObject()->AddComponent<engine::CanvasGroup>();
    line->CanvasGroup->alpha = 0.f;
    line->CanvasGroup->blocksRaycasts = false;
    auto* layout = root->GetGameObject()->AddComponent<engine::LayoutElement>();
    // The container's layout group controls the height of its children and takes it from this
    // value.
    layout->preferredHeight = line->Height();
    line->ImgBackground = engine::UiFactory::CreatePanel(root, "Background", HudLook::Surface(), 8.f);
    // The layout stretches the root over the full width, so the box is anchored to its centre and
    // gets its own size in Show.
    line->ImgBackground->GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    line->ImgBackground->raycastTarget = false;
    line->ImgDarken = engine::UiFactory::CreatePanel(line->ImgBackground->GetTransform(), "Darken",
                                                     engine::Color{0.f, 0.f, 0.f, 0.35f}, 8.f);
    line->ImgDarken->GetRectTransform()->Stretch();
    line->ImgDarken->raycastTarget = false;
    line->TxtMessage =
        engine::UiFactory::CreateText(root, text, slim ? 15 : 22, HudLook::Text(), engine::TextAnchor::MiddleCenter);
    line->TxtMessage->fontStyle = engine::Text::FontStyle::Bold;
    line->TxtMessage->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    line->TxtMessage->GetRectTransform()->Stretch();
    return line;
}

void HUD_CalloutLine::Show(float fadeTime, EPlayerColor color)
{
    // Starts from the present alpha, so a fade that interrupts another one does not jump.
    m_From = CanvasGroup->alpha;
    m_To = 1.f;
    m_Time = 0.f;
    m_Duration = fadeTime;
    m_Fading = true;
    // One box around every line of the message, as wide as its longest line.
    const float width = TxtMessage->GetPreferredWidth() + BackgroundSizeBuffer.x;
    ImgBackground->GetRectTransform()->SetSizeDelta({width, Height() - 4.f + BackgroundSizeBuffer.y});
    // The dark layer lies over a player's colour only; a message without a player keeps the plain
    // surface colour.
    ImgDarken->GetGameObject()->SetActive(color != EPlayerColor::None);
    engine::Color main = HudLook::PlayerMainColor(color);
    main.a = color == EPlayerColor::None ? 1.f : BackgroundAlpha;
    if (color == EPlayerColor::None) main = HudLook::Surface();
    ImgBackground->color = main;
    if (fadeTime <= 0.f) CanvasGroup->alpha = 1.f;
}

void HUD_CalloutLine::Hide(float fadeTime)
{
    // An inactive object gets no Update, so its fade would never end; it is destroyed at once
    // instead.
    if (!GetGameObject()->IsActiveInHierarchy()) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    m_From = CanvasGroup->alpha;
    m_To = 0.f;
    m_Time = 0.f;
    m_Duration = fadeTime;
    m_Fading = true;
    m_DestroyAtEnd = true;
    if (fadeTime <= 0.f) engine::Object::Destroy(GetGameObject());
}

void HUD_CalloutLine::Update()
{
    if (!m_Fading) return;
    m_Time += engine::Time::GetDeltaTime();
    // A zero duration counts as finished, which also avoids dividing by zero. A fade in from 0
    // over 0.4 seconds has an alpha of 0.25 after 0.1 seconds.
    const float t = m_Duration > 0.f ? std::min(1.f, m_Time / m_Duration) : 1.f;
    CanvasGroup->alpha = m_From + (m_To - m_From) * t;
    if (t < 1.f) return;
    // A fading-out line is destroyed one fade time after its fade ends.
    if (!m_DestroyAtEnd) m_Fading = false;
    else if (m_Time >= 2.f * m_Duration) engine::Object::Destroy(GetGameObject());
}

HUD_Callout* HUD_Callout::Build(engine::Transform* parent)
{
    engine::RectTransform* root = engine::UiFactory::CreateRect("Callout", parent);
    root->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    root->SetPivot({0.5f, 0.5f});
    root->SetSizeDelta({0.f, 120.f});
    auto* callout = root->GetGameObject()->AddComponent<HUD_Callout>();
    auto* group = root->GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    engine::RectTransform* lines = engine::UiFactory::CreateRect("CalloutLines", root);
    lines->Stretch();
    auto* layout = lines->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->spacing = 4.f;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    // Lines keep their preferred height and are packed around the middle instead of being spread
    // over the container.
    layout->childControlHeight = true;
    layout->childForceExpandHeight = false;
    callout->CalloutLineContainer = lines;
    return callout;
}

std::vector<std::string> HUD_Callout::SplitLines(const std::string& message, int maxCharactersPerLine)
{
    std::vector<std::string> lines(1);
    int count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = message.find(' ', start);
        const std::string word = message.substr(start, space == std::string::npos ? std::string::npos : space - start);
        // Only the letters of words are counted, not the spaces. With a limit of 10, "Player one
        // starts now" gives " Player one" (6 + 3 = 9) and "starts now", as "starts" would bring
        // the count to 15. Words are never cut, so one that reaches the limit gets a line to
        // itself.
        count += static_cast<int>(word.size());
        if (count < maxCharactersPerLine) {
            lines.back() += " " + word;
        } else {
            lines.push_back(word);
            count = static_cast<int>(word.size());
        }
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return lines;
}

void HUD_Callout::Show(const std::string& message, bool isCentered, float duration, EPlayerColor color,
                       std::function<void()> callback, const std::string& audioId)
{
    if (HudGame::IsReloading()) {
        // During a reload nothing is shown, but the callback still runs, so a caller that waits
        // for it can go on.
        if (callback) callback();
        return;
    }
    m_PendingCallouts.push_back(CalloutInfo{message, isCentered, duration, color, std::move(callback), audioId});
    if (!m_CalloutBeingHandled) ShowNext();
}

void HUD_Callout::ShowSlim(const std::string& message)
{
    if (HudGame::IsReloading()) return;
    // The negative duration starts no timer, so a slim message stays until one of the hide methods
    // ends it.
    CalloutInfo info{message, false, -1.f, EPlayerColor::None, nullptr, ""};
    info.Slim = true;
    m_PendingCallouts.push_back(std::move(info));
    if (!m_CalloutBeingHandled) ShowNext();
}

void HUD_Callout::ShowNext()
{
    if (m_PendingCallouts.empty()) {
        // Cleared only when the queue is empty, so Showing stays true from one queued callout to
        // the next.
        Showing = false;
        return;
    }
    m_CalloutBeingHandled = std::move(m_PendingCallouts.front());
    m_PendingCallouts.pop_front();
    // Refers into m_CalloutBeingHandled and must not be read once Complete has reset it.
    const CalloutInfo& info = *m_CalloutBeingHandled;
    const std::vector<std::string> lines =
        info.Slim ? std::vector<std::string>{info.Message} : SplitLines(info.Message, MaxCharactersPerLine);
    m_Lines.push_back(HUD_CalloutLine::Create(CalloutLineContainer, lines, info.Slim));
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    const float y = info.IsCentered ? CenteredAnchorY : TopAnchorY;
    // Equal lower and upper anchors move the whole strip to that height of its parent.
    rect->SetAnchors({0.f, y}, {1.f, y});
    rect->SetAnchoredPosition({0.f, info.Slim ? SlimRaise : 0.f});
    const float duration = HudGame::IsReloading() ? 0.f : info.Duration;
    Showing = true;
    m_LinesHidden = false;
    for (HUD_CalloutLine* line : m_Lines) line->Show(FadeSpeed, info.Color);
    if (!info.AudioID.empty() && PlaySound) PlaySound(info.AudioID);
    if (duration > 0.f) {
        // Without Update the timer would never advance and the queue would stop here, so the
        // callout is ended at once. That may start the next callout from inside this call, so it
        // comes last.
        if (GetGameObject()->IsActiveInHierarchy()) {
            StartHideTask(duration);
        } else {
            Orvo::Log::Error("The object " + GetGameObject()->GetName() + " has been found disabled in ShowCallout",
                             Orvo::GameLogTags::HUD);
            HideImmediately();
        }
    }
}

void HUD_Callout::StartHideTask(float duration)
{
    m_HideRunning = true;
    // The time runs from the start of the fade in. With a FadeSpeed of 0.5 and a duration of 2,
    // the lines begin to fade out at 2.5 seconds and the callout completes at 3.
    m_HideElapsed = 0.f;
    m_HideDuration = duration > 0.f ? duration : 0.f;
}

void HUD_Callout::Update()
{
    if (!m_HideRunning) return;
    m_HideElapsed += engine::Time::GetDeltaTime();
    if (!m_LinesHidden && m_HideElapsed >= FadeSpeed + m_HideDuration) HideLines();
    if (m_LinesHidden && m_HideElapsed >= 2.f * FadeSpeed + m_HideDuration) {
        // Cleared before Complete, which may start the next callout and its timer; clearing it
        // afterwards would stop that new timer.
        m_HideRunning = false;
        Complete();
    }
}

void HUD_Callout::Hide()
{
    if (!m_CalloutBeingHandled) return;
    m_HideRunning = false;
    HideLines();
    Complete();
}

void HUD_Callout::HideWithTransition()
{
    // A callout with a running timer keeps it. Otherwise the lines start to fade one FadeSpeed
    // from now and the callout completes after two.
    if (m_CalloutBeingHandled && !m_HideRunning) StartHideTask(0.f);
}

void HUD_Callout::HideImmediately()
{
    // Unlike Hide, this also runs with no callout in hand; Complete then just goes on to the
    // queue. Lines of an active object still fade out.
    m_HideRunning = false;
    HideLines();
    Complete();
}

void HUD_Callout::ClearPending()
{
    while (!m_PendingCallouts.empty()) {
        CalloutInfo info = std::move(m_PendingCallouts.front());
        // The entry leaves the queue before its callback runs, so the callback may add or clear
        // entries itself. The callout on screen is not touched.
        m_PendingCallouts.pop_front();
        if (info.Callback) info.Callback();
    }
}

void HUD_Callout::HideLines()
{
    m_LinesHidden = true;
    for (HUD_CalloutLine* line : m_Lines)
        if (line) line->Hide(FadeSpeed);
    // The lines destroy themselves after their fade, so the pointers are dropped here and not used
    // again.
    m_Lines.clear();
}

void HUD_Callout::Complete()
{
    // The callback is moved out before the reset destroys its holder, and the reset comes before
    // the call, so a Show from the callback finds the callout free and starts the front entry at
    // once. The last test then keeps ShowNext from replacing it.
    std::function<void()> callback = m_CalloutBeingHandled ? std::move(m_CalloutBeingHandled->Callback) : nullptr;
    m_CalloutBeingHandled.reset();
    if (callback) callback();
    if (!m_CalloutBeingHandled) ShowNext();
}

}  // namespace UI
