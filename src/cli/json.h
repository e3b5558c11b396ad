// A small JSON reader for the converter's drawings: values with their kind, numbers as doubles,
// objects keeping their keys in order, and errors with the byte offset where they were found.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnasc {

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string string;
    std::vector<JsonValue> array;
    // An object's keys in the order written, and their values; a key written twice keeps its
    // last value.
    std::vector<std::string> keys;
    std::vector<JsonValue> values;

    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }
    // The value of key in an object, or nothing.
    const JsonValue* find(std::string_view key) const;
};

struct JsonError {
    std::size_t offset = 0; // the byte where the text stopped making sense
    std::string message;
};

// Parses one JSON document (RFC 8259), nested at most 64 deep; whitespace may surround it.
std::optional<JsonValue> parseJson(std::string_view text, JsonError& error);

} // namespace quarnasc
