#pragma once

#include "base/json/json_fwd.h"

#include <memory>
#include <string>
#include <string_view>

namespace brackwold {

/// A piece of JSON that a record carries without giving it a shape. It never changes, so copies are cheap.
class RawJson {
public:
    RawJson() = default;
    explicit RawJson(Json json);

    /// Throws DataError.
    static RawJson Parse(std::string_view text);

    const Json& Get() const;
    bool IsNull() const;
    std::string Text() const;
    bool operator==(const RawJson& other) const;

private:
    std::shared_ptr<const Json> _json;
};

} // namespace brackwold
