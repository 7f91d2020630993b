#include <KivBase/KivAttribute.h>
#include <KivBase/KivEntity.h>
#include <KivBase/KivEntityRuntimeType.h>
#include <KivBase/KivObjectAdmin.h>
#include <KivBase/KivRuntimeRegistry.h>

#include <algorithm>
#include <stdexcept>

#include "ClassName.h"
#include "Misuse.h"

namespace KIV_BASE {
namespace {

// An entity class is named SCHEMA::ENTITY, so its C++ name leads to its record. Unlike a table of
// type_info objects, that stays true when the class's library is unloaded and loaded again.
const KivEntityRuntimeType* FindOwnRecord(const std::type_info& type) {
  const std::string className = ClassName(type);
  const std::size_t colons = className.rfind("::");
  if (colons == std::string::npos) {
    return nullptr;
  }
  const KivEntityRuntimeType* record = KivRuntimeRegistry::GetInstance()->GetEntityRuntimeType(
      className.substr(colons + 2), className.substr(0, colons));
  return record != nullptr && record->GetQualifiedName() == className ? record : nullptr;
}

void CollectNearestRecords(const std::type_info& type,
                           std::vector<const KivEntityRuntimeType*>& records) {
  if (const KivEntityRuntimeType* own = FindOwnRecord(type)) {
    records.push_back(own);
    return;
  }
  for (const std::type_info* base : DirectBases(type)) {
    CollectNearestRecords(*base, records);
  }
}

// A host's class without a record answers for the entity class that it derives from. If there are
// several, one of them has to be a subtype of all the others.
const KivEntityRuntimeType* FindRecord(const std::type_info& type) {
  std::vector<const KivEntityRuntimeType*> records;
  CollectNearestRecords(type, records);
  for (const KivEntityRuntimeType* candidate : records) {
    const auto isCovered = [&](const KivEntityRuntimeType* other) {
      const std::vector<std::string>& ancestors = candidate->GetSuperClasses();
      return other == candidate ||
             std::count(ancestors.begin(), ancestors.end(), other->GetQualifiedName()) > 0;
    };
    if (std::all_of(records.begin(), records.end(), isCovered)) {
      return candidate;
    }
  }
  return nullptr;
}

[[noreturn]] void RefuseUnregistered(const std::type_info& type) {
  throw std::invalid_argument(ClassName(type) + " is not a registered entity class");
}

}  // namespace

// The record is not copied: the source may be an instance of a subtype.
KivEntity::KivEntity(const KivEntity& other) : entityNumber_(other.entityNumber_) {}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing.
KivEntity& KivEntity::operator=(const KivEntity& /*other*/) {
  return *this;
}

KivAttribute* KivEntity::GetMember(const std::string& name) {
  const std::vector<std::string>& names = GetMemberNames();
  for (std::size_t position = 1; position < names.size(); ++position) {
    if (names[position] == name) {
      return GetMember(static_cast<int>(position) - 1);
    }
  }
  return nullptr;
}

const std::vector<std::string>& KivEntity::GetMemberNames() const {
  return GetRuntimeType().GetMemberNames();
}

std::string KivEntity::GetKivClassName() const {
  const KivEntityRuntimeType* type = FindRuntimeType();
  return type != nullptr ? type->GetQualifiedName() : ClassName(typeid(*this));
}

const std::vector<std::string>& KivEntity::GetKivSuperClasses() const {
  return GetRuntimeType().GetSuperClasses();
}

const std::vector<std::string>& KivEntity::GetKivSubClasses() const {
  return GetRuntimeType().GetSubClasses();
}

int KivEntity::GetNofInverseMembers() const {
  return GetRuntimeType().GetNofInverseMembers();
}

int KivEntity::GetNofExplicitMembers() const {
  return GetRuntimeType().GetNofExplicitMembers();
}

int KivEntity::GetExternalMappingStartIndex() const {
  return GetRuntimeType().GetExternalMappingStartIndex();
}

int KivEntity::GetTypeNumberOfEntity() const {
  return GetRuntimeType().GetTypeNumber();
}

bool KivEntity::InsertInObjTree() const {
  return GetRuntimeType().InsertInObjTree();
}

void KivEntity::SetEntityNumber(int entityNumber) {
  RequireEntityNumber(entityNumber);
  if (population_ != nullptr && entityNumber != entityNumber_) {
    population_->Renumber(entityNumber_, entityNumber);
  }
  entityNumber_ = entityNumber;
}

int KivEntity::GetEntityNumber() const {
  return entityNumber_;
}

std::string KivEntity::ToString() const {
  const KivEntityRuntimeType& type = GetRuntimeType();
  std::string text = '#' + std::to_string(GetEntityNumber()) + '=' + type.GetName() + '(';
  for (int index = 0; index < type.GetNofExplicitMembers(); ++index) {
    if (index > 0) {
      text += ',';
    }
    // GetMember is not const only because its result can be written through.
    text += const_cast<KivEntity*>(this)->GetMember(index)->ToString();
  }
  return text + ");";
}

void KivEntity::RememberRuntimeType(const KivEntityRuntimeType* type) const {
  runtimeType_.store(type, std::memory_order_relaxed);
  runtimeTypeClass_.store(&typeid(*this), std::memory_order_release);
}

const KivEntityRuntimeType* KivEntity::FindRuntimeType() const {
  if (runtimeTypeClass_.load(std::memory_order_acquire) == &typeid(*this)) {
    return runtimeType_.load(std::memory_order_relaxed);
  }
  const KivEntityRuntimeType* type = FindRecord(typeid(*this));
  if (type != nullptr) {
    RememberRuntimeType(type);
  }
  return type;
}

const KivEntityRuntimeType& KivEntity::GetRuntimeType() const {
  const KivEntityRuntimeType* type = FindRuntimeType();
  if (type == nullptr) {
    RefuseUnregistered(typeid(*this));
  }
  return *type;
}

}  // namespace KIV_BASE
