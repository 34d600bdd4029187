#pragma once

#include "base/json/json_fwd.h"
#include "base/records/json_format.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace brackwold {

class JsonReader;

/// Reads and writes the values of one C++ type through untyped pointers. All the logic lies in non-template
/// subclasses, so the code that asks for a record compiles only a few accessors. TypeOf gives the one for a type.
class ValueType {
public:
    virtual void Read(void* value, const Json& json, JsonReader& reader) const = 0;
    virtual Json Write(const void* value, JsonFormat format) const = 0;
    /// Appends the text that JsonText gives for Write, unindented. The default goes through the tree; the common types
    /// write their text directly, which takes a fraction of the time and of the allocations.
    virtual void WriteText(const void* value, JsonFormat format, std::string& text) const;
    /// Whether Write gives null, for the records' fields that are left out then.
    virtual bool IsNull(const void* value, JsonFormat format) const;

    /// Sets the value from plain text such as an XML attribute. Throws when the text does not fit.
    virtual void Parse(void* value, std::string_view text) const = 0;

    /// True when the plain text of one value has commas in it, so that a list of them is split by spaces alone.
    virtual bool IsCompound() const { return false; }

protected:
    ~ValueType() = default;
};

/// Types refer to each other through functions, which lets a record contain itself.
using TypeGetter = const ValueType& (*)();

/// A callback that is only borrowed for the length of a call. Unlike std::function it compiles in no time.
template <typename... Args>
class Callback {
public:
    template <typename Function>
    Callback(const Function& function)
        : _function(&function),
          _call([](const void* stored, Args... args) { (*static_cast<const Function*>(stored))(args...); }) {}

    void operator()(Args... args) const { _call(_function, args...); }

private:
    const void* _function;
    void (*_call)(const void*, Args...);
};

} // namespace brackwold
