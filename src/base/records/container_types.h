#pragma once

#include "base/records/value_type.h"

namespace brackwold {

/// A type that is stored in terms of another one.
class WrapperType : public ValueType {
protected:
    explicit WrapperType(TypeGetter inner) : _inner(inner) {}
    ~WrapperType() = default;

    const ValueType& Inner() const { return _inner(); }

private:
    TypeGetter _inner;
};

/// An optional or an owning pointer. Nothing is null in JSON and empty in plain text.
class NullableType : public WrapperType {
public:
    void Read(void* value, const Json& json, JsonReader& reader) const override;
    Json Write(const void* value, JsonFormat format) const override;
    void WriteText(const void* value, JsonFormat format, std::string& text) const override;
    bool IsNull(const void* value, JsonFormat format) const override;
    void Parse(void* value, std::string_view text) const override;
    bool IsCompound() const override { return Inner().IsCompound(); }

protected:
    using WrapperType::WrapperType;
    ~NullableType() = default;

    virtual const void* Get(const void* value) const = 0;
    virtual void* GetOrCreate(void* value) const = 0;
    virtual void Reset(void* value) const = 0;
};

/// A type with `ToStored` and `FromStored`.
class ConvertedType : public WrapperType {
public:
    void Read(void* value, const Json& json, JsonReader& reader) const override;
    Json Write(const void* value, JsonFormat format) const override;
    void WriteText(const void* value, JsonFormat format, std::string& text) const override;
    bool IsNull(const void* value, JsonFormat format) const override;
    void Parse(void* value, std::string_view text) const override;
    bool IsCompound() const override { return Inner().IsCompound(); }

protected:
    using WrapperType::WrapperType;
    ~ConvertedType() = default;

    virtual void Load(void* value, Callback<void*> fillStored) const = 0;
    virtual void Store(const void* value, Callback<const void*> useStored) const = 0;
};

/// A vector, an array or a set. Reading replaces all that it held.
class ListType : public WrapperType {
public:
    void Read(void* value, const Json& json, JsonReader& reader) const override;
    Json Write(const void* value, JsonFormat format) const override;
    void WriteText(const void* value, JsonFormat format, std::string& text) const override;
    bool IsNull(const void*, JsonFormat) const override { return false; }
    void Parse(void* value, std::string_view text) const override;
    bool IsCompound() const override { return true; }

protected:
    using WrapperType::WrapperType;
    ~ListType() = default;

    virtual void Fill(void* value, std::size_t count, Callback<std::size_t, void*> fillElement) const = 0;
    virtual void ForEach(const void* value, Callback<const void*> useElement) const = 0;

    static void RequireLength(std::size_t expected, std::size_t found);
};

/// A map whose keys are texts, integers or enumerations; in plain text, "a=1 b=2". Reading replaces all that it held.
class MapType : public WrapperType {
public:
    void Read(void* value, const Json& json, JsonReader& reader) const override;
    Json Write(const void* value, JsonFormat format) const override;
    void WriteText(const void* value, JsonFormat format, std::string& text) const override;
    bool IsNull(const void*, JsonFormat) const override { return false; }
    void Parse(void* value, std::string_view text) const override;

protected:
    MapType(TypeGetter key, TypeGetter mapped) : WrapperType(mapped), _key(key) {}
    ~MapType() = default;

    virtual void Clear(void* value) const = 0;

    /// Gives the new entry's value.
    virtual void* Add(void* value, Callback<void*> fillKey) const = 0;
    virtual void ForEach(const void* value, Callback<const void*, const void*> useEntry) const = 0;

private:
    void ReadKey(void* key, const std::string& text, JsonReader& reader) const;

    TypeGetter _key;
};

} // namespace brackwold
