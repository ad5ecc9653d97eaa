/*
 * Sends messages to the console and, through CommonLog, to the log file. Plain, warning, error and
 * joined messages meet in WriteLine; exceptions, typed messages and formatted ones build their
 * console and file lines themselves, as the two differ. The recorder's handlers write to the file
 * alone.
 */
#include "frame/logging/common_debug.h"

#include <string>

#include <fmt/format.h>

#include "base/console.h"
#include "base/time/date_time.h"
#include "base/type_name.h"
#include "engine/core/errors.h"
#include "frame/logging/common_log.h"
#include "frame/logging/ustring.h"

namespace SW::CommonDebug {
namespace {

using base::console::Level;

constexpr int kLongestJoinedText = 200;

std::string Tag() {
    return "[" + base::DateTime::Now().ToString("yy-MM-dd HH:mm:ss.fff") + "]";
}

// A null context gives an empty name, so callers need no check of their own.
std::string_view NameOf(Ref<Object> context) {
    return context ? std::string_view(context->name) : std::string_view();
}

void WriteLine(Level level, std::string_view separator, std::string_view text, Ref<Object> context) {
    // Taken once, so that the console and the file show the same time.
    const std::string tag = Tag();
    base::console::Write(level, fmt::format("{}{}{}", tag, separator, text));
    // The text is an argument and not part of the format, so a message such as "a {0}" keeps its
    // braces.
    CommonLog::Log("{0}{1}{2}", {{tag, text, NameOf(context)}});
}

// C++ exceptions carry no stack trace; their type is the nearest thing to it.
void WriteExceptionToFile(const std::exception& exception, Ref<Object> context) {
    CommonLog::Log(
        "{0}{1}{2}Message : {3} //// Stacktrace : {4}",
        {{Tag(), NameOf(context), context ? "  " : "", exception.what(), base::ShortTypeName(typeid(exception))}});
}

struct EngineErrorRecorder {
    // The handlers capture nothing, so they do not depend on the recorder's lifetime.
    EngineErrorRecorder() {
        Global<engine::Errors>().raised.Add([](const std::exception& error) { WriteExceptionToFile(error, {}); });
        Global<engine::Errors>().warned.Add([](std::string_view line) { CommonLog::Log(Tag().append(line)); });
    }
};

}  // namespace

void Log(const LogValue& text, Ref<Object> context) {
    // Only an info line without a context gets a line break between tag and text.
    WriteLine(Level::Info, context ? "" : "\n", text.Text(), context);
}

void LogWarning(const LogValue& text, Ref<Object> context) {
    WriteLine(Level::Warning, "", text.Text(), context);
}

void LogError(const LogValue& text, Ref<Object> context) {
    WriteLine(Level::Error, "", text.Text(), context);
}

void LogException(const std::exception& exception, Ref<Object> context) {
    base::console::Error(fmt::format("Exception: {}", exception.what()));
    WriteExceptionToFile(exception, context);
}

void Log(const std::type_info& type, const LogValue& text, std::string_view color) {
    const std::string tag = Tag();
    base::console::Info(
        fmt::format("{}<color={}><b>{}</b>  {}</color>", tag, color, base::ShortTypeName(type), text.Text()));
    CommonLog::Log(tag + text.Text());
}

void LogFormatted(std::string_view format, std::span<const LogValue> args) {
    // The tag holds no braces, so putting it before the format leaves the placeholders as they
    // were.
    const std::string tagged = Tag().append(format);
    base::console::Info(FormatLogValues(tagged, args));
    CommonLog::Log(tagged, args);
}

void LogJoined(std::span<const LogValue> values) {
    // A lone value skips the buffer and its 200-byte limit. It is spelled by LogValue::Text, so a
    // lone null is empty, while among several it reads "null".
    if (values.size() == 1) return WriteLine(Level::Info, "", values.front().Text(), {});
    // AppendCut does not warn, so the warning is given here.
    UString::WarnOfDescribedValues(values);
    UString joined(kLongestJoinedText);
    for (const LogValue& value : values) {
        // Comparing addresses finds the first element even when values are equal: "a", 1 and true
        // give "a 1 True".
        if (&value != values.data()) joined.AppendCut(' ');
        joined.AppendCut(value);
    }
    WriteLine(Level::Info, "", joined.View(), {});
}

void RecordEngineErrors() {
    Global<EngineErrorRecorder>();
}

void Close() {
    CommonLog::Close();
}

}  // namespace SW::CommonDebug
