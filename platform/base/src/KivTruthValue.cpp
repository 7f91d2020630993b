#include <KivBase/KivAttributeVisitor.h>
#include <KivBase/KivTruthValue.h>

#include <array>

#include "Misuse.h"

namespace KIV_BASE {
namespace {

constexpr std::array<const char*, 3> kItems = {"F", "T", "U"};
constexpr int kTrue = 1;
constexpr int kUnknown = 2;

}  // namespace

std::string KivTruthValue::ToString() const {
  return HasValue() ? '.' + GetKivEnumerationString() + '.' : KivAttribute::ToString();
}

int KivTruthValue::GetKivEnumeration() const {
  RequireValue();
  return value_;
}

std::string KivTruthValue::GetKivEnumerationString() const {
  return kItems.at(GetKivEnumeration());
}

void KivTruthValue::SetItem(const std::string& item, int itemCount) {
  for (int value = 0; value < itemCount; ++value) {
    if (item == kItems.at(value)) {
      value_ = value;
      MarkProvided();
      return;
    }
  }
  Refuse(*this, "has no item " + item);
}

void KivBoolean::SetKivEnumeration(const std::string& item) {
  SetItem(item, 2);
}

void KivBoolean::Accept(KivAttributeVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivBoolean(this);
  }
}

std::unique_ptr<KivAttribute> KivBoolean::Clone() const {
  return std::make_unique<KivBoolean>(*this);
}

bool KivBoolean::GetKivBoolean() const {
  return GetKivEnumeration() == kTrue;
}

void KivLogical::SetKivEnumeration(const std::string& item) {
  SetItem(item, 3);
}

void KivLogical::Accept(KivAttributeVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivLogical(this);
  }
}

std::unique_ptr<KivAttribute> KivLogical::Clone() const {
  return std::make_unique<KivLogical>(*this);
}

std::optional<bool> KivLogical::GetKivLogical() const {
  const int value = GetKivEnumeration();
  return value == kUnknown ? std::nullopt : std::optional(value == kTrue);
}

}  // namespace KIV_BASE
