// The contexts of one activity each, from its start event to its stop event: a match, a shop visit, a lobby visit,
// a table, a sign-in and a content download. Each keeps the values its start fixed and a start time of its own
// that leaves out paused time.
#pragma once

#include <optional>
#include <string>

#include "analytics/AnalyticsContext.h"
#include "analytics/AnalyticsTypes.h"

namespace CorvaneNet::Analytics {

// A context whose activity has a start time of its own.
class TimedAnalyticsContext : public AnalyticsContext {
protected:
    TimedAnalyticsContext() : _startActivityTime(Now()) {}
    void OnResume(float pausedFor) override { _startActivityTime += pausedFor; }
    int ActiveSeconds() const { return WholeSeconds(ClockNow() - _startActivityTime); }

    float _startActivityTime = 0;
};

class MatchAnalyticsContext : public TimedAnalyticsContext {
    SOLWEND_ANALYTICS_CONTEXT(MatchAnalyticsContext)
public:
    std::string MatchSessionId, Mode, MapId;
    std::optional<std::string> ActivatedDlc;
    std::optional<int> PlayerPlayOrder, PlayerClockSec;
    std::string Difficulty;
    bool IsOnline = false, IsTutorial = false;
    std::optional<bool> IsAsynchronous, IsPrivate, IsRanked, IsObservable;
    std::optional<MATCH_START::obs_access> ObsAccess;
    std::optional<bool> ObsShowHiddenInfo;

    int TimeActiveSec() const { return ActiveSeconds(); }
};

class ShopAnalyticsContext : public TimedAnalyticsContext {
    SOLWEND_ANALYTICS_CONTEXT(ShopAnalyticsContext)
public:
    ShopAnalyticsContext(std::string entryPoint, std::string itemId)
        : ShopSessionId(NewSessionId()), EntryPoint(std::move(entryPoint)), DefaultItemId(std::move(itemId))
    {}
    std::string ShopSessionId, EntryPoint, DefaultItemId;
    bool DidPurchase = false;

    int TimeActiveSec() const { return ActiveSeconds(); }
};

class LobbyAnalyticsContext : public TimedAnalyticsContext {
    SOLWEND_ANALYTICS_CONTEXT(LobbyAnalyticsContext)
public:
    std::string LobbySessionId = NewSessionId();

    int TimeActiveSec() const { return ActiveSeconds(); }
};

class TableAnalyticsContext : public TimedAnalyticsContext {
    SOLWEND_ANALYTICS_CONTEXT(TableAnalyticsContext)
public:
    std::string MatchSessionId;
    std::optional<int> PlayerClockSec;
    std::optional<bool> IsAsynchronous, IsPrivate, IsRanked, IsObservable;
    std::optional<TABLE_START::obs_access> ObsAccess;
    std::optional<bool> ObsShowHiddenInfo;

    int TimeActiveSec() const { return ActiveSeconds(); }
};

class ConnectCorvaneNetAnalyticsContext : public AnalyticsContext {
    SOLWEND_ANALYTICS_CONTEXT(ConnectCorvaneNetAnalyticsContext)
public:
    explicit ConnectCorvaneNetAnalyticsContext(std::string connectPath)
        : SigninSessionId(NewSessionId()), ConnectPath(std::move(connectPath))
    {}
    std::string SigninSessionId, ConnectPath;
};

class ContentDlAnalyticsContext : public TimedAnalyticsContext {
    SOLWEND_ANALYTICS_CONTEXT(ContentDlAnalyticsContext)
public:
    explicit ContentDlAnalyticsContext(std::string dlContentId)
        : DlSessionId(NewSessionId()), DlContentId(std::move(dlContentId))
    {}
    std::string DlSessionId, DlContentId;

    int DlTime() const { return ActiveSeconds(); }
};

}  // namespace CorvaneNet::Analytics
