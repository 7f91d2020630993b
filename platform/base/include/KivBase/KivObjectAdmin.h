#pragma once

#include <KivBase/KivAbstractObjectAdmin.h>

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace KIV_BASE {

class KivEntityRuntimeType;

/// A population: it makes instances, finds them by entity number and destroys them when it goes.
class KIVBASE_API KivObjectAdmin : public KivAbstractObjectAdmin {
 public:
  KivObjectAdmin();
  KivObjectAdmin(const KivObjectAdmin&) = delete;
  KivObjectAdmin& operator=(const KivObjectAdmin&) = delete;
  ~KivObjectAdmin() override;

  /// Makes an instance of the type with that entity name or short name. Throws
  /// std::invalid_argument for an unknown type, a number below 1 or a number in use.
  KivEntity* Create(const std::string& entityName, const std::string& schemaName, int entityNumber);

  KivEntity* GetEntityByNumber(int entityNumber) const override;
  unsigned GetAdminNumber() const final { return KivAbstractObjectAdmin::GetAdminNumber(); }
  /// All instances, in order of creation.
  const std::vector<KivEntity*>& GetEntities() const { return entities_; }

 private:
  friend class KivEntity;

  void RequireFreeNumber(int entityNumber) const;
  void Renumber(int oldNumber, int newNumber);
  std::list<KivEntity*>& InstanceListOf(KivEntityRuntimeType& type);

  std::vector<KivEntity*> entities_;  // Owned.
  std::unordered_map<int, KivEntity*> entitiesByNumber_;
  std::unordered_map<KivEntityRuntimeType*, std::list<KivEntity*>*> openLists_;
};

}  // namespace KIV_BASE
