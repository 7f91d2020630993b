#include <KivBase/KivBase.h>

#include <algorithm>
#include <string_view>

#include "Misuse.h"

namespace KIV_BASE {
namespace {

std::string_view BareName(std::string_view qualifiedName) {
  return qualifiedName.substr(qualifiedName.rfind(':') + 1);
}

}  // namespace

KivSelect::KivSelect(const KivSelect& other)
    : KivAttribute(other),
      value_(other.value_ ? other.value_->Clone() : nullptr),
      typeNames_(other.typeNames_) {}

KivSelect& KivSelect::operator=(const KivSelect& other) {
  KivSelect copy(other);  // The source may be an element of the aggregate held.
  KivAttribute::operator=(copy);
  value_.swap(copy.value_);
  typeNames_.swap(copy.typeNames_);
  return *this;
}

void KivSelect::SetKivReal(double value) {
  auto real = std::make_unique<KivReal>();
  real->SetKivReal(value);
  Hold(std::move(real));
}

void KivSelect::SetKivInteger(int value) {
  auto integer = std::make_unique<KivInteger>();
  integer->SetKivInteger(value);
  Hold(std::move(integer));
}

void KivSelect::SetKivString(const std::string& value) {
  auto string = std::make_unique<KivString>();
  string->SetKivString(value);
  Hold(std::move(string));
}

void KivSelect::SetKivLink(int entityNumber) {
  Hold(std::make_unique<KivLink>(entityNumber));
}

void KivSelect::AddValue(KivAttribute* element) {
  if (GetElementList() != nullptr) {
    value_->AddValue(element);
    return;
  }
  std::unique_ptr<KivAttribute> owned(element);
  auto aggregate = std::make_unique<KivAggregation>();
  aggregate->AddValue(owned.release());
  Hold(std::move(aggregate));
}

void KivSelect::SetKivEnumeration(const std::string& item) {
  RequireKeyword(*this, "item", item);  // Before the enumeration would, so as to name the select.
  auto enumeration = std::make_unique<KivEnumeration>();
  enumeration->SetKivEnumeration(item);
  Hold(std::move(enumeration));
}

void KivSelect::AddKivSelectTypeName(const std::string& typeName) {
  RequireKeyword(*this, "type name", typeName);
  typeNames_.push_back(typeName);
}

std::string KivSelect::ToString() const {
  if (!value_) {
    return KivAttribute::ToString();
  }
  std::string text;
  for (const std::string& typeName : typeNames_) {
    text += typeName + '(';
  }
  return text + value_->ToString() + std::string(typeNames_.size(), ')');
}

double KivSelect::GetKivReal() const {
  RequireValue();
  return value_->GetKivReal();
}

int KivSelect::GetKivInteger() const {
  RequireValue();
  return value_->GetKivInteger();
}

int KivSelect::GetKivLink() const {
  return value_ ? value_->GetKivLink() : 0;
}

void KivSelect::Accept(KivAttributeVisitor* visitor) {
  if (visitor != nullptr) {
    visitor->VisitKivSelect(this);
  }
}

std::string KivSelect::GetKivEnumerationString() const {
  RequireValue();
  return value_->GetKivEnumerationString();
}

const std::string& KivSelect::GetKivString() const {
  RequireValue();
  return value_->GetKivString();
}

const std::list<KivAttribute*>* KivSelect::GetElementList() const {
  return value_ ? value_->GetElementList() : nullptr;
}

std::unique_ptr<KivAttribute> KivSelect::Clone() const {
  return std::make_unique<KivSelect>(*this);
}

void KivSelect::SetEmpty() {
  auto aggregate = std::make_unique<KivAggregation>();
  aggregate->SetEmpty();
  Hold(std::move(aggregate));
}

bool KivSelect::CheckType(const std::string& typeName) {
  return std::find(typeNames_.begin(), typeNames_.end(), typeName) != typeNames_.end();
}

// NOLINTNEXTLINE(readability-make-member-function-const): not const by contract.
bool KivSelect::CheckType(const std::string& entityName, KivAbstractObjectAdmin* administration) {
  const int entityNumber = GetKivLink();
  if (administration == nullptr || entityNumber == 0) {
    return false;
  }
  const KivEntity* entity = administration->GetEntityByNumber(entityNumber);
  if (entity == nullptr) {
    return false;
  }
  const auto matches = [&](const std::string& name) { return BareName(name) == entityName; };
  const std::vector<std::string>& ancestors = entity->GetKivSuperClasses();
  return std::any_of(ancestors.begin(), ancestors.end(), matches) ||
         matches(entity->GetKivClassName());
}

void KivSelect::DropValue() noexcept {
  value_.reset();
  typeNames_.clear();
}

void KivSelect::Hold(std::unique_ptr<KivAttribute> value) noexcept {
  value_ = std::move(value);
  MarkProvided();
}

}  // namespace KIV_BASE
