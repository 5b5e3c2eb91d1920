// One chat line as the server sent it (ChatEntryRaw) and as a chat panel shows it (ChatEntry): the display
// fields start as the received ones, with the name and text escaped so that markup typed by a player is shown
// as typed, and the interpreters dress them from there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/TimeUtility.h"

namespace CorvaneNet::Network::ScalableServer {

struct ChatEntryRaw {
    std::string PlayerName;
    std::string Text;
    // 0 a plain line, 1 to 255 a system line, any other value a premade sentence.
    std::int32_t CodeSystem = 0;
    // Local time: the reception time of a live line, the server's timestamp of a history line.
    QVD::DateTime DateTime;
    std::int32_t GlobalPlayerID = 0;
    // The web ids a live line went to (empty: everybody); none for history and blocked lines.
    std::optional<std::vector<std::int32_t>> ReceiptedIdList;
    std::int64_t GameId = 0;

    bool IsSystemLine() const { return CodeSystem >= 1 && CodeSystem <= 255; }
    std::string ToString() const;
};

namespace Chat {

struct ChatEntry : ChatEntryRaw {
    explicit ChatEntry(const ChatEntryRaw& raw);

    std::string PlayerNameInterpreted;
    std::string TextInterpreted;
    std::string DateTimeInterpreted;
    bool IsFromMe = false;
    bool IsBuddy = false;
    std::int32_t CodeBroadcast = 0;
    // The cell template that draws the entry, chosen by the style interpreter.
    std::string TableViewCellPrefab;
};

// Text from outside (a player's name or chat line) made literal for rich text: every '<' is kept from opening a
// tag, so markup typed by a player shows as typed.
std::string EscapeMarkup(std::string_view text);

// The date part of the culture's general pattern (its short date) and its time part (its short time).
std::string ShortDate(const QVD::DateTime& time);
std::string ShortTime(const QVD::DateTime& time);

}  // namespace Chat

}  // namespace CorvaneNet::Network::ScalableServer
