#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brackwold {

/// Takes the record of a purchase, kept by its store id, out of a list of them.
template <class Record>
std::optional<Record> TakeKeptPurchase(std::vector<Record>& kept, const std::string& storeId) {
    const auto found = std::ranges::find(kept, storeId, &Record::StoreId);
    if (found == kept.end())
        return std::nullopt;
    Record taken = std::move(*found);
    kept.erase(found);
    return taken;
}

/// Keeps the record of a purchase in a list of them, in place of any earlier one of its store id.
template <class Record>
void KeepPurchase(std::vector<Record>& kept, Record record) {
    std::erase_if(kept, [&record](const Record& each) { return each.StoreId == record.StoreId; });
    kept.push_back(std::move(record));
}

} // namespace brackwold
