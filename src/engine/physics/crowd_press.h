#pragma once

#include "base/math/vec2.h"

#include <cstdint>
#include <vector>

namespace brackwold {

/// Keeps the circles of a crowd apart by pressing them out of each other where their travels end, before the walls
/// have their say. Hundreds of bodies that all push towards one point make thousands of touches; as solid contacts
/// they cost far more than the few plain passes over pairs that this takes, and a crowd needs no more than that.
///
/// Each step: `Begin`, a `SetBody` for every body that has members, `AddMember` for each circle, `Solve`, and then
/// `Travel` for what each body may do. A member without a body stands where it is. A body with several members is
/// moved by the mean of their pushes.
class CrowdPress {
public:
    static constexpr std::uint32_t Fixed = UINT32_MAX;

    void Begin(std::size_t bodyCount);
    /// `giveWay` is the body's share of a push, as one over its mass; 0 for one that nothing moves.
    void SetBody(std::uint32_t body, Vec2 start, Vec2 travel, float giveWay);
    /// The centre is relative to the body's start, or in the world for a member without a body.
    void AddMember(std::uint32_t body, Vec2 center, float radius);

    void Solve();

    /// Where the body may go this step, from its start.
    Vec2 Travel(std::uint32_t body) const { return _bodies[body].End - _bodies[body].Start; }
    Vec2 End(std::uint32_t body) const { return _bodies[body].End; }
    /// It touched another member, which may have changed its travel.
    bool WasPressed(std::uint32_t body) const { return _bodies[body].IsPressed; }

private:
    struct BodyState {
        Vec2 Start;
        Vec2 End;
        float GiveWay = 0;
        bool IsPressed = false;
        Vec2 Push;
        int Members = 0;
    };
    struct Member {
        std::uint32_t Body;
        Vec2 Center;
        float Radius;
    };
    /// A member as the passes see it. They lie in the order of their grid cells, so that neighbours are near in
    /// memory too.
    struct Circle {
        Vec2 Center;
        float Radius;
        float GiveWay;
        std::uint32_t Member;
        std::int32_t X;
        std::int32_t Y;
    };
    struct Pair {
        std::uint32_t First;
        std::uint32_t Second;
        float Reach;
        float FirstShare;
        float SecondShare;
    };

    void FindPairs();
    void SortIntoCells();
    void PairWithCell(std::uint32_t circle, std::int32_t x, std::int32_t y);
    void Consider(std::uint32_t first, std::uint32_t second);
    void Separate(const Pair& pair);

    /// The last one stands for every member without a body.
    std::vector<BodyState> _bodies;
    std::vector<Member> _members;
    std::vector<float> _radii;
    /// Those that fit in a cell lie in the cell of their centre, grouped by a hash of the cell.
    std::vector<Circle> _unsorted;
    /// Those wider than a cell, which are few, look through every cell that they reach.
    std::vector<Circle> _wide;
    /// The first sorted by their cells' buckets, and then the wide.
    std::vector<Circle> _circles;
    std::vector<Vec2> _startCenters;
    std::vector<std::uint32_t> _bucketStarts;
    std::uint32_t _bucketMask = 0;
    std::vector<Pair> _pairs;
};

} // namespace brackwold
