// The enumerations of event values, nested in the schema records named like the events, and their text forms
// (the member's name).
#pragma once

#include "analytics/AnalyticsValue.h"

namespace CorvaneNet::Analytics {

namespace APP_BOOT {
enum class launch_method { boot = 0, resume = 1, notification = 2 };
}
namespace TUTORIAL_STEP {
enum class step_status { completed = 0, failed = 1, quit = 2 };
}
namespace MATCH_START {
// This type and the one in TABLE_START have the same members but are distinct, so each needs its
// own ToString overload and neither converts to the other.
enum class obs_access { friends_only = 0, everyone = 1 };
}
namespace TABLE_START {
enum class obs_access { friends_only = 0, everyone = 1 };
}
namespace MATCH_STOP {
enum class player_result { victory = 0, defeat = 1, draw = 2 };
}
namespace CROSSPROMO_OPENED {
enum class crosspromo_type { more_games = 0, interstitial = 1, banner = 2 };
}
namespace CROSSPROMO_REDIRECTED {
enum class more_game_category { featured = 0, family = 1, advanced = 2, tabletop = 3 };
enum class product_type { digital = 0, boardgame = 1 };
}  // namespace CROSSPROMO_REDIRECTED
namespace CONTENT_DL_STOP {
enum class dl_end_reason { completed = 0, aborted_by_user = 1, network_issue = 2 };
}
namespace HEADER {
enum class connection_type { carrier_data_network = 0, local_area_network = 1, no_connection = 2 };
}

// These declarations have to stand before the templates below. The enumerations live in nested
// namespaces, so argument-dependent lookup does not search this one, and a template finds just the
// overloads declared ahead of it.
const char* ToString(APP_BOOT::launch_method v);
const char* ToString(TUTORIAL_STEP::step_status v);
const char* ToString(MATCH_START::obs_access v);
const char* ToString(TABLE_START::obs_access v);
const char* ToString(MATCH_STOP::player_result v);
const char* ToString(CROSSPROMO_OPENED::crosspromo_type v);
const char* ToString(CROSSPROMO_REDIRECTED::more_game_category v);
const char* ToString(CROSSPROMO_REDIRECTED::product_type v);
const char* ToString(CONTENT_DL_STOP::dl_end_reason v);
const char* ToString(HEADER::connection_type v);

// Wraps the text in AnalyticsEnum, which keeps it a different alternative of the variant from a
// plain string with the same letters.
template <typename E>
AnalyticsValue Enum(E value)
{
    return AnalyticsEnum{ToString(value)};
}
// Chosen over the template above for an optional argument; an absent value becomes none, so its
// key can still be set.
template <typename E>
AnalyticsValue Enum(const std::optional<E>& value)
{
    if (!value) return std::monostate{};
    return AnalyticsEnum{ToString(*value)};
}

}  // namespace CorvaneNet::Analytics
