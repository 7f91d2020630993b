#include <KivBase/KivEntityRuntimeType.h>
#include <KivBase/KivObjectAdmin.h>
#include <KivBase/KivRuntimeRegistry.h>

#include <stdexcept>

#include "Misuse.h"

namespace KIV_BASE {

KivObjectAdmin::KivObjectAdmin() = default;

KivObjectAdmin::~KivObjectAdmin() {
  for (const auto& [type, list] : openLists_) {
    type->CloseInstanceList(GetAdminNumber());
  }
  for (KivEntity* entity : entities_) {
    delete entity;
  }
}

KivEntity* KivObjectAdmin::Create(const std::string& entityName, const std::string& schemaName,
                                  int entityNumber) {
  KivEntityRuntimeType* type =
      KivRuntimeRegistry::GetInstance()->GetEntityRuntimeType(entityName, schemaName);
  if (type == nullptr) {
    throw std::invalid_argument("no entity type " + entityName + " is registered for schema " +
                                schemaName);
  }
  RequireEntityNumber(entityNumber);
  RequireFreeNumber(entityNumber);

  KivEntityPtr entity = type->CreateInstance();
  entity->entityNumber_ = entityNumber;
  entity->population_ = this;

  // Everything that can fail comes before the instance shows anywhere.
  std::list<KivEntity*>& instances = InstanceListOf(*type);
  std::list<KivEntity*> node = {entity.get()};
  if (entities_.size() == entities_.capacity()) {
    entities_.reserve(2 * entities_.size() + 1);
  }
  entitiesByNumber_.emplace(entityNumber, entity.get());

  instances.splice(instances.end(), node);
  entities_.push_back(entity.get());
  return entity.release();
}

KivEntity* KivObjectAdmin::GetEntityByNumber(int entityNumber) const {
  const auto found = entitiesByNumber_.find(entityNumber);
  return found == entitiesByNumber_.end() ? nullptr : found->second;
}

void KivObjectAdmin::RequireFreeNumber(int entityNumber) const {
  if (entitiesByNumber_.contains(entityNumber)) {
    throw std::invalid_argument("entity number " + std::to_string(entityNumber) + " is in use");
  }
}

void KivObjectAdmin::Renumber(int oldNumber, int newNumber) {
  RequireFreeNumber(newNumber);
  entitiesByNumber_.emplace(newNumber, entitiesByNumber_.at(oldNumber));
  entitiesByNumber_.erase(oldNumber);
}

// Remembering the lists spares every further instance of a type the process-wide lock.
std::list<KivEntity*>& KivObjectAdmin::InstanceListOf(KivEntityRuntimeType& type) {
  std::list<KivEntity*>*& list = openLists_[&type];
  if (list == nullptr) {
    list = &type.OpenInstanceList(GetAdminNumber());
  }
  return *list;
}

}  // namespace KIV_BASE
