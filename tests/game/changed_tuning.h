#pragma once

namespace brackwold {

/// Lets a test change tuning, and puts it back afterwards: all the games of a test program share one copy.
template <typename T>
class ChangedTuning {
public:
    explicit ChangedTuning(const T& tuning) : _tuning(const_cast<T&>(tuning)), _original(tuning) {}
    ChangedTuning(const ChangedTuning&) = delete;
    ChangedTuning& operator=(const ChangedTuning&) = delete;
    ~ChangedTuning() { _tuning = _original; }

    T* operator->() const { return &_tuning; }

private:
    T& _tuning;
    T _original;
};

} // namespace brackwold
