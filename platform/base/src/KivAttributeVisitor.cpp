#include <KivBase/KivAttributeVisitor.h>

namespace KIV_BASE {

KivAttributeVisitor::~KivAttributeVisitor() = default;

}  // namespace KIV_BASE
