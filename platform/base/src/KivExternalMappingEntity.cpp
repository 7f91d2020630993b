#include <KivBase/KivEntityVisitor.h>
#include <KivBase/KivExternalMappingEntity.h>

namespace KIV_BASE {

void KivExternalMappingEntity::Accept(KivEntityVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivExternalMappingEntity(this);
  }
}

}  // namespace KIV_BASE
