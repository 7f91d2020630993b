#include <KivBase/KivAttributeVisitor.h>
#include <KivBase/KivReal.h>

#include <cmath>

#include "Misuse.h"
#include "Notation.h"

namespace KIV_BASE {

void KivReal::SetKivReal(double value) {
  if (!std::isfinite(value)) {
    Refuse(*this, "cannot hold an infinity or a NaN");
  }
  value_ = value;
  MarkProvided();
}

void KivReal::SetKivInteger(int value) {
  SetKivReal(value);
}

std::string KivReal::ToString() const {
  return HasValue() ? RealNotation(value_) : KivAttribute::ToString();
}

double KivReal::GetKivReal() const {
  RequireValue();
  return value_;
}

void KivReal::Accept(KivAttributeVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivReal(this);
  }
}

std::unique_ptr<KivAttribute> KivReal::Clone() const {
  return std::make_unique<KivReal>(*this);
}

}  // namespace KIV_BASE
