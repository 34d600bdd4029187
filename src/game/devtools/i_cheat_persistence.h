#pragma once

namespace brackwold {

/// Developer state that lives as long as the savegame scope and is written nowhere.
class ICheatPersistence {
public:
    virtual ~ICheatPersistence() = default;

    virtual bool IsFastPlaygroundLoadExecuted() const = 0;
    /// There is no way back.
    virtual void SetFastPlaygroundLoadExecuted() = 0;
};

class CheatPersistence final : public ICheatPersistence {
public:
    bool IsFastPlaygroundLoadExecuted() const override { return _isFastPlaygroundLoadExecuted; }
    void SetFastPlaygroundLoadExecuted() override { _isFastPlaygroundLoadExecuted = true; }

private:
    bool _isFastPlaygroundLoadExecuted = false;
};

} // namespace brackwold
