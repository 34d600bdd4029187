#pragma once

#include "base/tasks/task.h"

#include <stdexcept>

namespace brackwold {

struct ConsentFormError : std::runtime_error {
    ConsentFormError(int code, const std::string& message) : runtime_error(message), Code(code) {}

    int Code;
};

/// Knows whether the ads of this device need the player's consent, and asks for it. Tasks fail with ConsentFormError.
class IAdConsentPlatform {
public:
    virtual ~IAdConsentPlatform() = default;

    virtual Task<> UpdateConsentInformation() = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual bool IsConsentRequired() const = 0;
    virtual Task<> LoadForm() = 0;
    /// Ends when the player dismisses the form.
    virtual Task<> ShowForm() = 0;
};

/// The desktop's ads are cards of the game's own. They learn nothing about the player, so there is nothing to ask.
class LocalAdConsentPlatform final : public IAdConsentPlatform {
public:
    Task<> UpdateConsentInformation() override { return CompletedTask(); }
    bool IsConsentFormAvailable() const override { return false; }
    bool IsConsentRequired() const override { return false; }
    Task<> LoadForm() override { return CompletedTask(); }
    Task<> ShowForm() override { return CompletedTask(); }
};

} // namespace brackwold
