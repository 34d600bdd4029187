#include "engine/physics/crowd_press.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace brackwold {
namespace {

/// Circles this far apart are paired too, as pushes within the step may bring them together.
constexpr float Margin = 0.05f;
/// The share of members that fit in a cell. The rest, such as a large enemy or a wave that shoves the crowd, are few.
constexpr float TypicalShare = 0.8f;
/// Enough passes for a push at the edge of a packed crowd to reach well inside it.
constexpr int Passes = 6;
/// A deep overlap, of those that were placed in a heap or one that a wave swallowed, comes apart over a few steps
/// rather than fling anyone. A crowd that walks makes far shallower ones.
constexpr float MostPushPerPass = 0.1f;

/// Mixed well, as neighbouring cells must land in different buckets.
std::uint32_t HashOf(std::int32_t x, std::int32_t y, std::uint32_t mask) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9e3779b1u + static_cast<std::uint32_t>(y) * 0x85ebca77u;
    hash ^= hash >> 15;
    hash *= 0x2c1b3c6du;
    hash ^= hash >> 12;
    return hash & mask;
}

} // namespace

void CrowdPress::Begin(std::size_t bodyCount) {
    _bodies.assign(bodyCount + 1, {});
    _members.clear();
    _pairs.clear();
}

void CrowdPress::SetBody(std::uint32_t body, Vec2 start, Vec2 travel, float giveWay) {
    _bodies[body] = {start, start + travel, giveWay, false, {}, 0};
}

void CrowdPress::AddMember(std::uint32_t body, Vec2 center, float radius) {
    if (body >= _bodies.size() - 1)
        body = static_cast<std::uint32_t>(_bodies.size() - 1);
    _members.push_back({body, center, radius});
}

void CrowdPress::Solve() {
    FindPairs();
    _startCenters.resize(_circles.size());
    for (std::size_t i = 0; i < _circles.size(); ++i)
        _startCenters[i] = _circles[i].Center;
    for (int pass = 0; pass < Passes; ++pass)
        for (const Pair& pair : _pairs)
            Separate(pair);

    for (std::size_t i = 0; i < _circles.size(); ++i) {
        BodyState& body = _bodies[_members[_circles[i].Member].Body];
        body.Push += _circles[i].Center - _startCenters[i];
        ++body.Members;
    }
    for (BodyState& body : _bodies)
        if (body.Members > 0 && body.GiveWay > 0)
            body.End += body.Push / static_cast<float>(body.Members);
}

void CrowdPress::FindPairs() {
    // Cells fit most members, so that one only meets those in its own cell and the eight round it.
    _radii.clear();
    for (const Member& member : _members)
        _radii.push_back(member.Radius);
    float cellSize = Margin;
    if (!_radii.empty()) {
        const auto typical = _radii.begin() + static_cast<std::ptrdiff_t>(_radii.size() * TypicalShare);
        std::ranges::nth_element(_radii, typical);
        cellSize = std::max(cellSize, 2 * *typical + Margin);
    }
    const float cellsPerUnit = 1 / cellSize;
    const auto cellOf = [cellsPerUnit](float coordinate) {
        return static_cast<std::int32_t>(std::floor(coordinate * cellsPerUnit));
    };

    _unsorted.clear();
    _wide.clear();
    float largestRadiusInCells = 0;
    for (std::uint32_t index = 0; index < _members.size(); ++index) {
        const Member& member = _members[index];
        const BodyState& body = _bodies[member.Body];
        const Circle circle{body.End + member.Center, member.Radius, body.GiveWay, index, 0, 0};
        if (2 * member.Radius + Margin > cellSize) {
            _wide.push_back(circle);
        } else {
            _unsorted.push_back(circle);
            _unsorted.back().X = cellOf(circle.Center.X);
            _unsorted.back().Y = cellOf(circle.Center.Y);
            largestRadiusInCells = std::max(largestRadiusInCells, member.Radius);
        }
    }
    SortIntoCells();
    const auto inCells = static_cast<std::uint32_t>(_unsorted.size());

    // Each pair of cells is looked at once: a cell with itself and with four of its neighbours.
    for (std::uint32_t bucket = 0; bucket <= _bucketMask; ++bucket) {
        for (std::uint32_t i = _bucketStarts[bucket]; i < _bucketStarts[bucket + 1]; ++i) {
            const std::int32_t x = _circles[i].X;
            const std::int32_t y = _circles[i].Y;
            for (std::uint32_t j = i + 1; j < _bucketStarts[bucket + 1]; ++j)
                if (_circles[j].X == x && _circles[j].Y == y)
                    Consider(i, j);
            PairWithCell(i, x + 1, y);
            PairWithCell(i, x - 1, y + 1);
            PairWithCell(i, x, y + 1);
            PairWithCell(i, x + 1, y + 1);
        }
    }
    for (std::uint32_t wide = inCells; wide < _circles.size(); ++wide) {
        const Vec2 center = _circles[wide].Center;
        const float reach = _circles[wide].Radius + largestRadiusInCells + Margin;
        const std::int64_t across = cellOf(center.X + reach) - cellOf(center.X - reach) + 1;
        if (across * across > static_cast<std::int64_t>(inCells)) {
            for (std::uint32_t other = 0; other < inCells; ++other)
                Consider(wide, other);
        } else {
            for (std::int32_t y = cellOf(center.Y - reach); y <= cellOf(center.Y + reach); ++y)
                for (std::int32_t x = cellOf(center.X - reach); x <= cellOf(center.X + reach); ++x)
                    PairWithCell(wide, x, y);
        }
        for (std::uint32_t other = wide + 1; other < _circles.size(); ++other)
            Consider(wide, other);
    }
}

void CrowdPress::SortIntoCells() {
    // A counting sort by the hash of the cell keeps the members' order within each bucket, so pairs come out in the
    // same order in every replay.
    _bucketMask = std::bit_ceil(std::max<std::size_t>(_unsorted.size() * 4, 64)) - 1;
    _bucketStarts.assign(_bucketMask + 2, 0);
    for (const Circle& circle : _unsorted)
        ++_bucketStarts[HashOf(circle.X, circle.Y, _bucketMask) + 1];
    for (std::uint32_t bucket = 0; bucket <= _bucketMask; ++bucket)
        _bucketStarts[bucket + 1] += _bucketStarts[bucket];
    // Filled from the back, each bucket's end moves down to its start.
    _circles.resize(_unsorted.size());
    for (std::uint32_t bucket = 0; bucket <= _bucketMask; ++bucket)
        _bucketStarts[bucket] = _bucketStarts[bucket + 1];
    for (auto circle = _unsorted.rbegin(); circle != _unsorted.rend(); ++circle)
        _circles[--_bucketStarts[HashOf(circle->X, circle->Y, _bucketMask)]] = *circle;
    _bucketStarts.back() = static_cast<std::uint32_t>(_circles.size());
    _circles.insert(_circles.end(), _wide.begin(), _wide.end());
}

void CrowdPress::PairWithCell(std::uint32_t circle, std::int32_t x, std::int32_t y) {
    const std::uint32_t bucket = HashOf(x, y, _bucketMask);
    for (std::uint32_t j = _bucketStarts[bucket]; j < _bucketStarts[bucket + 1]; ++j)
        if (_circles[j].X == x && _circles[j].Y == y)
            Consider(circle, j);
}

void CrowdPress::Consider(std::uint32_t first, std::uint32_t second) {
    const Circle& a = _circles[first];
    const Circle& b = _circles[second];
    const float gives = a.GiveWay + b.GiveWay;
    const float reach = a.Radius + b.Radius;
    if (gives <= 0 || DistanceSquared(a.Center, b.Center) >= (reach + Margin) * (reach + Margin))
        return;
    BodyState& aBody = _bodies[_members[a.Member].Body];
    BodyState& bBody = _bodies[_members[b.Member].Body];
    if (&aBody == &bBody)
        return;
    _pairs.push_back({first, second, reach, a.GiveWay / gives, b.GiveWay / gives});
    aBody.IsPressed = true;
    bBody.IsPressed = true;
}

void CrowdPress::Separate(const Pair& pair) {
    Vec2& a = _circles[pair.First].Center;
    Vec2& b = _circles[pair.Second].Center;
    const Vec2 between = b - a;
    const float distanceSquared = between.LengthSquared();
    if (distanceSquared >= pair.Reach * pair.Reach)
        return;
    // Two on the very same spot have no way apart, and go on together until something parts them.
    if (distanceSquared < 1e-10f)
        return;
    const float distance = std::sqrt(distanceSquared);
    const Vec2 push = between * (std::min(pair.Reach - distance, MostPushPerPass) / distance);
    a -= push * pair.FirstShare;
    b += push * pair.SecondShare;
}

} // namespace brackwold
