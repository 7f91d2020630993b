#pragma once

#include <KivBase/Export.h>

#include <memory>
#include <string>
#include <vector>

namespace KIV_BASE {

class KivEntityRuntimeType;

struct KivShortName {
  std::string entityName;
  std::string shortName;
};

/// The process-wide table of entity types, which libraries fill while they are loaded.
///
/// It is never destroyed and takes no lock: threads may read it side by side, but not while one
/// of them registers.
class KIVBASE_API KivRuntimeRegistry {
 public:
  KivRuntimeRegistry(const KivRuntimeRegistry&) = delete;
  KivRuntimeRegistry& operator=(const KivRuntimeRegistry&) = delete;

  static KivRuntimeRegistry* GetInstance();

  /// Owns the record from the call on, even if the call throws. A second registration of an entity
  /// and schema takes effect; the first record and the instance lists stay valid. The key has no
  /// meaning to this registry.
  void RegisterEntityRuntimeType(KivEntityRuntimeType* record, const std::string& key);
  /// Gives an entity type a further name within a schema, whether or not it has a record.
  void RegisterAdditionalEntityNameForType(const std::string& entityName,
                                           const std::string& schemaName,
                                           const std::string& shortName);

  /// Finds a type by its (upper-case) entity name or short name. Where a known schema has no class
  /// of its own, the integrated-resources type of that name is given. Null if there is none.
  KivEntityRuntimeType* GetEntityRuntimeType(const std::string& name,
                                             const std::string& schemaName) const;
  /// The records in effect, of all schemas, in order of registration.
  std::vector<KivEntityRuntimeType*> GetEntityRuntimeTypes() const;
  /// A schema's short names, in order of registration.
  std::vector<KivShortName> GetShortNames(const std::string& schemaName) const;

 private:
  struct Tables;

  KivRuntimeRegistry();
  ~KivRuntimeRegistry();

  std::unique_ptr<Tables> tables_;
};

}  // namespace KIV_BASE
