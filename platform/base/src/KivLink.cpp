#include <KivBase/KivAttributeVisitor.h>
#include <KivBase/KivLink.h>

#include "Misuse.h"
#include "Notation.h"

namespace KIV_BASE {

KivLink::KivLink(int entityNumber) {
  KivLink::SetKivLink(entityNumber);
}

KivLink::KivLink(const KivLink& other) : KivAttribute(other) {
  *this = other;
}

KivLink& KivLink::operator=(const KivLink& other) {
  binary_ = other.binary_ ? std::make_unique<std::string>(*other.binary_) : nullptr;
  entityNumber_ = other.entityNumber_;
  KivAttribute::operator=(other);
  return *this;
}

void KivLink::SetKivString(const std::string& binary) {
  if (!IsBinary(binary)) {
    Refuse(*this, "cannot take the BINARY value '" + binary +
                      "', which is no digit 0 to 3 followed by upper-case hexadecimal digits");
  }
  binary_ = std::make_unique<std::string>(binary);
  entityNumber_ = 0;
  MarkProvided();
}

void KivLink::SetKivLink(int entityNumber) {
  RequireEntityNumber(entityNumber);
  binary_.reset();
  entityNumber_ = entityNumber;
  MarkProvided();
}

std::string KivLink::ToString() const {
  if (!HasValue()) {
    return KivAttribute::ToString();
  }
  return binary_ ? '"' + *binary_ + '"' : '#' + std::to_string(entityNumber_);
}

int KivLink::GetKivLink() const {
  return entityNumber_;
}

void KivLink::Accept(KivAttributeVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivLink(this);
  }
}

const std::string& KivLink::GetKivString() const {
  return binary_ ? *binary_ : KivAttribute::GetKivString();
}

std::unique_ptr<KivAttribute> KivLink::Clone() const {
  return std::make_unique<KivLink>(*this);
}

void KivLink::DropValue() noexcept {
  entityNumber_ = 0;
  binary_.reset();
}

}  // namespace KIV_BASE
