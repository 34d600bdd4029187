#include "engine/physics/crowd_press.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace brackwold {
namespace {

/// The share of members that fit in a cell. The rest, such as a large enemy or a wave that shoves the crowd, are few.
constexpr float TypicalShare = 0.8f;
/// Circles this far apart are paired too, as pushes within the step may bring them together.
constexpr float Margin = 0.05f;
/// Enough passes for a push at the edge of a packed crowd to reach well inside it.
constexpr int Passes = 6;
/// A deep overlap, of one that was just placed or one that a wave swallowed, comes apart over a few steps.
constexpr float MostPushPerPass = 0.2f;

/// Two that stand on the very same spot still go different ways, and the same ways in every replay.
Vec2 ApartDirection(std::uint32_t first, std::uint32_t second) {
    return Vec2::FromAngle(static_cast<float>((first * 97u + second * 61u) % 360u));
}

} // namespace

void CrowdPress::Begin(std::size_t bodyCount) {
    _bodies.assign(bodyCount + 1, {});
    _members.clear();
    _wide.clear();
    _pairs.clear();
}

void CrowdPress::SetBody(std::uint32_t body, Vec2 start, Vec2 travel, float giveWay) {
    _bodies[body] = {start, start + travel, giveWay, false};
}

void CrowdPress::AddMember(std::uint32_t body, Vec2 center, float radius) {
    if (body >= _bodies.size() - 1)
        body = static_cast<std::uint32_t>(_bodies.size() - 1);
    _members.push_back({body, center, radius});
}

void CrowdPress::Solve() {
    FindPairs();
    for (int pass = 0; pass < Passes; ++pass)
        for (const Pair& pair : _pairs)
            Separate(pair);
}

void CrowdPress::FindPairs() {
    // Cells fit most members, so that one only meets those in its own cell and the eight round it. The few that are
    // wider look through all the cells that they reach.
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

    _entries.clear();
    float largestRadiusInCells = 0;
    for (std::uint32_t index = 0; index < _members.size(); ++index) {
        const Member& member = _members[index];
        if (2 * member.Radius + Margin > cellSize) {
            _wide.push_back(index);
        } else {
            const Vec2 center = CenterOf(member);
            _entries.push_back({index, cellOf(center.X), cellOf(center.Y)});
            largestRadiusInCells = std::max(largestRadiusInCells, member.Radius);
        }
    }
    SortIntoCells();

    // Each pair of cells is looked at once: a cell with itself and with four of its neighbours.
    for (std::uint32_t bucket = 0; bucket <= _bucketMask; ++bucket) {
        for (std::uint32_t i = _bucketStarts[bucket]; i < _bucketStarts[bucket + 1]; ++i) {
            const Entry& entry = _sorted[i];
            for (std::uint32_t j = i + 1; j < _bucketStarts[bucket + 1]; ++j)
                if (_sorted[j].X == entry.X && _sorted[j].Y == entry.Y)
                    Consider(entry.Member, _sorted[j].Member);
            PairWithCell(entry.Member, entry.X + 1, entry.Y);
            PairWithCell(entry.Member, entry.X - 1, entry.Y + 1);
            PairWithCell(entry.Member, entry.X, entry.Y + 1);
            PairWithCell(entry.Member, entry.X + 1, entry.Y + 1);
        }
    }
    for (std::size_t i = 0; i < _wide.size(); ++i) {
        const Member& wide = _members[_wide[i]];
        const Vec2 center = CenterOf(wide);
        const float reach = wide.Radius + largestRadiusInCells + Margin;
        const std::int64_t across = cellOf(center.X + reach) - cellOf(center.X - reach) + 1;
        if (across * across > static_cast<std::int64_t>(_sorted.size())) {
            for (const Entry& entry : _sorted)
                Consider(_wide[i], entry.Member);
        } else {
            for (std::int32_t y = cellOf(center.Y - reach); y <= cellOf(center.Y + reach); ++y)
                for (std::int32_t x = cellOf(center.X - reach); x <= cellOf(center.X + reach); ++x)
                    PairWithCell(_wide[i], x, y);
        }
        for (std::size_t j = i + 1; j < _wide.size(); ++j)
            Consider(_wide[i], _wide[j]);
    }
}

void CrowdPress::SortIntoCells() {
    // A counting sort by the hash of the cell keeps the members' order within each bucket, so pairs come out in the
    // same order in every replay.
    const auto hash = [this](std::int32_t x, std::int32_t y) {
        return ((static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u)) &
               _bucketMask;
    };
    _bucketMask = std::bit_ceil(std::max<std::size_t>(_entries.size() * 2, 64)) - 1;
    _bucketStarts.assign(_bucketMask + 2, 0);
    for (const Entry& entry : _entries)
        ++_bucketStarts[hash(entry.X, entry.Y) + 1];
    for (std::uint32_t bucket = 0; bucket <= _bucketMask; ++bucket)
        _bucketStarts[bucket + 1] += _bucketStarts[bucket];
    // Filled from the back, each bucket's end moves down to its start.
    _sorted.resize(_entries.size());
    for (std::uint32_t bucket = 0; bucket <= _bucketMask; ++bucket)
        _bucketStarts[bucket] = _bucketStarts[bucket + 1];
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry)
        _sorted[--_bucketStarts[hash(entry->X, entry->Y)]] = *entry;
    _bucketStarts.back() = static_cast<std::uint32_t>(_sorted.size());
}

void CrowdPress::PairWithCell(std::uint32_t member, std::int32_t x, std::int32_t y) {
    const std::uint32_t bucket =
        ((static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u)) & _bucketMask;
    for (std::uint32_t j = _bucketStarts[bucket]; j < _bucketStarts[bucket + 1]; ++j)
        if (const Entry& other = _sorted[j]; other.X == x && other.Y == y)
            Consider(member, other.Member);
}

void CrowdPress::Consider(std::uint32_t first, std::uint32_t second) {
    const Member& a = _members[first];
    const Member& b = _members[second];
    const float aGives = _bodies[a.Body].GiveWay;
    const float bGives = _bodies[b.Body].GiveWay;
    if (a.Body == b.Body || aGives + bGives <= 0)
        return;
    const float reach = a.Radius + b.Radius;
    const Vec2 between = CenterOf(b) - CenterOf(a);
    if (between.LengthSquared() >= (reach + Margin) * (reach + Margin))
        return;
    _pairs.push_back(
        {a.Body, b.Body, b.Center - a.Center, reach, aGives / (aGives + bGives), bGives / (aGives + bGives)});
    _bodies[a.Body].IsPressed = true;
    _bodies[b.Body].IsPressed = true;
}

void CrowdPress::Separate(const Pair& pair) {
    BodyState& a = _bodies[pair.First];
    BodyState& b = _bodies[pair.Second];
    const Vec2 between = b.End - a.End + pair.Offset;
    const float distanceSquared = between.LengthSquared();
    if (distanceSquared >= pair.Reach * pair.Reach)
        return;
    const float distance = std::sqrt(distanceSquared);
    const Vec2 direction = distance > 1e-5f ? between / distance : ApartDirection(pair.First, pair.Second);
    const Vec2 push = direction * std::min(pair.Reach - distance, MostPushPerPass);
    a.End -= push * pair.FirstShare;
    b.End += push * pair.SecondShare;
}

} // namespace brackwold
