/*
 * Lets one list of seat boards share another's board objects and copy each one only when it is
 * reached. Borrow takes the source's pointers and marks them in m_Borrowed; Own replaces a marked
 * pointer with a copy and clears the mark. Rehome moves several borrowers onto a common copy.
 * Without NDEBUG, fingerprints taken by Borrow are compared before a marked pointer is replaced.
 */
#include "model/SeatBoards.h"

#include <algorithm>

#include "model/BorrowedPart.h"
#include "model/CopyOf.h"
#include "model/GameDataDigest.h"

bool SeatBoards::BorrowsAny() const
{
    return std::find(m_Borrowed.begin(), m_Borrowed.end(), true) != m_Borrowed.end();
}

void SeatBoards::clear()
{
    m_List.clear();
    m_Borrowed.clear();
}

void SeatBoards::resize(std::size_t count)
{
    m_List.resize(count);
    m_Borrowed.resize(count, false);
}

void SeatBoards::Borrow(const SeatBoards& source)
{
    // The old borrows end here, so they are checked before their pointers are overwritten.
    for (std::size_t i = 0; i < m_List.size(); ++i) CheckFingerprint(i);
    m_List = source.m_List;
    m_Borrowed.assign(m_List.size(), true);
    // A board the source borrowed itself is borrowed here as well; one it holds as its own is borrowed from it.
    for (std::size_t i = 0; i < m_List.size(); ++i)
        if (!m_List[i].second) m_Borrowed[i] = false;
    TakeFingerprints();
}

void SeatBoards::KeepOwnBoardsOnly()
{
    for (std::size_t i = 0; i < m_List.size(); ++i) {
        std::shared_ptr<QV_PlayerBoardData>& board = m_List[i].second;
        CheckFingerprint(i);
        // A use count above 1 means that another holder shares the board, so it is dropped even if
        // not marked; the seat's entry stays, with a null board.
        if (board && (IsBorrowed(i) || board.use_count() > 1)) board.reset();
        SetOwned(i);
    }
}

void SeatBoards::TakeFingerprints()
{
#ifndef NDEBUG
    m_Fingerprints.assign(m_List.size(), 0);
    for (std::size_t i = 0; i < m_List.size(); ++i)
        if (IsBorrowed(i)) m_Fingerprints[i] = GameDataDigest::OfPart(*m_List[i].second);
#endif
}

void SeatBoards::CheckFingerprint(std::size_t index) const
{
#ifndef NDEBUG
    if (!IsBorrowed(index) || index >= m_Fingerprints.size() || !m_List[index].second) return;
    if (GameDataDigest::OfPart(*m_List[index].second) != m_Fingerprints[index])
        BorrowedPartCheck::WrittenWhileBorrowed("seat board");
#else
    (void)index;
#endif
}

void SeatBoards::SetOwned(std::size_t index)
{
    if (index < m_Borrowed.size()) m_Borrowed[index] = false;
}

void SeatBoards::Own(std::size_t index) const
{
    if (index >= m_Borrowed.size() || !m_Borrowed[index]) return;
    // Must precede clearing the mark, since CheckFingerprint skips boards that are not borrowed.
    CheckFingerprint(index);
    m_Borrowed[index] = false;
    std::shared_ptr<QV_PlayerBoardData>& board = m_List[index].second;
    if (board) board = std::shared_ptr<QV_PlayerBoardData>(CopyOf(board.get()));
}

void SeatBoards::OwnAll() const
{
    for (std::size_t i = 0; i < m_Borrowed.size(); ++i) Own(i);
}

void SeatBoards::Rehome(const std::vector<SeatBoards*>& borrowers, const SeatBoards& source)
{
    for (std::size_t i = 0; i < source.m_List.size(); ++i) {
        const std::shared_ptr<QV_PlayerBoardData>& held = source.m_List[i].second;
        if (!held) continue;
        std::shared_ptr<QV_PlayerBoardData> copy;
        for (SeatBoards* list : borrowers) {
            if (!list || !list->IsBorrowed(i) || list->m_List[i].second != held) continue;
            // Made at the first borrower that needs it: with three borrowers of position 0, one
            // copy serves all three and stays marked as borrowed.
            if (!copy) copy = std::shared_ptr<QV_PlayerBoardData>(CopyOf(held.get()));
            list->CheckFingerprint(i);
            list->m_List[i].second = copy;
        }
    }
}
