#include "framework/core/geometry/PoissonDiskSampler.h"

#include <numbers>
#include <optional>
#include <stdexcept>

#include "framework/core/collections/DenseArray.h"
#include "framework/core/math/MathUtil.h"
#include "framework/core/vectors/Vector2Extension.h"

namespace Tavrin::PoissonDiskSampler {

using Engine::Vec2;
using Engine::Vec2i;

namespace {

constexpr double MOST_CELLS = 1 << 28;
/// A point that is too near lies at most this many cells away.
constexpr int CELL_REACH = 2;

/// One run. The grid's cells are small enough to hold one point each, so a candidate is tested against few points.
class Scattering {
public:
    Scattering(Vec2 topLeft, Vec2 bottomRight, float rejectionDistance, float minimumDistance)
        : topLeft(topLeft),
          bottomRight(bottomRight),
          center(topLeft + (bottomRight - topLeft) / 2.f),
          rejectionDistance(rejectionDistance),
          minimumDistance(minimumDistance),
          cellSize(minimumDistance / std::numbers::sqrt2_v<float>) {
        const Vec2 cells = Denormalize(bottomRight, topLeft, cellSize) + 1.f;
        if (!(minimumDistance > 0 && Inside(topLeft) && double(cells.x) * cells.y <= MOST_CELLS))
            throw std::invalid_argument("The area cannot be sampled at that distance");
        grid = {int(cells.x), int(cells.y)};
    }

    std::vector<Vec2> Run(int pointsPerIteration) {
        AddFirstPoint();
        while (!activePoints.empty()) {
            const int index = MathUtil::Random(int(activePoints.size()));
            bool found = false;
            for (int i = 0; i < pointsPerIteration; ++i) found |= AddNextPoint(activePoints[index]);
            if (!found) activePoints.erase(activePoints.begin() + index);
        }
        return std::move(points);
    }

private:
    void AddFirstPoint() {
        // Drawing from the disc's own square finds a point soon, however small the disc is.
        const Vec2 least = rejectionDistance > 0 ? glm::max(topLeft, center - rejectionDistance) : topLeft;
        const Vec2 most = rejectionDistance > 0 ? glm::min(bottomRight, center + rejectionDistance) : bottomRight;
        Vec2 point;
        do {
            point.x = MathUtil::Uniform(least.x, most.x);
            point.y = MathUtil::Uniform(least.y, most.y);
        } while (!Inside(point) || !WithinDisc(point));
        Accept(point);
    }

    bool AddNextPoint(Vec2 around) {
        const Vec2 point = GenerateRandomAround(around, minimumDistance);
        if (!Inside(point) || !WithinDisc(point)) return false;

        const Vec2i first = glm::max(Cell(point) - CELL_REACH, 0);
        const Vec2i last = glm::min(Cell(point) + CELL_REACH, Vec2i(grid.cols(), grid.rows()) - 1);
        for (int x = first.x; x <= last.x; ++x)
            for (int y = first.y; y <= last.y; ++y)
                if (grid(y, x) && glm::distance(*grid(y, x), point) < minimumDistance) return false;
        Accept(point);
        return true;
    }

    void Accept(Vec2 point) {
        grid(Cell(point).y, Cell(point).x) = point;
        activePoints.push_back(point);
        points.push_back(point);
    }

    Vec2i Cell(Vec2 point) const { return Vec2i(Denormalize(point, topLeft, cellSize)); }

    bool Inside(Vec2 point) const {
        return glm::all(glm::lessThanEqual(topLeft, point)) && glm::all(glm::lessThanEqual(point, bottomRight));
    }

    bool WithinDisc(Vec2 point) const {
        return !(rejectionDistance > 0) ||
               Vector2Extension::DistanceSquared(center, point) <= rejectionDistance * rejectionDistance;
    }

    const Vec2 topLeft, bottomRight, center;
    const float rejectionDistance, minimumDistance, cellSize;
    DenseArray<std::optional<Vec2>> grid;
    /// The points around which there may still be room.
    std::vector<Vec2> activePoints;
    std::vector<Vec2> points;
};

} // namespace

std::vector<Vec2> SampleRectangle(Vec2 topLeft, Vec2 bottomRight, float minimumDistance, int pointsPerIteration) {
    return Sample(topLeft, bottomRight, 0, minimumDistance, pointsPerIteration);
}

std::vector<Vec2> SampleCircle(Vec2 center, float radius, float minimumDistance, int pointsPerIteration) {
    return Sample(center - radius, center + radius, radius, minimumDistance, pointsPerIteration);
}

std::vector<Vec2> Sample(Vec2 topLeft, Vec2 bottomRight, float rejectionDistance, float minimumDistance,
                         int pointsPerIteration) {
    return Scattering(topLeft, bottomRight, rejectionDistance, minimumDistance).Run(pointsPerIteration);
}

Vec2 GenerateRandomAround(Vec2 center, float minimumDistance) {
    const float radius = minimumDistance + minimumDistance * MathUtil::Random();
    const float angle = MathUtil::Random() * 2 * Engine::PI;
    return center + radius * Vec2(std::sin(angle), std::cos(angle));
}

Vec2 Denormalize(Vec2 point, Vec2 origin, float cellSize) {
    return glm::trunc((point - origin) / cellSize);
}

} // namespace Tavrin::PoissonDiskSampler
