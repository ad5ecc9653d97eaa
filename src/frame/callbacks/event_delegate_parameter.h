// A stored argument of a callback entry: a literal, a value given in code, an object, or a named member of an object.
#pragma once

#include <any>
#include <string>
#include <typeinfo>
#include <utility>

#include "frame/callbacks/named_member.h"
#include "frame/vocabulary.h"

class EventDelegateParameter {
public:
    enum class ParameterType : int {
        OBJECT,
        CHAR,
        STRING,
        SBYTE,
        SHORT,
        INTEGER,
        LONG,
        BYTE,
        FLOAT,
        DOUBLE,
        BOOL,
        ENUM
    };

    EventDelegateParameter() = default;
    EventDelegateParameter(ParameterType type, std::string literal) : _field(std::move(literal)), _type(type) {}
    // Without a member's name the argument is the object itself.
    EventDelegateParameter(Ref<base::Tracked> obj, std::string field) : _obj(obj), _field(std::move(field)) {}
    static EventDelegateParameter Of(std::any value);

    // A literal is parsed once, and throws base::FormatError when malformed; a member is read afresh each time.
    std::any value();
    void SetValue(std::any value) { mValue = std::move(value); }
    const std::type_info& type() const;
    bool isMatch(const ParameterInfo& parameter) const;
    void ClearCache() { _member = nullptr; }

    // The parameter of the resolved method; null until then.
    const ParameterInfo* expectedType = nullptr;

private:
    Ref<base::Tracked> _obj;
    std::string _field;
    ParameterType _type = ParameterType::OBJECT;
    std::any mValue;
    const NamedMember* _member = nullptr;
};
