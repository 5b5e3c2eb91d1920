/*
 * Each interpreter rewrites one display field of an entry in place, reading the received fields
 * and sender flags, so those flags must be set before it runs.
 */
#include "online/server/ChatDisplayInterpreters.h"

namespace CorvaneNet::Network::ScalableServer::Chat {

DateInterpreter::DateInterpreter(std::function<QVD::DateTime()> now) : m_Now(std::move(now))
{
    // Calling an empty std::function would throw.
    if (!m_Now)
        m_Now = [] { return QVD::TimeUtility::UnixTimeStampToDateTime(QVD::TimeUtility::GetCurrentUnixEpochTime()); };
}

void DateInterpreter::Interpret(ChatEntry& entry)
{
    const QVD::DateTime today = m_Now();
    const QVD::DateTime& at = entry.DateTime;
    // Lines of other days keep the short date set by the ChatEntry constructor.
    if (at.Year == today.Year && at.Month == today.Month && at.Day == today.Day)
        entry.DateTimeInterpreted = ShortTime(at);
}

void PseudoInterpreter::Interpret(ChatEntry& entry)
{
    if (entry.IsFromMe) entry.PlayerNameInterpreted = m_Localize("Chat.Pseudo.Me");
}

void StyleInterpreter::Interpret(ChatEntry& entry)
{
    // The order decides: a system line bearing the user's own id still gets the system cell.
    if (entry.IsSystemLine()) entry.TableViewCellPrefab = m_Templates.TableViewCellPrefabSystem;
    else if (entry.IsFromMe) entry.TableViewCellPrefab = m_Templates.TableViewCellPrefabLocalPlayer;
    else if (entry.IsBuddy) entry.TableViewCellPrefab = m_Templates.TableViewCellPrefabBuddy;
    else entry.TableViewCellPrefab = m_Templates.TableViewCellPrefabRemotePlayer;
}

}  // namespace CorvaneNet::Network::ScalableServer::Chat
