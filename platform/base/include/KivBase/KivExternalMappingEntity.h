#pragma once

#include <KivBase/KivEntity.h>

namespace KIV_BASE {

/// The base for a host's own class of complex instances: those that combine several entity types
/// and that an exchange file writes in external mapping, `#1=(A()B());`. Every visitor receives
/// them through VisitKivExternalMappingEntity. No schema class derives from it.
class KIVBASE_API KivExternalMappingEntity : public KivEntity {
 public:
  void Accept(KivEntityVisitor* visitor) override;

 protected:
  KivExternalMappingEntity() = default;
};

}  // namespace KIV_BASE
