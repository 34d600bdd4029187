#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace brackwold {

/// A list that never changes once it is made, so that copies share it and cost no allocation.
template <typename T>
class SharedList {
public:
    SharedList() = default;
    SharedList(std::vector<T> items) : _items(std::make_shared<const std::vector<T>>(std::move(items))) {}

    const std::vector<T>& Items() const {
        static const std::vector<T> none;
        return _items ? *_items : none;
    }
    int Count() const { return static_cast<int>(size()); }
    /// Throws when there is no such position.
    const T& operator[](int index) const { return Items().at(static_cast<std::size_t>(index)); }

    std::size_t size() const { return Items().size(); }
    bool empty() const { return Items().empty(); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

private:
    std::shared_ptr<const std::vector<T>> _items;
};

} // namespace brackwold
