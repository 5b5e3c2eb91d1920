/*
 * Builds the display side of a chat line from the received one, splitting the formatted date and
 * time at its first space.
 */
#include "online/server/ChatEntry.h"

#include "foundation/Format.h"
#include "foundation/StringExtensions.h"

namespace CorvaneNet::Network::ScalableServer {

std::string ChatEntryRaw::ToString() const
{
    return Orvo::Format("ChatEntry for {0} Code {1} Time {2} Message {3}", PlayerName, CodeSystem,
                        QVD::TimeUtility::FormatDateTime(DateTime), Text);
}

namespace Chat {

// Only the display copies are escaped; the inherited PlayerName and Text stay as received.
ChatEntry::ChatEntry(const ChatEntryRaw& raw)
    : ChatEntryRaw(raw),
      PlayerNameInterpreted(EscapeMarkup(raw.PlayerName)),
      TextInterpreted(EscapeMarkup(raw.Text)),
      DateTimeInterpreted(ShortDate(raw.DateTime))
{}

std::string EscapeMarkup(std::string_view text) { return Orvo::EscapeRichText(text); }

std::string ShortDate(const QVD::DateTime& time)
{
    const std::string general = QVD::TimeUtility::FormatDateTime(time);
    // Without a space find gives npos, and the whole text is returned.
    return general.substr(0, general.find(' '));
}

std::string ShortTime(const QVD::DateTime& time)
{
    const std::string general = QVD::TimeUtility::FormatDateTime(time);
    const std::size_t space = general.find(' ');
    // Only the first space splits, so a time such as "2:05 PM" keeps its own.
    return space == std::string::npos ? general : general.substr(space + 1);
}

}  // namespace Chat

}  // namespace CorvaneNet::Network::ScalableServer
