#pragma once

#include <KivBase/Export.h>
#include <KivBase/KivLog.h>

#include <string>

namespace KIV_BASE {

class KivEntity;
class KivExternalMappingEntity;

/// The virtual base of every visitor of instances. Hosts derive from a schema's visitor.
class KIVBASE_API KivEntityVisitor {
 public:
  KivEntityVisitor() = default;
  KivEntityVisitor(const KivEntityVisitor&) = default;
  KivEntityVisitor& operator=(const KivEntityVisitor&) = default;
  virtual ~KivEntityVisitor();

  /// Logs "not implemented so far" unless it is overridden.
  virtual void VisitKivExternalMappingEntity(KivExternalMappingEntity* entity);

 protected:
  /// Writes one line to the log sink: `warning: #2 AP242::DATUM_SYSTEM: the message`. The entity
  /// may be null.
  void Log(KivEntity* entity, const std::string& message, KivLogLevel level);

 private:
  // A class with no data but its virtual table pointer would become the primary base of every
  // visitor under the Itanium C++ ABI, which GCC, Clang and MinGW follow. Its two operations would
  // then take the first places of each schema visitor's table, where the Visit operations belong.
  [[maybe_unused]] unsigned char keepsVisitOperationsFirst_ = 0;
};

}  // namespace KIV_BASE
