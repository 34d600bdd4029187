#pragma once

#include "base/lifetime/disposable.h"
#include "game/devtools/i_debug_options_overlay.h"

#include <map>

namespace brackwold {

/// Keeps what the overlay lists. Groups come in this order: "__MostUsed", "_Categories", then the open categories by
/// name; within a group options go by sort priority, and those of equal priority in the order they came.
class DebugOptionsOverlay final : public IDebugOptionsOverlay {
public:
    void AddOption(CheatOptionPtr option) override;
    void RemoveOption(const CheatOptionPtr& option) override;
    void AddContainer(CheatContainer& container) override;
    void RemoveContainer(CheatContainer& container) override;
    void AddContainer(DynamicOptionContainer& container) override;
    void RemoveContainer(DynamicOptionContainer& container) override;

    std::vector<Group> Groups() const override;
    Observable<Unit> OnChanged() const override { return _changed; }
    Observable<CheatOption*> OnValueChanged() const override { return _valueChanged; }

    bool IsOpen() const override { return _isOpen; }
    void SetOpen(bool isOpen) override;

private:
    struct Source {
        const void* Key = nullptr;
        std::function<std::vector<CheatOptionPtr>()> Options;
        std::vector<Disposable> Subscriptions;
    };

    void Add(Source source, const std::vector<CheatOptionPtr>& options);
    void Remove(const void* key);
    void Follow(Source& source, const CheatOptionPtr& option);

    std::vector<Source> _sources;
    Subject<Unit> _changed;
    Subject<CheatOption*> _valueChanged;
    bool _isOpen = false;
};

} // namespace brackwold
