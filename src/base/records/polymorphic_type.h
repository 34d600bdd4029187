#pragma once

#include "base/records/value_type.h"

#include <typeinfo>

namespace brackwold {

/// An owning pointer to a base class, whose JSON names the subclass under a type key. See RECORD_SUBTYPE.
class PolymorphicType : public ValueType {
public:
    struct Subtype {
        const std::type_info& Base;
        const std::type_info& Derived;
        std::string_view Name;
        TypeGetter Type;

        /// Gives the address of the new object's base class.
        void* (*Create)();
    };

    static bool Register(const Subtype& subtype);

    void Read(void* value, const Json& json, JsonReader& reader) const override;
    Json Write(const void* value, JsonFormat format) const override;
    void Parse(void* value, std::string_view text) const override;

protected:
    struct Object {
        const void* Address;
        const std::type_info* Type;
    };

    PolymorphicType(const std::type_info& base, std::string_view typeKey) : _base(base), _typeKey(typeKey) {}
    ~PolymorphicType() = default;

    /// Takes over what Subtype::Create made, or null, and gives the address of the whole object.
    virtual void* Adopt(void* value, void* created) const = 0;
    virtual Object Get(const void* value) const = 0;

private:
    const Subtype& FindSubtype(std::string_view name) const;

    const std::type_info& _base;
    std::string_view _typeKey;
};

} // namespace brackwold
