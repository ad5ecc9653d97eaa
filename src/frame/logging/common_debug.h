// The program's logger: each call writes one time-tagged line to the console and one to the log file. It never throws.
#pragma once

#include <exception>
#include <initializer_list>
#include <span>
#include <string_view>
#include <typeinfo>

#include "frame/logging/log_value.h"
#include "frame/vocabulary.h"

namespace SW::CommonDebug {

// In the file the name of a context object follows the text.
void Log(const LogValue& text, Ref<Object> context = {});
void LogWarning(const LogValue& text, Ref<Object> context = {});
void LogError(const LogValue& text, Ref<Object> context = {});
void LogException(const std::exception& exception, Ref<Object> context = {});
// On the console the text is marked up with the colour and the type's name.
void Log(const std::type_info& type, const LogValue& text, std::string_view color);

// The console applies format specifiers such as {0:D2}; the file fills in plain {0} only.
void LogFormatted(std::string_view format, std::span<const LogValue> args);
template <class... Args>
void Logf(std::string_view format, const Args&... args) {
    LogFormatted(format, std::initializer_list<LogValue>{LogValue(args)...});
}

// The values, joined by single spaces.
void LogJoined(std::span<const LogValue> values);
template <class... Args>
void Logs(const Args&... values) {
    LogJoined(std::initializer_list<LogValue>{LogValue(values)...});
}

// From now on the exceptions that end a hook, a routine or a callback, and the engine's warnings, are written to the
// log file too.
void RecordEngineErrors();

void Close();
inline void ClearConsole() {}

}  // namespace SW::CommonDebug
