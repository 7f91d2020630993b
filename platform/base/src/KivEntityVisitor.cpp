#include <KivBase/KivEntityVisitor.h>
#include <KivBase/KivExternalMappingEntity.h>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <utility>

namespace KIV_BASE {
namespace {

std::mutex logMutex;  // Guards the pointer and keeps the lines of different threads apart.
std::ostream* logSink = &std::clog;

std::string LevelName(KivLogLevel level) {
  switch (level) {
    case KivLogLevel::Error:
      return "error";
    case KivLogLevel::Warning:
      return "warning";
    case KivLogLevel::Info:
      return "info";
  }
  return "level " + std::to_string(static_cast<int>(level));
}

std::string Describe(const KivEntity* entity) {
  if (entity == nullptr) {
    return "no instance";
  }
  return '#' + std::to_string(entity->GetEntityNumber()) + ' ' + entity->GetKivClassName();
}

}  // namespace

std::ostream* SetLogSink(std::ostream* sink) {
  const std::scoped_lock lock(logMutex);
  return std::exchange(logSink, sink);
}

KivEntityVisitor::~KivEntityVisitor() = default;

void KivEntityVisitor::VisitKivExternalMappingEntity(KivExternalMappingEntity* entity) {
  Log(entity, "not implemented so far", KivLogLevel::Warning);
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): a member by contract.
void KivEntityVisitor::Log(KivEntity* entity, const std::string& message, KivLogLevel level) {
  std::string line = LevelName(level) + ": " + Describe(entity) + ": " + message;
  std::replace(line.begin(), line.end(), '\n', ' ');
  line += '\n';

  const std::scoped_lock lock(logMutex);
  if (logSink != nullptr) {
    *logSink << line;
  }
}

}  // namespace KIV_BASE
