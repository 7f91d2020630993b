#include <KivBase/KivAttribute.h>

#include "Misuse.h"

namespace KIV_BASE {

void KivAttribute::SetNotProvided() {
  DropValue();
  state_ = State::NotProvided;
}

void KivAttribute::SetOmitted() {
  DropValue();
  state_ = State::Omitted;
}

bool KivAttribute::IsNotProvided() const {
  return state_ == State::NotProvided;
}

bool KivAttribute::IsOmitted() const {
  return state_ == State::Omitted;
}

void KivAttribute::SetKivReal(double /*value*/) {
  Refuse(*this, "cannot hold a real");
}

void KivAttribute::SetKivInteger(int value) {
  Refuse(*this, "cannot hold the integer " + std::to_string(value));
}

void KivAttribute::SetKivString(const std::string& value) {
  Refuse(*this, "cannot hold the string '" + value + "'");
}

void KivAttribute::SetKivLink(int entityNumber) {
  Refuse(*this, "cannot hold the link #" + std::to_string(entityNumber));
}

void KivAttribute::AddValue(KivAttribute* element) {
  const std::unique_ptr<KivAttribute> owned(element);
  Refuse(*this, "cannot hold elements");
}

void KivAttribute::SetKivEnumeration(const std::string& item) {
  Refuse(*this, "cannot hold the item " + item);
}

void KivAttribute::SetKivEnumeration(const char* item) {
  if (item == nullptr) {
    Refuse(*this, "cannot take a null item");
  }
  SetKivEnumeration(std::string(item));
}

void KivAttribute::AddKivSelectTypeName(const std::string& typeName) {
  Refuse(*this, "is no select and cannot take the type name " + typeName);
}

std::string KivAttribute::ToString() const {
  return state_ == State::Omitted ? "*" : "$";
}

double KivAttribute::GetKivReal() const {
  Refuse(*this, "holds no real");
}

int KivAttribute::GetKivInteger() const {
  Refuse(*this, "holds no integer");
}

int KivAttribute::GetKivLink() const {
  return 0;
}

int KivAttribute::GetKivEnumeration() const {
  Refuse(*this, "holds no enumeration value");
}

std::string KivAttribute::GetKivEnumerationString() const {
  Refuse(*this, "holds no enumeration item");
}

const std::string& KivAttribute::GetKivString() const {
  Refuse(*this, "holds no string");
}

const std::list<KivAttribute*>* KivAttribute::GetElementList() const {
  return nullptr;
}

void KivAttribute::RequireValue() const {
  if (!HasValue()) {
    Refuse(*this, IsOmitted() ? "is omitted" : "is not provided");
  }
}

void KivAttribute::DropValue() noexcept {}

}  // namespace KIV_BASE
