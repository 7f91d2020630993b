#include <KivBase/KivAttributeVisitor.h>
#include <KivBase/KivEnumeration.h>

#include "Misuse.h"

namespace KIV_BASE {

KivEnumeration::KivEnumeration(const KivEnumeration& other) = default;

// Unlike the default, this assigns the state last, so that a failed allocation changes nothing.
// NOLINTNEXTLINE(modernize-use-equals-default, bugprone-unhandled-self-assignment)
KivEnumeration& KivEnumeration::operator=(const KivEnumeration& other) {
  item_ = other.item_;
  nameMap_ = other.nameMap_;
  KivAttribute::operator=(other);
  return *this;
}

void KivEnumeration::SetKivEnumeration(const std::string& item) {
  // The clone of a schema's enumeration object that had been set keeps to that type's items.
  SetKivEnumeration(item, nameMap_);
}

std::string KivEnumeration::ToString() const {
  return HasValue() ? '.' + item_ + '.' : KivAttribute::ToString();
}

void KivEnumeration::Accept(KivAttributeVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivEnumeration(this);
  }
}

int KivEnumeration::GetKivEnumeration() const {
  RequireValue();
  if (nameMap_ == nullptr) {
    Refuse(*this, "knows no value for the item " + item_);
  }
  return nameMap_->at(item_);
}

std::string KivEnumeration::GetKivEnumerationString() const {
  RequireValue();
  return item_;
}

std::unique_ptr<KivAttribute> KivEnumeration::Clone() const {
  return std::make_unique<KivEnumeration>(*this);
}

void KivEnumeration::SetKivEnumeration(const std::string& item,
                                       const std::map<std::string, int>* nameMap) {
  if (nameMap == nullptr) {
    RequireKeyword(*this, "item", item);
  } else if (!nameMap->contains(item)) {
    Refuse(*this, "has no item " + item);
  }
  item_ = item;
  nameMap_ = nameMap;
  MarkProvided();
}

void KivEnumeration::SetKivEnumeration(int value, const std::map<std::string, int>* nameMap) {
  if (nameMap != nullptr) {
    for (const auto& [item, itemValue] : *nameMap) {
      if (itemValue == value) {
        SetKivEnumeration(item, nameMap);
        return;
      }
    }
  }
  Refuse(*this, "has no item of value " + std::to_string(value));
}

}  // namespace KIV_BASE
