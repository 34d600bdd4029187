#pragma once

namespace brackwold {

struct TransactionData;

/// Plays the merge of a fuse or of a jewel merge that has been made: what was used flies together, the result pops
/// out, and lines say what improved. It returns at once.
class IMergeAnimationPanelPresenter {
public:
    virtual ~IMergeAnimationPanelPresenter() = default;

    /// Throws for a transaction that made neither equipment nor a jewel, and shows nothing then.
    virtual void ShowMergeAnimation(const TransactionData& transaction) = 0;
};

} // namespace brackwold
