/*
 * Builds and takes apart the JSON tree behind the header's Write and Read templates, one node at a
 * time. Writing starts from an empty document, fills nodes in place through the references handed
 * out here, and ends in Print. Reading starts from ParseDocument and follows pointers into the
 * tree, so the document must outlive them. A value of the wrong type or range ends in a JsonError
 * from Expect, to which ThrowInMember adds the member's name at each level on the way out.
 */
#include "base/json/json.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/text/format.h"
#include "base/time/date_time.h"

namespace base::json {
namespace {

// A number is shown by its value, so that 300 read into an 8-bit member gives "expected an integer
// that fits, found 300"; anything else is shown by its type alone.
void Expect(bool holds, std::string_view what, const Node& node) {
    if (!holds)
        throw JsonError(Format("expected {0}, found {1}", what, node.is_number() ? node.dump() : node.type_name()));
}

template <class T>
T ReadInteger(const Node& node, T min, T max) {
    // These compare by mathematical value; with a plain <=, -1 against an unsigned bound would
    // turn into a huge number.
    const auto fits = [=](auto value) { return std::cmp_less_equal(min, value) && std::cmp_less_equal(value, max); };
    Expect(node.is_number_integer(), "an integer", node);
    // Fetched in the type that the library stored it in: 18446744073709551615 fetched as signed
    // would wrap to -1 and seem to fit.
    Expect(node.is_number_unsigned() ? fits(node.get<std::uint64_t>()) : fits(node.get<std::int64_t>()),
           "an integer that fits", node);
    return node.get<T>();
}

}  // namespace

std::shared_ptr<Node> NewDocument() {
    return std::make_shared<Node>();
}

// The parser keeps every open array and object, so a hostile file of nothing but "[" would cost its size many times.
std::shared_ptr<Node> ParseDocument(std::string_view text) {
    const auto boundNesting = [](int depth, Node::parse_event_t event, const Node& /*parsed*/) {
        const bool opens = event == Node::parse_event_t::array_start || event == Node::parse_event_t::object_start;
        // The outermost array or object opens at depth 0, so 64 levels pass and the 65th throws.
        if (opens && depth >= kDeepestNesting) {
            throw JsonError(Format("it is nested deeper than {0} arrays and objects", kDeepestNesting));
        }
        // False would make the parser drop the value.
        return true;
    };
    try {
        // The JsonError thrown by the callback is no Node::exception, so it passes the catch below
        // unchanged.
        return std::make_shared<Node>(Node::parse(text, boundNesting));
    } catch (const Node::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Print(const Node& node, JsonStyle style) {
    constexpr int kIndent = 4, kOneLine = -1;
    // With `replace`, bytes that are not valid UTF-8 become U+FFFD; by default the library would
    // throw.
    return node.dump(style == JsonStyle::Indented ? kIndent : kOneLine, ' ', false, Node::error_handler_t::replace);
}

void MakeObject(Node& node) {
    node = Node::object();
}

void MakeArray(Node& node) {
    node = Node::array();
}

// The new member is null until it is written, so an empty optional prints as null. Fill it before
// adding the next: members lie in a vector, and growth moves them.
Node& AddMember(Node& object, std::string_view name) {
    return object[std::string(name)];
}

Node& AddElement(Node& array) {
    return array.emplace_back();
}

void WriteScalar(Node& node, bool value) {
    node = value;
}

void WriteScalar(Node& node, std::int64_t value) {
    node = value;
}

void WriteScalar(Node& node, std::uint64_t value) {
    node = value;
}

// By way of its text, or 0.1f would be written as 0.10000000149011612.
void WriteScalar(Node& node, float value) {
    node = TryParse<double>(ToString(value)).value_or(value);
}

// NaN and infinities are printed as null, which FindMember later treats as missing.
void WriteScalar(Node& node, double value) {
    node = value;
}

void WriteScalar(Node& node, const std::string& value) {
    node = value;
}

void WriteScalar(Node& node, const DateTimeOffset& value) {
    node = value.ToString();
}

const Node* FindMember(const Node& object, std::string_view name) {
    Expect(object.is_object(), "an object", object);
    const auto member = object.find(std::string(name));
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

std::vector<const Node*> Elements(const Node& array) {
    Expect(array.is_array(), "an array", array);
    std::vector<const Node*> elements;
    // Null elements are kept, unlike null members, so a null in a list of numbers is an error.
    for (const Node& element : array) elements.push_back(&element);
    return elements;
}

std::int64_t ReadSigned(const Node& node, std::int64_t min, std::int64_t max) {
    return ReadInteger(node, min, max);
}

std::uint64_t ReadUnsigned(const Node& node, std::uint64_t max) {
    return ReadInteger<std::uint64_t>(node, 0, max);
}

void ReadScalar(const Node& node, bool& value) {
    Expect(node.is_boolean(), "true or false", node);
    node.get_to(value);
}

void ReadScalar(const Node& node, float& value) {
    // Checked first because the library would turn true into 1 for a float.
    Expect(node.is_number(), "a number", node);
    node.get_to(value);
}

void ReadScalar(const Node& node, double& value) {
    Expect(node.is_number(), "a number", node);
    node.get_to(value);
}

void ReadScalar(const Node& node, std::string& value) {
    Expect(node.is_string(), "a string", node);
    node.get_to(value);
}

void ReadScalar(const Node& node, DateTimeOffset& value) {
    const auto time = node.is_string() ? DateTimeOffset::TryParse(node.get<std::string>()) : std::nullopt;
    Expect(time.has_value(), "a date and time", node);
    value = *time;
}

// Nested members add up to a path, as in "owner: name: expected a string, found 5".
void ThrowInMember(std::string_view name, const JsonError& error) {
    throw JsonError(Format("{0}: {1}", name, error.what()));
}

}  // namespace base::json
