/*
 * Shares one constant tree among copies; an object made without one reads as JSON null through
 * Get, so comparing, testing and writing need no case of their own.
 */
#include "base/json/raw_json.h"

#include "base/json/json.h"

namespace brackwold {

RawJson::RawJson(Json json) : _json(std::make_shared<const Json>(std::move(json))) {}

RawJson RawJson::Parse(std::string_view text) {
    return RawJson(ParseJson(text));
}

const Json& RawJson::Get() const {
    static const Json null;
    return _json ? *_json : null;
}

bool RawJson::IsNull() const {
    return Get().is_null();
}

std::string RawJson::Text() const {
    return JsonText(Get());
}

bool RawJson::operator==(const RawJson& other) const {
    return Get() == other.Get();
}

} // namespace brackwold
