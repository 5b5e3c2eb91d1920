// Comparers of card definitions for the card lists' sorting methods, one shared comparer per method.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "model/QV_CardData.h"

// What the playability and chronological orders read of the running game.
class ICardSortContext {
public:
    virtual ~ICardSortContext() = default;
    // The cached playability of the first card action of the card over the boards in board order; none without one.
    virtual std::optional<bool> GetCardActionPlayability(int cardId) const = 0;
    // The card's order number on the first board that knows it (play order, else draw order); -1 when none.
    virtual int GetCardOrder(int cardId) const = 0;
};

class BaseCardComparer {
public:
    virtual ~BaseCardComparer() = default;
    int Modifier = 1;
    // Negative when a sorts before b, positive when after, 0 when equal. game: the boards of the game whose cards
    // are sorted, read by the playability and chronological orders; none outside a game.
    virtual int Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const
    {
        (void)a;
        (void)b;
        (void)game;
        return 0;
    }
    virtual void ChangeModifier() = 0;
};

class CardCostComparer : public BaseCardComparer {
public:
    CardCostComparer() { Modifier = -1; }
    int Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const override;
    void ChangeModifier() override { Modifier = -Modifier; }
};

class CardPlayabilityComparer : public BaseCardComparer {
public:
    int Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const override;
    void ChangeModifier() override { Modifier = -Modifier; }
};

class CardColorComparer : public BaseCardComparer {
public:
    int m_TotalEnumCount = 7;
    int Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const override;
    void ChangeModifier() override { Modifier = (Modifier + m_TotalEnumCount - 1) % m_TotalEnumCount; }
};

class CardTagComparer : public BaseCardComparer {
public:
    int m_TotalEnumCount = 14;
    int Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const override;
    void ChangeModifier() override { Modifier = (Modifier + m_TotalEnumCount - 1) % m_TotalEnumCount; }
};

class CardChronologicalComparer : public BaseCardComparer {
public:
    int Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const override;
    void ChangeModifier() override { Modifier = -Modifier; }
};

class CardNameComparer : public BaseCardComparer {
public:
    int Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const override;
    void ChangeModifier() override { Modifier = -Modifier; }
};

class CardIDComparer : public BaseCardComparer {
public:
    int Compare(const QV_CardData& a, const QV_CardData& b, const ICardSortContext* game) const override;
    void ChangeModifier() override { Modifier = -Modifier; }
};

class CardComparerFactory {
public:
    // The cached comparer of the method, made on first request; none (logged once) for a method without one.
    static BaseCardComparer* GetCardComparer(ESortingMethod method);
    // Forgets every comparer (their modifiers start again from the initial values).
    static void Reset();

private:
    static std::map<ESortingMethod, std::unique_ptr<BaseCardComparer>>& Comparers();
};

class QV_HestrelsTileData;

// Comparers of Hestrel tile definitions: only the number and the name order tiles. Their direction follows the
// sort of the cards listed with them (Modifier 1 or more: ascending).
class HestrelsTileComparer {
public:
    virtual ~HestrelsTileComparer() = default;
    int Modifier = 1;
    virtual int Compare(const QV_HestrelsTileData& a, const QV_HestrelsTileData& b) const = 0;
};

class HestrelsTileIDComparer : public HestrelsTileComparer {
public:
    int Compare(const QV_HestrelsTileData& a, const QV_HestrelsTileData& b) const override;
};

class HestrelsTileNameComparer : public HestrelsTileComparer {
public:
    int Compare(const QV_HestrelsTileData& a, const QV_HestrelsTileData& b) const override;
};

class HestrelsTilesComparerFactory {
public:
    // The shared comparer of the method (ID or Name); none, logged, for any other method.
    static HestrelsTileComparer* GetHestrelsTileComparer(ESortingMethod method);

private:
    static std::map<ESortingMethod, std::unique_ptr<HestrelsTileComparer>>& Comparers();
};
