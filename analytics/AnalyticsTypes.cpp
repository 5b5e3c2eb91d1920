/*
 * Turns each enumeration value of the event catalogue into the text that is sent, which equals the
 * member's name. The overloads are picked by the enumeration's type, and the Enum templates of the
 * header call them to build property values. They return string literals, so the pointers stay
 * valid for the whole run and nobody frees them.
 */
#include "analytics/AnalyticsTypes.h"

namespace CorvaneNet::Analytics {

const char* ToString(APP_BOOT::launch_method v)
{
    // Without a default label, a compiler that checks enumeration switches can report a member
    // added later but not handled here. The other switches are built the same way.
    switch (v) {
    case APP_BOOT::launch_method::boot: return "boot";
    case APP_BOOT::launch_method::resume: return "resume";
    case APP_BOOT::launch_method::notification: return "notification";
    }
    // Reached just by a number outside the enumeration, such as one made by a cast from 7; the
    // result is an empty text, not null.
    return "";
}

const char* ToString(TUTORIAL_STEP::step_status v)
{
    switch (v) {
    case TUTORIAL_STEP::step_status::completed: return "completed";
    case TUTORIAL_STEP::step_status::failed: return "failed";
    case TUTORIAL_STEP::step_status::quit: return "quit";
    }
    return "";
}

const char* ToString(MATCH_START::obs_access v)
{
    // Two members need one test: whatever is not everyone reads as friends_only.
    return v == MATCH_START::obs_access::everyone ? "everyone" : "friends_only";
}

const char* ToString(TABLE_START::obs_access v)
{
    return v == TABLE_START::obs_access::everyone ? "everyone" : "friends_only";
}

const char* ToString(MATCH_STOP::player_result v)
{
    switch (v) {
    case MATCH_STOP::player_result::victory: return "victory";
    case MATCH_STOP::player_result::defeat: return "defeat";
    case MATCH_STOP::player_result::draw: return "draw";
    }
    return "";
}

const char* ToString(CROSSPROMO_OPENED::crosspromo_type v)
{
    switch (v) {
    case CROSSPROMO_OPENED::crosspromo_type::more_games: return "more_games";
    case CROSSPROMO_OPENED::crosspromo_type::interstitial: return "interstitial";
    case CROSSPROMO_OPENED::crosspromo_type::banner: return "banner";
    }
    return "";
}

const char* ToString(CROSSPROMO_REDIRECTED::more_game_category v)
{
    switch (v) {
    case CROSSPROMO_REDIRECTED::more_game_category::featured: return "featured";
    case CROSSPROMO_REDIRECTED::more_game_category::family: return "family";
    case CROSSPROMO_REDIRECTED::more_game_category::advanced: return "advanced";
    case CROSSPROMO_REDIRECTED::more_game_category::tabletop: return "tabletop";
    }
    return "";
}

const char* ToString(CROSSPROMO_REDIRECTED::product_type v)
{
    // Here digital is the text for whatever is not boardgame.
    return v == CROSSPROMO_REDIRECTED::product_type::boardgame ? "boardgame" : "digital";
}

const char* ToString(CONTENT_DL_STOP::dl_end_reason v)
{
    switch (v) {
    case CONTENT_DL_STOP::dl_end_reason::completed: return "completed";
    case CONTENT_DL_STOP::dl_end_reason::aborted_by_user: return "aborted_by_user";
    case CONTENT_DL_STOP::dl_end_reason::network_issue: return "network_issue";
    }
    return "";
}

const char* ToString(HEADER::connection_type v)
{
    switch (v) {
    case HEADER::connection_type::carrier_data_network: return "carrier_data_network";
    case HEADER::connection_type::local_area_network: return "local_area_network";
    case HEADER::connection_type::no_connection: return "no_connection";
    }
    return "";
}

}  // namespace CorvaneNet::Analytics
