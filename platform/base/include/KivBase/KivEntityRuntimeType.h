#pragma once

#include <KivBase/KivEntity.h>
#include <KivBase/KivRuntimeType.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace KIV_BASE {

/// The registration record of an entity type. KivEntity says what its counts and lists mean.
class KIVBASE_API KivEntityRuntimeType : public KivRuntimeType {
 public:
  using Creator = KivEntity* (*)();

  /// Takes over the three lists, which KivObjectFactory::Add has made; none may be null.
  KivEntityRuntimeType(std::string entityName, std::string schemaName, Creator creator,
                       int nofExplicitMembers, int nofInverseMembers, int externalMappingStartIndex,
                       bool insertInObjTree, std::vector<std::string>* superClasses,
                       std::vector<std::string>* subClasses, std::vector<std::string>* memberNames,
                       int typeNumber) noexcept;
  KivEntityRuntimeType(const KivEntityRuntimeType&) = delete;
  KivEntityRuntimeType& operator=(const KivEntityRuntimeType&) = delete;
  ~KivEntityRuntimeType() override;

  /// A new instance without an entity number, in no population. If the type has been registered
  /// again, the latest registration makes it.
  KivEntityPtr CreateInstance() const;

  int GetNofExplicitMembers() const { return nofExplicitMembers_; }
  int GetNofInverseMembers() const { return nofInverseMembers_; }
  int GetExternalMappingStartIndex() const { return externalMappingStartIndex_; }
  bool InsertInObjTree() const { return insertInObjTree_; }
  const std::vector<std::string>& GetSuperClasses() const { return *superClasses_; }
  const std::vector<std::string>& GetSubClasses() const { return *subClasses_; }
  const std::vector<std::string>& GetMemberNames() const { return *memberNames_; }
  int GetTypeNumber() const { return typeNumber_; }

  /// The instances of exactly this type in one population, in order of creation, or null if it
  /// has none. The list lives as long as the population.
  const std::list<KivEntity*>* GetInstanceList(unsigned adminNumber) const;

  /// For implementations of KivAbstractObjectAdmin: the list that the administration fills with
  /// its instances of this type, and closes before it goes.
  std::list<KivEntity*>& OpenInstanceList(unsigned adminNumber);
  void CloseInstanceList(unsigned adminNumber) noexcept;

 private:
  friend class KivRuntimeRegistry;

  Creator creator_;
  int nofExplicitMembers_;
  int nofInverseMembers_;
  int externalMappingStartIndex_;
  bool insertInObjTree_;
  std::unique_ptr<const std::vector<std::string>> superClasses_;
  std::unique_ptr<const std::vector<std::string>> subClasses_;
  std::unique_ptr<const std::vector<std::string>> memberNames_;
  int typeNumber_;

  // All registrations of one entity and schema share the instance lists of the first, and each
  // leads to the one that replaced it.
  KivEntityRuntimeType* firstRegistration_ = this;
  const KivEntityRuntimeType* replacement_ = nullptr;
  std::map<unsigned, std::list<KivEntity*>> instanceLists_;
};

}  // namespace KIV_BASE
