// One part of a game data (the map, a global parameter, the milestones, the awards, the Hestrel tiles), held as the
// data's own or borrowed from the data it was copied from.
//
// A copy made to change one part borrows the others: a borrowed part becomes the copy's own (a copy of the borrowed
// one) the first time it is reached, through get(), -> or *, so no write through the copy reaches the data it
// borrows from; only Peek, the test for none and IsBorrowed read without taking. The source must read as it does
// now for as long as the part stays borrowed: Debug builds take a fingerprint of a part when it is borrowed and
// check it when the borrow ends (the part taken, let go or borrowed anew), and stop the program when it changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "model/CopyOf.h"
#include "model/GameDataDigest.h"

namespace BorrowedPartCheck {
// Logs which part was written while borrowed and stops the program.
[[noreturn]] void WrittenWhileBorrowed(const char* part);
}  // namespace BorrowedPartCheck

template <typename T>
class BorrowedPart {
public:
    BorrowedPart() = default;
    BorrowedPart(std::nullptr_t) {}
    template <typename U>
    BorrowedPart(std::unique_ptr<U> part) : m_Part(std::move(part))
    {}
    BorrowedPart(const BorrowedPart&) = delete;
    BorrowedPart& operator=(const BorrowedPart&) = delete;
    BorrowedPart(BorrowedPart&& other) noexcept { *this = std::move(other); }
    BorrowedPart& operator=(BorrowedPart&& other) noexcept
    {
        if (this == &other) return *this;
        EndBorrow();
        m_Part = std::move(other.m_Part);
        m_Spare = std::move(other.m_Spare);
        m_Borrowed = other.m_Borrowed;
        m_Fingerprint = other.m_Fingerprint;
        other.m_Borrowed = false;
        return *this;
    }
    ~BorrowedPart() { EndBorrow(); }

    template <typename U>
    BorrowedPart& operator=(std::unique_ptr<U> part)
    {
        EndBorrow();
        m_Part = std::move(part);
        return *this;
    }
    BorrowedPart& operator=(std::nullptr_t)
    {
        reset();
        return *this;
    }
    void reset()
    {
        EndBorrow();
        m_Part.reset();
    }

    // Reaching the part makes a borrowed one this data's own.
    T* get() const
    {
        if (m_Borrowed) Own();
        return m_Part.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    explicit operator bool() const { return m_Part != nullptr; }
    friend bool operator==(const BorrowedPart& part, std::nullptr_t) { return part.m_Part == nullptr; }
    // The part as it reads now, borrowed or not: never to be written through.
    const T* Peek() const { return m_Part.get(); }
    bool IsBorrowed() const { return m_Borrowed; }
    // Whether this holds the same part as another (borrowed from it, or from what it borrows).
    bool Shares(const BorrowedPart& other) const { return m_Part && m_Part == other.m_Part; }

    // Takes the source's part as it is, to be copied when first reached. A part of its own that nothing else holds
    // is kept to take that copy, where the part's type can be written over with a copy.
    void Borrow(const BorrowedPart& source)
    {
        EndBorrow();
        if (m_Part && m_Part.use_count() == 1 && !m_Spare) m_Spare = std::move(m_Part);
        m_Part = source.m_Part;
        m_Borrowed = m_Part != nullptr;
        if (m_Borrowed) TakeFingerprint();
    }
    // Makes this part a copy of the source's of its own, written over the storage it holds where it can.
    void AssignCopyOf(const BorrowedPart& source)
    {
        EndBorrow();
        if (!source.m_Part) {
            m_Part.reset();
            return;
        }
        if (!m_Part || m_Part.use_count() != 1) m_Part = std::move(m_Spare);
        if (m_Part && CopyOver(*m_Part, *source.m_Part)) return;
        m_Part = CopyOf(source.m_Part.get());
    }
    // Takes the borrowed part as it reads now for the one it borrowed (Debug builds check against it).
    void AcceptSourceAsItIs()
    {
        if (m_Borrowed) TakeFingerprint();
    }
    // Lets go of a borrowed part or one held elsewhere too: a released copy keeps only storage of its own.
    void KeepOwnStorageOnly()
    {
        EndBorrow();
        if (m_Part && m_Part.use_count() > 1) m_Part.reset();
    }
    // A borrowed part's copy for every list that borrows the same part, shared by them and still borrowed: the
    // source may change from now on.
    static void Rehome(BorrowedPart* const* borrowers, std::size_t count, const BorrowedPart& source)
    {
        std::shared_ptr<T> copy;
        for (std::size_t i = 0; i < count; ++i) {
            BorrowedPart* borrower = borrowers[i];
            if (!borrower || !borrower->m_Borrowed || !borrower->Shares(source)) continue;
            if (!copy) copy = std::shared_ptr<T>(CopyOf(source.m_Part.get()));
            borrower->CheckFingerprint();
            borrower->m_Part = copy;
        }
    }

private:
    static bool CopyOver(T& target, const T& source)
    {
        if constexpr (requires { target.AssignCopyOf(source); }) {
            target.AssignCopyOf(source);
            return true;
        }
        return false;
    }
    void Own() const
    {
        CheckFingerprint();
        m_Borrowed = false;
        const std::shared_ptr<T> borrowed = std::move(m_Part);
        if (m_Spare && CopyOver(*m_Spare, *borrowed)) m_Part = std::move(m_Spare);
        else m_Part = std::shared_ptr<T>(CopyOf(borrowed.get()));
    }
    void EndBorrow()
    {
        if (!m_Borrowed) return;
        CheckFingerprint();
        m_Borrowed = false;
        m_Part.reset();
    }
    void TakeFingerprint()
    {
#ifndef NDEBUG
        m_Fingerprint = GameDataDigest::OfPart(*m_Part);
#endif
    }
    void CheckFingerprint() const
    {
#ifndef NDEBUG
        if (m_Part && GameDataDigest::OfPart(*m_Part) != m_Fingerprint)
            BorrowedPartCheck::WrittenWhileBorrowed(BaseData::TypeName(typeid(T)).c_str());
#endif
    }

    mutable std::shared_ptr<T> m_Part;
    mutable std::shared_ptr<T> m_Spare;
    mutable bool m_Borrowed = false;
    std::uint64_t m_Fingerprint = 0;
};

template <typename T>
std::unique_ptr<T> CopyOf(const BorrowedPart<T>& source)
{
    return CopyOf<T>(source.Peek());
}
