#include <KivBase/KivAttributeVisitor.h>
#include <KivBase/KivString.h>

#include "Notation.h"

namespace KIV_BASE {

KivString::KivString(const KivString& other) = default;

// Unlike the default, this assigns the state last, so that a failed allocation changes nothing.
// NOLINTNEXTLINE(modernize-use-equals-default)
KivString& KivString::operator=(const KivString& other) {
  value_ = other.value_;
  KivAttribute::operator=(other);
  return *this;
}

void KivString::SetKivString(const std::string& value) {
  value_ = value;
  MarkProvided();
}

std::string KivString::ToString() const {
  return HasValue() ? QuotedNotation(value_, '\'') : KivAttribute::ToString();
}

void KivString::Accept(KivAttributeVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivString(this);
  }
}

const std::string& KivString::GetKivString() const {
  RequireValue();
  return value_;
}

std::unique_ptr<KivAttribute> KivString::Clone() const {
  return std::make_unique<KivString>(*this);
}

void KivString::DropValue() noexcept {
  std::string().swap(value_);
}

}  // namespace KIV_BASE
