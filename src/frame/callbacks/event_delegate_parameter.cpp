#include "frame/callbacks/event_delegate_parameter.h"

#include <array>
#include <cstdint>

#include "base/text/numbers.h"

namespace {

struct LiteralKind {
    const std::type_info* type;
    std::any (*parse)(const std::string& text);
};

template <class T>
constexpr LiteralKind kParsed{&typeid(T), [](const std::string& text) { return std::any(base::Parse<T>(text)); }};

// By ParameterType. An enum is written as its number.
constexpr auto kLiteralKinds = std::to_array<LiteralKind>({
    {&typeid(void), [](const std::string&) { return std::any(); }},
    {&typeid(char), [](const std::string& text) { return std::any(text.at(0)); }},
    {&typeid(std::string), [](const std::string& text) { return std::any(text); }},
    kParsed<std::int8_t>,
    kParsed<std::int16_t>,
    kParsed<std::int32_t>,
    kParsed<std::int64_t>,
    kParsed<std::uint8_t>,
    kParsed<float>,
    kParsed<double>,
    kParsed<bool>,
    kParsed<int>,
});

const LiteralKind& KindOf(EventDelegateParameter::ParameterType type) {
    return kLiteralKinds.at(static_cast<std::size_t>(type));
}

}  // namespace

EventDelegateParameter EventDelegateParameter::Of(std::any value) {
    EventDelegateParameter parameter;
    parameter.SetValue(std::move(value));
    return parameter;
}

std::any EventDelegateParameter::value() {
    if (mValue.has_value()) return mValue;
    if (!_obj) {
        mValue = KindOf(_type).parse(_field);
        if (_type == ParameterType::ENUM && expectedType) expectedType->adapt(mValue);
        return mValue;
    }
    if (!_member) _member = FindNamedMember(_obj, _field);
    return _member && _member->parameters.empty() ? _member->call(*_obj, {}) : _obj;
}

const std::type_info& EventDelegateParameter::type() const {
    const base::Tracked* object = _obj.Get();
    return mValue.has_value() || !object ? mValue.type() : typeid(*object);
}

bool EventDelegateParameter::isMatch(const ParameterInfo& parameter) const {
    if (_type == ParameterType::OBJECT) return true;
    return _type == ParameterType::ENUM ? parameter.isEnum : *KindOf(_type).type == *parameter.type;
}
