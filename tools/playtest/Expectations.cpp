/*
 * Lets a script check the answers of its commands. A check picks a value out of the last answer by
 * its pointer, reads an operator and a wanted value from the rest of the line, and throws a
 * CommandError when the two do not agree. Values can be kept in the player under a name, to be
 * compared with later ones or to measure a change. Waiting repeats a command until its own answer
 * meets the condition, and an expected failure is turned into a success.
 */
#include <fmt/format.h>

#include "tools/playtest/Player.h"

namespace Playtest {
namespace {

std::string Brief(const Json& value) {
    constexpr std::size_t kLongest = 400;
    // Invalid UTF-8 is replaced, as dumping it would otherwise throw and hide the message that
    // this text is for.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, kLongest);
}

/// A JSON pointer into the answer; with "/#" at its end, the length of what it points at.
Json ValueAt(const Json& answer, const std::string& pointer) {
    // "/controls/#" gives the size of what "/controls" points at, and "/#" alone the size of the
    // whole answer.
    if (pointer.ends_with("/#")) return ValueAt(answer, pointer.substr(0, pointer.size() - 2)).size();
    if (!answer.contains(Json::json_pointer(pointer))) throw CommandError("the answer has no " + pointer);
    return answer.at(Json::json_pointer(pointer));
}

const Json& Remembered(const Player& player, const std::string& name) {
    const auto found = player.remembered.find(name);
    if (found == player.remembered.end()) throw CommandError("nothing is remembered as '" + name + "'");
    return found->second;
}

/// "$name" is a remembered value, and what is not JSON is plain text.
Json ReadValue(const Player& player, const std::string& text) {
    if (text.starts_with('$') && player.remembered.contains(text.substr(1))) return Remembered(player, text.substr(1));
    // Parsing without exceptions: 12 becomes a number and true a boolean, while words such as Buy
    // now are discarded by the parser and kept as text.
    const Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json(text) : value;
}

/// An object is like another when it has at least that one's members.
bool IsLike(const Json& value, const Json& pattern) {
    // {"a": 1, "b": 2} is like {"a": 1}, but not the other way round. Members are compared by the
    // same rule at every depth; arrays must be equal as a whole.
    if (!value.is_object() || !pattern.is_object()) return value == pattern;
    for (const auto& [key, member] : pattern.items())
        if (!value.contains(key) || !IsLike(value[key], member)) return false;
    return true;
}

// What containing means depends on the whole: a piece of a string, the name of a member of an
// object, or an element that is like the part. A number is looked for in a string by its digits,
// so "12 coins" contains 12.
bool Contains(const Json& whole, const Json& part) {
    if (whole.is_string()) {
        const std::string text = part.is_string() ? part.get<std::string>() : part.dump();
        return whole.get<std::string>().find(text) != std::string::npos;
    }
    if (!whole.is_structured()) throw CommandError(Brief(whole) + " cannot contain anything");
    if (whole.is_object() && part.is_string()) return whole.contains(part.get<std::string>());
    return std::any_of(whole.begin(), whole.end(), [&](const Json& each) { return IsLike(each, part); });
}

/// "OPERATOR VALUE"
class Condition {
public:
    Condition(const Player& player, Arguments& arguments)
        : relation(arguments.Word()), wanted(ReadValue(player, arguments.Rest())) {}

    bool Holds(const Json& value) const {
        if (relation == "=" || relation == "!=") return Equals(value) == (relation == "=");
        if (relation == "contains" || relation == "lacks") return Contains(value, wanted) == (relation == "contains");
        // Only numbers have an order. Equality and containing are settled above, so they work with
        // every kind of value.
        if (!value.is_number() || !wanted.is_number()) throw CommandError(Brief(value) + " cannot be " + Text());
        if (relation == "<") return value < wanted;
        if (relation == "<=") return value <= wanted;
        if (relation == ">") return value > wanted;
        if (relation == ">=") return value >= wanted;
        throw CommandError("there is no operator '" + relation + "'");
    }

    void Require(const Json& value, const std::string& what) const {
        if (!Holds(value)) throw CommandError(fmt::format("expected {} {}, but it is {}", what, Text(), Brief(value)));
    }

private:
    /// A label that reads 12 equals the number.
    bool Equals(const Json& value) const { return value == wanted || (wanted.is_number() && value == wanted.dump()); }
    std::string Text() const { return relation + " " + Brief(wanted); }

    // Has to stay declared before the wanted value: members are initialised in this order, and the
    // operator must be taken off the line before the rest is read.
    std::string relation;
    Json wanted;
};

Json Expect(Player& player, Arguments& arguments) {
    const std::string pointer = arguments.Word();
    Condition(player, arguments).Require(ValueAt(player.lastAnswer, pointer), pointer);
    return {};
}

Json Remember(Player& player, Arguments& arguments) {
    const std::string name = arguments.Word();
    // The right side is evaluated first, so a pointer that leads nowhere throws before the name is
    // stored.
    player.remembered[name] = ValueAt(player.lastAnswer, arguments.Word());
    return {};
}

Json ExpectChange(Player& player, Arguments& arguments) {
    const auto before = Remembered(player, arguments.Word()).get<double>();
    const std::string pointer = arguments.Word();
    const auto now = ValueAt(player.lastAnswer, pointer).get<double>();
    // Compares the difference and not the value: 100 remembered and 130 now is a change of 30, and
    // a loss is negative.
    Condition(player, arguments).Require(now - before, "the change of " + pointer);
    return {};
}

Json Until(Player& player, Arguments& arguments) {
    constexpr double kInterval = 0.25;
    const double patience = arguments.Seconds();
    // A single word, so a command with arguments needs quotes, as in: until 5 "ui all" /controls/#
    // > 3
    const std::string command = arguments.Word();
    const std::string pointer = arguments.Word();
    const Condition condition(player, arguments);
    for (double waited = 0;; waited += kInterval) {
        const Json answer = player.Do(command);
        // The last try reports through Require(), which throws with the value that was found. With
        // a patience of 1 there are five tries, at 0, 0.25, 0.5, 0.75 and 1; only the waits
        // between them are counted.
        if (waited >= patience) condition.Require(ValueAt(answer, pointer), pointer);
        // A missing member means not yet, and no error. A length skips this look, as contains()
        // would take "#" for the name of a member.
        const bool isThere = pointer.ends_with("/#") || answer.contains(Json::json_pointer(pointer));
        if (isThere && condition.Holds(ValueAt(answer, pointer))) return answer;
        player.Wait(kInterval);
    }
}

Json Fails(Player& player, Arguments& arguments) {
    const std::string line = arguments.Rest();
    // Run() reports a failure in its answer, in "ok" and "error", so it can be examined here and
    // the script goes on.
    const Json answer = player.Run(line);
    if (answer["ok"]) throw CommandError("'" + line + "' did not fail");
    return {{"reason", answer["error"]}};
}

}  // namespace

Subject Expectations() {
    return {{
        {"expect", "POINTER OPERATOR VALUE...", Expect},
        {"remember", "NAME POINTER", Remember},
        {"expect-change", "NAME POINTER OPERATOR AMOUNT", ExpectChange},
        {"until", "SECONDS COMMAND POINTER OPERATOR VALUE...", Until},
        {"fails", "COMMAND...", Fails},
    }};
}

}  // namespace Playtest
