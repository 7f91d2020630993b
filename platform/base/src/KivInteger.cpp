#include <KivBase/KivAttributeVisitor.h>
#include <KivBase/KivInteger.h>

namespace KIV_BASE {

void KivInteger::SetKivInteger(int value) {
  value_ = value;
  MarkProvided();
}

std::string KivInteger::ToString() const {
  return HasValue() ? std::to_string(value_) : KivAttribute::ToString();
}

double KivInteger::GetKivReal() const {
  return GetKivInteger();
}

int KivInteger::GetKivInteger() const {
  RequireValue();
  return value_;
}

void KivInteger::Accept(KivAttributeVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivInteger(this);
  }
}

std::unique_ptr<KivAttribute> KivInteger::Clone() const {
  return std::make_unique<KivInteger>(*this);
}

}  // namespace KIV_BASE
