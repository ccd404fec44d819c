/*
 * Converts classes that list their FIELDS to JSON and back, choosing the treatment of each value
 * by its type at compile time. Read and Write call themselves for members, list items and map
 * entries until they reach a plain value. FieldNames and VisitFields stem from the same list and
 * so share one order, which lets a running pointer pair names with values. Errors travel the
 * opposite way: every level adds its step to the path as the exception passes.
 */
#pragma once

// Reads and writes classes that list their FIELDS. Header-only, since the baker writes the tables with it.

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <tsl/ordered_map.h>

#include "data/Fields.h"
#include "engine/core/Json.h"

namespace Cfg {

using Engine::Json;

/// A stored value that does not fit its field. The message leads to it: "level_info[3].rating: expected a number".
class SchemaError : public std::runtime_error {
public:
    // Used where the fault is found, with no path yet. The levels above add their steps through
    // Within.
    explicit SchemaError(const std::string& problem) : SchemaError("", problem) {}

    /// The same error, seen from the list or object that holds the value under `step`.
    SchemaError Within(const std::string& step) const {
        // From the inside out, "rating" within "[3]" becomes "[3].rating", and that within
        // "level_info" becomes "level_info[3].rating". No dot is put before a bracket or at the
        // end of the path.
        return {step + (path.empty() || path[0] == '[' ? "" : ".") + path, problem};
    }

private:
    // The problem is also kept apart from the full message, so that Within can build the message
    // anew with a longer path.
    SchemaError(const std::string& path, const std::string& problem)
        : runtime_error(path.empty() ? problem : path + ": " + problem), path(path), problem(problem) {}

    std::string path;
    std::string problem;
};

inline void Expect(bool holds, const char* kind, const Json& found) {
    if (holds) return;
    // A plain value is quoted in the message, but a list or object is named only by its type,
    // since its text could be very long.
    throw SchemaError(
        fmt::format("expected {}, found {}", kind, found.is_structured() ? found.type_name() : found.dump()));
}

template <class T>
concept HasFields = requires {
    T::FieldNames();
};

/// The names in the FIELDS of `T`, each passed through `spell`.
template <HasFields T>
std::vector<std::string> SpellFields(std::string (*spell)(std::string_view)) {
    std::vector<std::string> names;
    for (std::string_view rest = T::FieldNames(); !rest.empty();) {
        // FieldNames is the text between the macro's brackets. For "id, name" the first name is
        // "id", and the search from position 2 finds the next at 4. After the last name the search
        // finds nothing, and the minimum then removes all the rest and ends the loop. A member
        // must be listed by its bare name, as any comma splits.
        const std::string_view name = rest.substr(0, rest.find(','));
        names.push_back(spell(name));
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(", ", name.size())));
    }
    return names;
}

/// Calls `visit(name, value)` for each field of `object`.
template <HasFields T>
void ForEachField(const T& object, const auto& visit) {
    static const auto names = SpellFields<T>([](std::string_view name) { return std::string(name); });
    const std::string* name = names.data();
    // A fold over the comma runs from left to right, which keeps the pointer in step with the
    // fields. ReadObject and Write rely on this too.
    object.VisitFields([&](const auto&... fields) { (visit(*name++, fields), ...); });
}

/// Specialise with a static `Read(const Json&)` and `Write(const T&)` for a type that JsonFields does not know.
template <class T>
struct JsonForm;

/// `Format` gives `KeyOf(field name)`, and `kEveryKeyRequired`: without it a missing key, or null in place of a list,
/// map, text or object, leaves the field as it is. Unknown keys are ignored. Reading throws SchemaError.
template <class Format>
struct JsonFields {
    template <class T>
    static void Read(const Json& json, T& value) {
        if constexpr (HasFields<T>) {
            ReadObject(json, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            // Tested before the numbers because bool is an arithmetic type as well, and would
            // otherwise be read as a number.
            Expect(json.is_boolean(), "true or false", json);
            value = json.get<bool>();
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
            Expect(json.is_number(), "a number", json);
            const double number = json.get<double>();
            using Limits = std::numeric_limits<Number>;
            // The range is checked before the cast, as converting a double that does not fit an
            // integer is undefined. For an int 3000000000 is refused, while 2.7 passes and becomes
            // 2. An enum is checked only against the range of int, not against its named values.
            Expect(number >= Limits::lowest() && number <= Limits::max(), "a number that fits", json);
            value = static_cast<T>(static_cast<Number>(number));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (IsLeftOut(json)) return;
            Expect(json.is_string(), "a text", json);
            value = json.get<std::string>();
        } else {
            // JsonForm is only declared in general, so a type without a specialisation does not
            // compile.
            value = JsonForm<T>::Read(json);
        }
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        if (IsLeftOut(json)) return;
        Expect(json.is_array(), "a list", json);
        list.clear();
        list.reserve(json.size());
        for (const Json& item : json) try {
                list.push_back(Get<T>(item));
            } catch (const SchemaError& error) {
                // The failed item was not added, so the size is its index: after two good items
                // the path says "[2]". The list keeps those two.
                throw error.Within(fmt::format("[{}]", list.size()));
            }
    }

    template <class Key, class T>
    static void Read(const Json& json, tsl::ordered_map<Key, T>& map) {
        if (IsLeftOut(json)) return;
        Expect(json.is_object(), "an object", json);
        map.clear();
        // The key is parsed before ReadAt is entered, so a bad key is reported at the map's own
        // path. Keys that parse to the same number, such as "1" and "01", share one entry.
        for (const auto& [key, item] : json.items()) ReadAt(key, item, map[ParseKey<Key>(key)]);
    }

    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        // Here null is a value of its own and empties the field, even in a format that requires
        // every key.
        value.reset();
        if (!json.is_null()) Read(json, value.emplace());
    }

    template <int Size>
    static void Read(const Json& json, glm::vec<Size, float>& vector) {
        Expect(json.is_object(), "an object", json);
        for (int i = 0; i < Size; ++i) ReadMember(json, std::string(1, "xyzw"[i]), vector[i]);
    }

    template <class T>
    static T Get(const Json& json) {
        // Starts from the type's defaults, which remain in the fields that the JSON leaves out.
        T value{};
        Read(json, value);
        return value;
    }

    template <class T>
    static void ReadMember(const Json& object, const std::string& key, T& value) {
        if (const auto member = object.find(key); member != object.end())
            ReadAt(key, *member, value);
        else if (Format::kEveryKeyRequired)
            throw SchemaError("missing").Within(key);
    }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (HasFields<T>) {
            Json object = Json::object();
            const std::string* key = Keys<T>().data();
            // The members are added in the order of FIELDS.
            value.VisitFields([&](const auto&... fields) { (object.emplace(*key++, Write(fields)), ...); });
            return object;
        } else if constexpr (std::is_same_v<T, float>) {
            return ShortestDouble(value);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else {
            return JsonForm<T>::Write(value);
        }
    }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& element : list) array.push_back(Write(element));
        return array;
    }

    template <class Key, class T>
    static Json Write(const tsl::ordered_map<Key, T>& map) {
        Json object = Json::object();
        // JSON allows only texts as keys, so numbers are spelled out here and ParseKey turns them
        // back.
        for (const auto& [key, value] : map) object.emplace(fmt::to_string(key), Write(value));
        return object;
    }

    template <class T>
    static Json Write(const std::optional<T>& value) {
        // An empty optional is written as null and its key is kept, so a format that requires
        // every key can read it back.
        return value ? Write(*value) : Json();
    }

    template <int Size>
    static Json Write(const glm::vec<Size, float>& vector) {
        Json object;
        for (int i = 0; i < Size; ++i) object[std::string(1, "xyzw"[i])] = Write(vector[i]);
        return object;
    }

private:
    // Where every key is required, null is not excused and goes on to the type check, which
    // refuses it.
    static bool IsLeftOut(const Json& json) { return json.is_null() && !Format::kEveryKeyRequired; }

    template <class T>
    static const std::vector<std::string>& Keys() {
        // Spelled once for each type and format and never changed afterwards, so pointers into the
        // list stay valid.
        static const std::vector<std::string> keys = SpellFields<T>(Format::KeyOf);
        return keys;
    }

    template <class T>
    static void ReadObject(const Json& json, T& value) {
        if (IsLeftOut(json)) return;
        Expect(json.is_object(), "an object", json);
        const std::string* key = Keys<T>().data();
        value.VisitFields([&](auto&... fields) { (ReadMember(json, *key++, fields), ...); });
    }

    template <class T>
    static void ReadAt(const std::string& key, const Json& json, T& value) try {
        Read(json, value);
    } catch (const SchemaError& error) {
        // Object members and map entries both come through here, so each gets its key added to the
        // path once.
        throw error.Within(key);
    }

    template <class Key>
    static Key ParseKey(const std::string& text) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return text;
        } else if constexpr (std::is_enum_v<Key>) {
            return JsonForm<Key>::ReadKey(text);
        } else {
            Key key{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
            // The whole text has to be used up. For "12abc" the parser stops at the "a" and the
            // key is refused, as is an empty one.
            Expect(error == std::errc() && end == text.data() + text.size(), "a whole number as key", text);
            return key;
        }
    }

    /// So that 1.1f is written as 1.1 and not as 1.100000023841858.
    static double ShortestDouble(float value) {
        // The shortest text that still gives the same float is "1.1", and reading it as a double
        // gives the double nearest to 1.1. Simply widening the float would carry its rounding
        // error along.
        const std::string text = fmt::to_string(value);
        double result = value;
        std::from_chars(text.data(), text.data() + text.size(), result);
        return result;
    }
};

}  // namespace Cfg
