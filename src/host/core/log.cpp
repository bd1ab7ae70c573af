/*
 * Hands each message to the sink in the environment, or drops it when there is none. Exceptions
 * end up there too, as errors, with their own text if they are a std::exception.
 */
#include "host/core/log.h"

#include "host/core/object.h"
#include "host/environment.h"

namespace host {
namespace {

void Log(LogLevel level, std::string_view message, const Object* context) {
  const auto& sink = Env().log;
  if (!sink) return;
  if (context == nullptr) return sink(level, message);
  sink(level, context->Path() + ": " + std::string(message));
}

}  // namespace

void LogInfo(std::string_view message, const Object* context) {
  Log(LogLevel::Info, message, context);
}

void LogWarning(std::string_view message, const Object* context) {
  Log(LogLevel::Warning, message, context);
}

void LogError(std::string_view message, const Object* context) {
  Log(LogLevel::Error, message, context);
}

void LogCurrentException(const Object* context) {
  try {
    // Rethrows to learn the type, so it must run while an exception is handled, as in Guard;
    // otherwise this ends the program.
    throw;
  } catch (const std::exception& failure) {
    LogError(failure.what(), context);
  } catch (...) {
    LogError("an operation failed with an unknown exception", context);
  }
}

}  // namespace host
