#pragma once

#include <stdexcept>
#include <string_view>

namespace host {

class Object;

enum class LogLevel { Info, Warning, Error };

/// With a `context`, the line starts with that object's path.
void LogInfo(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);

/// Ends the operation under way. The host logs it and goes on with the next one.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Logs the exception being handled as an error.
void LogCurrentException(const Object* context);

/// Runs one operation so that its failure is logged and ends nothing else. True when it succeeded.
template <class Operation>
bool Guard(const Object* context, Operation&& operation) {
  try {
    operation();
    return true;
  } catch (...) {
    LogCurrentException(context);
    return false;
  }
}

}  // namespace host
