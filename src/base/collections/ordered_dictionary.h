/*
 * Keeps the entries in a hash table for lookup and, beside it, a vector of pointers to them for
 * their order. Key lookups go through FindEntry and positions through EntryAt, while additions end
 * in Insert and single removals in RemoveAt, which keep the two containers in step. Both sit
 * behind one pointer, which is null in a new or moved-from dictionary and then reads as empty. A
 * version counter rises when entries are added, removed, sorted or replaced as a whole, and an
 * iterator refuses to step once it differs from the version it started with.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

/// The default hash of keys. Text keys can be looked up by a view, without making a string.
template <typename Key>
struct KeyHash : std::hash<Key> {};

// The table accepts a view as a lookup key only if its hash and its equality are both transparent;
// std::equal_to<> is the other half.
template <>
struct KeyHash<std::string> : std::hash<std::string_view> {
    using is_transparent = void;
};

namespace dictionary_errors {
[[noreturn]] void MissingKey(std::string_view key);
[[noreturn]] void DuplicateKey(std::string_view key);
[[noreturn]] void NoEntryAt(int index);
[[noreturn]] void CannotSetAt(int index);
[[noreturn]] void ChangedWhileWalked();
} // namespace dictionary_errors

/// A hash map that keeps its entries in the order in which they were added: `for (auto& [key, value] : map)`.
///
/// Lookups take constant time; removing and IndexOf are linear. A value keeps its address until it is removed. Adding,
/// removing or sorting during a loop makes the loop's next step throw, so walk `Keys()` when the body may do that.
template <typename Key, typename Value, typename Hash = KeyHash<Key>, typename Equal = std::equal_to<>>
class OrderedDictionary {
    template <typename Entry>
    class Iterator;

public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = Iterator<value_type>;
    using const_iterator = Iterator<const value_type>;
    using KeyView = std::conditional_t<std::is_same_v<Hash, KeyHash<std::string>>, std::string_view, const Key&>;

    OrderedDictionary() = default;
    // Delegating to the default constructor makes the object complete before AddAll runs, so if a
    // duplicate key throws, the destructor still frees the storage.
    OrderedDictionary(std::initializer_list<value_type> entries) : OrderedDictionary() { AddAll(entries); }
    // Entries are added afresh because the pointers in the other's Order lead into the other's
    // table.
    OrderedDictionary(const OrderedDictionary& other) : OrderedDictionary() { AddAll(other); }
    // Takes the storage and leaves the other empty but usable. Raising the other's version makes a
    // loop that is still walking it throw at its next step.
    OrderedDictionary(OrderedDictionary&& other) noexcept : _storage(std::exchange(other._storage, nullptr)) {
        ++other._version;
    }
    // The parameter is already a copy or a moved value, so assigning a dictionary to itself works.
    // After the swap it holds the old storage and frees it when it is destroyed.
    OrderedDictionary& operator=(OrderedDictionary other) noexcept {
        std::swap(_storage, other._storage);
        ++_version;
        return *this;
    }
    ~OrderedDictionary() { delete _storage; }

    int Count() const { return static_cast<int>(size()); }
    bool ContainsKey(KeyView key) const { return FindEntry(key) != nullptr; }
    bool ContainsValue(const Value& value) const {
        return std::any_of(begin(), end(), [&](const value_type& entry) { return entry.second == value; });
    }

    /// Null when the key is missing.
    Value* Find(KeyView key) { return FindValue(key); }
    const Value* Find(KeyView key) const { return FindValue(key); }

    /// Throws when the key is missing.
    Value& GetValue(KeyView key) { return RequireValue(key); }
    const Value& GetValue(KeyView key) const { return RequireValue(key); }

    Value GetValueOrDefault(KeyView key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }
    Value GetValueOrDefault(KeyView key) const { return GetValueOrDefault(key, Value{}); }

    /// Adds a default value when the key is missing.
    Value& operator[](KeyView key) {
        Value* value = Find(key);
        return value ? *value : Add(Key(key), Value{});
    }

    /// Throws when the key is taken.
    Value& Add(Key key, Value value) { return Insert(Count(), std::move(key), std::move(value)); }
    bool TryAdd(Key key, Value value) {
        if (ContainsKey(key))
            return false;
        Add(std::move(key), std::move(value));
        return true;
    }

    /// A key that is present keeps its position.
    Value& SetValue(Key key, Value value) {
        // Overwriting does not raise the version, so a loop over the dictionary may set values of
        // keys that are present.
        Value* present = Find(key);
        return present ? *present = std::move(value) : Add(std::move(key), std::move(value));
    }

    // An index equal to Count() appends: with three entries, 0 to 3 are accepted. A bad index or a
    // taken key throws before the order or the version changes.
    Value& Insert(int index, Key key, Value value) {
        if (index < 0 || index > Count())
            dictionary_errors::NoEntryAt(index);
        if (!_storage)
            _storage = new Storage;
        // When the key is taken, try_emplace adds nothing and gives the entry already there, whose
        // key then names the duplicate in the error.
        const auto [entry, isNew] = _storage->Table.try_emplace(std::move(key), std::move(value));
        if (!isNew)
            dictionary_errors::DuplicateKey(Describe(entry->first));
        // The table never moves its entries, even when it rehashes, so these addresses hold until
        // the entry is removed. Inserting x at 1 into a, b, c gives a, x, b, c.
        _storage->Order.insert(_storage->Order.begin() + index, &*entry);
        ++_version;
        return entry->second;
    }

    /// -1 when the key is missing.
    int IndexOf(KeyView key) const {
        const value_type* entry = FindEntry(key);
        if (!entry)
            return -1;
        const auto& order = _storage->Order;
        // Searches by address rather than by key, so no keys are compared here. The entry came
        // from the table, so it is in Order too.
        return static_cast<int>(std::find(order.begin(), order.end(), entry) - order.begin());
    }

    value_type& GetItem(int index) { return EntryAt(index); }
    const value_type& GetItem(int index) const { return EntryAt(index); }
    void SetItem(int index, Value value) {
        // Checked here although EntryAt checks as well, so that a failed set reports its own
        // message.
        if (index < 0 || index >= Count())
            dictionary_errors::CannotSetAt(index);
        EntryAt(index).second = std::move(value);
    }

    bool Remove(KeyView key) {
        const int index = IndexOf(key);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    /// The value is destroyed last, so its destructor may use the dictionary.
    void RemoveAt(int index) {
        const Key& key = EntryAt(index).first;
        // `key` refers into the entry itself. Extracting the node instead of erasing it keeps that
        // entry alive until the function returns, when neither container holds it any more.
        const auto removed = _storage->Table.extract(key);
        _storage->Order.erase(_storage->Order.begin() + index);
        ++_version;
    }

    /// The predicate takes a key and its value.
    void RemoveWhere(auto predicate) {
        // Goes backwards because a removal shifts the later entries down. Removing index 2 of four
        // moves entry 3 to 2, and that one has already been tested.
        for (int index = Count() - 1; index >= 0; --index)
            if (predicate(EntryAt(index).first, EntryAt(index).second))
                RemoveAt(index);
    }
    // Swaps in null storage, so the old entries are destroyed when the dictionary is already
    // empty, and a running loop throws at its next step.
    void Clear() { *this = OrderedDictionary(); }

    /// A copy, which later changes do not affect.
    std::vector<Key> Keys() const { return Collect<Key>(&value_type::first); }
    std::vector<Value> Values() const { return Collect<Value>(&value_type::second); }

    /// Sorts are stable.
    template <typename Less = std::less<>>
    void SortKeys(Less less = {}) {
        Sort([&](const value_type* a, const value_type* b) { return less(a->first, b->first); });
    }
    template <typename Less = std::less<>>
    void SortValues(Less less = {}) {
        Sort([&](const value_type* a, const value_type* b) { return less(a->second, b->second); });
    }

    /// Order counts.
    bool operator==(const OrderedDictionary& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

    std::size_t size() const { return _storage ? _storage->Order.size() : 0; }
    bool empty() const { return size() == 0; }
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, Count()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }

private:
    /// Held by pointer so that a header which only declares a dictionary compiles no hash table.
    struct Storage {
        // Owns the entries. Order points to each of them exactly once, so the two must always
        // change together.
        std::unordered_map<Key, Value, Hash, Equal> Table;
        std::vector<value_type*> Order;
    };

    // A position in a dictionary, not a pointer to an entry. Dereferencing goes through EntryAt,
    // so doing it at end() throws. Equality compares positions alone, so both iterators must come
    // from the same dictionary.
    template <typename Entry>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = std::remove_const_t<Entry>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(const OrderedDictionary* owner, int index) : _owner(owner), _index(index), _version(owner->_version) {}

        Entry& operator*() const { return _owner->EntryAt(_index); }
        Entry* operator->() const { return &**this; }
        Iterator& operator++() { return *this = Moved(1); }
        Iterator& operator--() { return *this = Moved(-1); }
        Iterator operator++(int) { return std::exchange(*this, Moved(1)); }
        Iterator operator--(int) { return std::exchange(*this, Moved(-1)); }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        Iterator Moved(int step) const {
            // Checked on stepping, not on reading. A body that adds or removes an entry therefore
            // throws even when it was at the last one, since the loop steps before it compares
            // with end().
            if (_version != _owner->_version)
                dictionary_errors::ChangedWhileWalked();
            return {_owner, _index + step};
        }

        const OrderedDictionary* _owner = nullptr;
        int _index = 0;
        unsigned _version = 0;
    };

    // Makes a key readable for an error message. The final branch lets key types with no known
    // text form compile as well.
    static std::string Describe([[maybe_unused]] KeyView key) {
        if constexpr (std::is_arithmetic_v<Key> || std::is_same_v<Key, std::string>)
            return fmt::to_string(key);
        else if constexpr (requires { DescribeEnum(key); })
            return std::string(DescribeEnum(key).TextOf(static_cast<int>(key)));
        else
            return "?";
    }

    // Const, yet gives a mutable entry, because constness does not reach through the storage
    // pointer. The public overloads put const back on what they return.
    value_type* FindEntry(KeyView key) const {
        if (!_storage)
            return nullptr;
        const auto found = _storage->Table.find(key);
        return found == _storage->Table.end() ? nullptr : &*found;
    }
    Value* FindValue(KeyView key) const {
        value_type* entry = FindEntry(key);
        return entry ? &entry->second : nullptr;
    }
    Value& RequireValue(KeyView key) const {
        Value* value = FindValue(key);
        if (!value)
            dictionary_errors::MissingKey(Describe(key));
        return *value;
    }
    // The range check also covers null storage, for which Count() is 0.
    value_type& EntryAt(int index) const {
        if (index < 0 || index >= Count())
            dictionary_errors::NoEntryAt(index);
        return *_storage->Order[index];
    }
    void AddAll(const auto& entries) {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }
    template <typename T>
    std::vector<T> Collect(auto member) const {
        std::vector<T> result;
        result.reserve(size());
        for (const value_type& entry : *this)
            result.push_back(entry.*member);
        return result;
    }
    // Reorders the pointers alone: the table is untouched and values keep their addresses. The
    // version rises even if the order comes out the same.
    void Sort(auto less) {
        if (_storage)
            std::stable_sort(_storage->Order.begin(), _storage->Order.end(), less);
        ++_version;
    }

    Storage* _storage = nullptr;
    unsigned _version = 0;
};

} // namespace brackwold
