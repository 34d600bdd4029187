#pragma once

#include "engine/text/label.h"

namespace brackwold {

/// What the no-ads tile adds to its simple tile, on the same node: what the ads of a day are worth, and the trial
/// while it runs.
class NoAdsPackageDescriptionView final : public Component {
public:
    void Rewards(const std::string& text) { _descriptionText->SetText(text); }
    void IsFreeNoAdsRunning(bool running) { _freeNoAdsRunning->SetActive(running); }
    void FreeNoAdsCountdown(const std::string& text) { _freeNoAdsCountdown->SetText(text); }

private:
    Label* _descriptionText = nullptr;
    Node* _freeNoAdsRunning = nullptr;
    Label* _freeNoAdsCountdown = nullptr;

    COMPONENT(NoAdsPackageDescriptionView, _descriptionText, _freeNoAdsRunning, _freeNoAdsCountdown);
};

} // namespace brackwold
