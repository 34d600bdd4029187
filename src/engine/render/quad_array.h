#pragma once

#include "engine/render/draw_batch.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

namespace brackwold {

/// Quads in a row, in memory that grows and is kept. Unlike a vector it leaves the quads that it adds unset, since
/// each is written whole, and it takes a run of them in one copy: a kept text or picture is mostly such a copy, which
/// a vector would make quad by quad, as the corners' fields have defaults.
class QuadArray {
    static_assert(std::is_trivially_copyable_v<DrawQuad>);

public:
    QuadArray() = default;
    QuadArray(const QuadArray& other) { Append(other.View()); }
    QuadArray(QuadArray&& other) noexcept
        : _data(std::move(other._data)),
          _size(std::exchange(other._size, 0)),
          _capacity(std::exchange(other._capacity, 0)) {}
    QuadArray& operator=(const QuadArray& other) {
        if (this != &other) {
            Clear();
            Append(other.View());
        }
        return *this;
    }
    QuadArray& operator=(QuadArray&& other) noexcept {
        _data = std::move(other._data);
        _size = std::exchange(other._size, 0);
        _capacity = std::exchange(other._capacity, 0);
        return *this;
    }

    std::size_t Size() const { return _size; }
    std::span<const DrawQuad> View() const { return {_data.get(), _size}; }
    std::span<DrawQuad> View() { return {_data.get(), _size}; }

    /// Forgets the quads and keeps the memory.
    void Clear() { _size = 0; }

    /// Makes room for that many more quads at the end, which the caller must write whole.
    DrawQuad* Extend(std::size_t count) {
        if (_capacity - _size < count)
            Reserve(std::max(_size + count, 2 * _capacity));
        return _data.get() + std::exchange(_size, _size + count);
    }

    void Append(std::span<const DrawQuad> quads) { Copy(quads, Extend(quads.size())); }

    /// Copies quads into memory that does not overlap them. It is the whole cost of replaying kept quads, so it moves
    /// them in the processor's widest plain loads and stores.
    static void Copy(std::span<const DrawQuad> quads, DrawQuad* to);

private:
    struct Free {
        void operator()(DrawQuad* quads) const { std::free(quads); }
    };

    void Reserve(std::size_t capacity) {
        void* grown = std::realloc(_data.get(), capacity * sizeof(DrawQuad));
        if (!grown)
            throw std::bad_alloc();
        (void)_data.release();
        _data.reset(static_cast<DrawQuad*>(grown));
        _capacity = capacity;
    }

    std::unique_ptr<DrawQuad, Free> _data;
    std::size_t _size = 0;
    std::size_t _capacity = 0;
};

} // namespace brackwold
