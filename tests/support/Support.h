/*
 * Gives the tests their common tools for finding registered types, making single instances,
 * reading the message of a refused call and capturing the log. Instances are made through the
 * runtime registry, by entity and schema name. Log capture replaces the process-wide sink for the
 * lifetime of an object.
 */
#pragma once

#include <KivBase/KivBase.h>
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using Names = std::vector<std::string>;

inline KIV_BASE::KivEntityRuntimeType* FindType(const std::string& name,
                                                const std::string& schema) {
  return KIV_BASE::KivRuntimeRegistry::GetInstance()->GetEntityRuntimeType(name, schema);
}

/// An instance outside any population.
inline KIV_BASE::KivEntityPtr MakeInstance(const std::string& name, const std::string& schema) {
  const KIV_BASE::KivEntityRuntimeType* type = FindType(name, schema);
  if (type == nullptr) {
    // Throwing ends the test with the full type name instead of letting it go on to use a null
    // type.
    throw std::logic_error(schema + "::" + name + " is not registered");
  }
  return type->CreateInstance();
}

/// The message of the std::invalid_argument that the action throws.
template <typename Action>
std::string Refusal(Action action) {
  try {
    action();
  } catch (const std::invalid_argument& error) {
    // Only std::invalid_argument counts as a refusal, and any other exception passes on to the
    // caller.
    return error.what();
  }
  return "not refused";
}

/// Collects the log while it lives.
class CapturedLog {
 public:
  // SetLogSink returns the sink it replaces, which is kept for the destructor. The stream is
  // declared before previous_ and is therefore constructed before its address is handed out.
  CapturedLog() : previous_(KIV_BASE::SetLogSink(&stream_)) {}
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;
  // Captures must end in the reverse order of their creation, so that each one puts back the sink
  // it found.
  ~CapturedLog() { KIV_BASE::SetLogSink(previous_); }

  std::string Text() const { return stream_.str(); }

 private:
  std::ostringstream stream_;
  std::ostream* previous_;
};
