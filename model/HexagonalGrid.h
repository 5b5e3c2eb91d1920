// The slots of the hexagonal map addressed by cube coordinates, with neighbour queries.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Log.h"
#include "model/BaseData.h"

// A cube coordinate (x, y, z) held as three whole-valued floats.
struct HexVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    HexVector3 operator+(const HexVector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    HexVector3 operator-(const HexVector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    bool operator==(const HexVector3& o) const = default;
};

template <typename T>
class HexagonalGrid {
public:
    // The six directions, in order around the hex.
    static constexpr std::array<HexVector3, 6> Directions = {{
        {1, 0, -1},
        {1, -1, 0},
        {0, -1, 1},
        {-1, 0, 1},
        {-1, 1, 0},
        {0, 1, -1},
    }};

    explicit HexagonalGrid(int aGridsize)
        : Size(aGridsize),
          RoofCeilingSize(aGridsize / 2),
          Grid(static_cast<std::size_t>(aGridsize > 0 ? aGridsize : 0) * (aGridsize > 0 ? aGridsize : 0) *
               (aGridsize > 0 ? aGridsize : 0))
    {}

    int Size;
    int RoofCeilingSize;
    // Size x Size x Size cells, ix slowest.
    std::vector<std::shared_ptr<T>> Grid;

    // Stores the element in the cell, replacing what was there. An index outside the array is refused (logged).
    void AddGridElement(const HexVector3& aGridPosition, std::shared_ptr<T> aTObject, bool aIsArrayPosition = false)
    {
        const HexVector3 arrayPosition =
            aIsArrayPosition ? aGridPosition : ConvertGridPositionToArrayPosition(aGridPosition);
        const long index = CellIndex(arrayPosition);
        if (index < 0) {
            Orvo::Log::Error("HexagonalGrid.AddGridElement: position outside the grid");
            return;
        }
        Grid[static_cast<std::size_t>(index)] = std::move(aTObject);
    }

    std::shared_ptr<T> GetElementAtGridPosition(const HexVector3& aGridPosition) const
    {
        const int r = RoofCeilingSize;
        if (std::fabs(aGridPosition.x) > r || std::fabs(aGridPosition.y) > r || std::fabs(aGridPosition.z) > r) {
            return nullptr;
        }
        const long index = CellIndex(ConvertGridPositionToArrayPosition(aGridPosition));
        return index < 0 ? nullptr : Grid[static_cast<std::size_t>(index)];
    }

    // The same element, not shared: null outside the grid or where there is none.
    T* ElementAtGridPosition(const HexVector3& aGridPosition) const
    {
        const int r = RoofCeilingSize;
        if (std::fabs(aGridPosition.x) > r || std::fabs(aGridPosition.y) > r || std::fabs(aGridPosition.z) > r) {
            return nullptr;
        }
        const long index = CellIndex(ConvertGridPositionToArrayPosition(aGridPosition));
        return index < 0 ? nullptr : Grid[static_cast<std::size_t>(index)].get();
    }

    // False (and logged) for a position outside the grid.
    bool IsThereElementAtGridPosition(const HexVector3& aGridPosition) const
    {
        return IsThereElementAtArrayPosition(ConvertGridPositionToArrayPosition(aGridPosition));
    }

    bool IsThereElementAtArrayPosition(const HexVector3& aArrayPosition) const
    {
        const long index = CellIndex(aArrayPosition);
        if (index < 0) {
            Orvo::Log::Error("HexagonalGrid: position outside the grid");
            return false;
        }
        return Grid[static_cast<std::size_t>(index)] != nullptr;
    }

    HexVector3 ConvertGridPositionToArrayPosition(const HexVector3& aGridVector) const
    {
        const float r = static_cast<float>(RoofCeilingSize);
        return aGridVector + HexVector3{r, r, r};
    }

    HexVector3 ConvertArrayPositionToGridPosition(const HexVector3& aArrayPosition) const
    {
        const float r = static_cast<float>(RoofCeilingSize);
        return aArrayPosition - HexVector3{r, r, r};
    }

    // Exactly six entries in the order of Directions; an entry is null where there is no element.
    std::vector<std::shared_ptr<T>> GetNeighbors(const HexVector3& aGridPosition) const
    {
        std::vector<std::shared_ptr<T>> neighbors;
        neighbors.reserve(Directions.size());
        for (const HexVector3& offset : Directions) {
            neighbors.push_back(GetElementAtGridPosition(aGridPosition + offset));
        }
        return neighbors;
    }

    // A new grid of the same size holding a deep copy of every element.
    std::unique_ptr<HexagonalGrid> Copy() const
    {
        auto copy = std::make_unique<HexagonalGrid>(Size);
        for (std::size_t i = 0; i < Grid.size(); ++i) {
            if (Grid[i]) {
                copy->Grid[i] = std::shared_ptr<T>(static_cast<const BaseData&>(*Grid[i]).template Copy<T>());
            }
        }
        return copy;
    }

    // Makes this grid what Copy() of the source makes, reusing the elements that nothing else holds.
    void AssignCopyOf(const HexagonalGrid& source)
    {
        Size = source.Size;
        RoofCeilingSize = source.RoofCeilingSize;
        Grid.resize(source.Grid.size());
        for (std::size_t i = 0; i < Grid.size(); ++i) {
            const std::shared_ptr<T>& from = source.Grid[i];
            std::shared_ptr<T>& to = Grid[i];
            if (!from) {
                to.reset();
            } else if (to && to.use_count() == 1) {
                to->AssignCopyOf(*from);
            } else {
                to = std::shared_ptr<T>(static_cast<const BaseData&>(*from).template Copy<T>());
            }
        }
    }

private:
    // The linear cell of an array position (coordinates truncated toward zero), -1 outside the array.
    long CellIndex(const HexVector3& p) const
    {
        const long ix = static_cast<long>(p.x);
        const long iy = static_cast<long>(p.y);
        const long iz = static_cast<long>(p.z);
        if (ix < 0 || iy < 0 || iz < 0 || ix >= Size || iy >= Size || iz >= Size) {
            return -1;
        }
        return (ix * Size + iy) * Size + iz;
    }
};
