// The boards of a game's seats, in the order of the game's player local ids.
//
// A copy made to change the map alone borrows the boards of the data it copies: each seat's board becomes the
// copy's own (a copy of the borrowed one) the first time it is reached. Everything that reaches a board (the
// entries, an iteration, a board by position) takes it as its own first, so no write through the copy reaches the
// data it borrows from; only the seat ids, the count and Peek read without taking. Debug builds check that a borrowed
// board reads as it did when borrowed once the borrow ends (BorrowedPart).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/QV_PlayerBoardData.h"

class SeatBoards {
public:
    using Entry = std::pair<int, std::shared_ptr<QV_PlayerBoardData>>;
    using List = std::vector<Entry>;

    SeatBoards() = default;
    // A copy of the list owns its boards as the source holds them: use the data's copies to copy boards.
    SeatBoards(const SeatBoards&) = delete;
    SeatBoards& operator=(const SeatBoards&) = delete;
    SeatBoards(SeatBoards&&) = default;
    SeatBoards& operator=(SeatBoards&&) = default;

    // Reaching the entries makes every borrowed board this list's own.
    List::iterator begin() const
    {
        OwnAll();
        return m_List.begin();
    }
    List::iterator end() const { return m_List.end(); }
    Entry& operator[](std::size_t index) const
    {
        Own(index);
        return m_List[index];
    }
    Entry& front() const { return (*this)[0]; }
    Entry& back() const { return (*this)[m_List.size() - 1]; }

    std::size_t size() const { return m_List.size(); }
    bool empty() const { return m_List.empty(); }
    int SeatAt(std::size_t index) const { return m_List[index].first; }
    // The board at a position as it reads now, borrowed or not: never to be written through.
    const QV_PlayerBoardData* Peek(std::size_t index) const { return m_List[index].second.get(); }
    bool IsBorrowed(std::size_t index) const { return index < m_Borrowed.size() && m_Borrowed[index]; }
    bool BorrowsAny() const;

    template <typename Board>
    void emplace_back(int seat, Board&& board)
    {
        m_List.emplace_back(seat, std::shared_ptr<QV_PlayerBoardData>(std::forward<Board>(board)));
        m_Borrowed.push_back(false);
    }
    void push_back(Entry entry)
    {
        m_List.push_back(std::move(entry));
        m_Borrowed.push_back(false);
    }
    void reserve(std::size_t count) { m_List.reserve(count); }
    void clear();
    void resize(std::size_t count);

    // Takes the source's boards as they are, to be copied when first reached.
    void Borrow(const SeatBoards& source);
    // Makes every borrowed board this list's own now (while the source still reads as it did when borrowed).
    void OwnAll() const;
    // The boards that lists borrow from the source take one copy of each instead, borrowed by them all: the source
    // may change from now on.
    static void Rehome(const std::vector<SeatBoards*>& borrowers, const SeatBoards& source);
    // The entry at a position as held, without taking a borrowed board: for the data's own copies and releases.
    Entry& Held(std::size_t index) { return m_List[index]; }
    const Entry& Held(std::size_t index) const { return m_List[index]; }
    // Marks a position's board as this list's own (the data's copies set it themselves).
    void SetOwned(std::size_t index);
    // Lets go of a borrowed board, or of one held elsewhere too: a released copy keeps only boards of its own.
    void KeepOwnBoardsOnly();
    // Takes the borrowed boards as they read now for the ones borrowed (Debug builds check against them).
    void AcceptSourceAsItIs() { TakeFingerprints(); }

private:
    void Own(std::size_t index) const;
    void TakeFingerprints();
    void CheckFingerprint(std::size_t index) const;
    mutable List m_List;
    mutable std::vector<bool> m_Borrowed;
    std::vector<std::uint64_t> m_Fingerprints;
};
