#pragma once

namespace brackwold {

/// How records map to JSON. Three kinds of document cover nearly every use.
struct JsonFormat {
    /// For text written by hand. An unknown or repeated key, an undefined enumeration value and a value of the wrong
    /// kind are errors; in return, a record may be a row of its fields in order, `[1, 3]`. Otherwise unknown keys are
    /// skipped, numbers may come as text, and null empties a text or a collection and leaves a record as it is.
    bool Strict = false;

    /// Keys and the names of enumeration members are read in any letter case.
    bool IgnoreCase = false;

    /// For what another party sends: each value must be of its declared kind. No number or enumeration comes from a
    /// text, no text from a number or a truth value, an enumeration only as the number of one of its members, and a
    /// text holds no NUL character, which no database keeps in a text. Unknown keys are still skipped, as a newer
    /// client may send more.
    bool TypedValues = false;

    /// The keys of records, though not those of maps, are written as `playerLevel`.
    bool CamelCase = false;
    bool EnumsAsNames = false;
    bool OmitNulls = false;
    bool Indented = false;

    static constexpr JsonFormat Tuning() { return {.Strict = true, .EnumsAsNames = true, .Indented = true}; }
    static constexpr JsonFormat Savegame() { return {.IgnoreCase = true}; }
    static constexpr JsonFormat Wire() { return {.IgnoreCase = true, .CamelCase = true}; }
    /// The wire, as a service reads a client's requests.
    static constexpr JsonFormat Request() { return {.IgnoreCase = true, .TypedValues = true, .CamelCase = true}; }
};

} // namespace brackwold
