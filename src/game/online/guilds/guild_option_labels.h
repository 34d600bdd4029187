#pragma once

#include <string>
#include <vector>

namespace brackwold {

/// The texts of a selector's options, one for each value of its list in order.
template <typename T, typename Label>
std::vector<std::string> OptionLabels(const std::vector<T>& values, Label label) {
    std::vector<std::string> labels;
    labels.reserve(values.size());
    for (const T& value : values)
        labels.push_back(label(value));
    return labels;
}

} // namespace brackwold
