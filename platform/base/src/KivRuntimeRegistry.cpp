#include <KivBase/KivEntityRuntimeType.h>
#include <KivBase/KivRuntimeRegistry.h>

#include <list>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace KIV_BASE {
namespace {

constexpr const char* kIntegratedResources = "STEP_IR_AIC";

struct Schema {
  KivEntityRuntimeType* FindRecord(const std::string& entityName) const {
    const auto found = records.find(entityName);
    return found == records.end() ? nullptr : found->second;
  }

  /// The entity name that `name` is short for, or else `name` itself.
  const std::string& Expand(const std::string& name) const {
    const auto found = shortNameIndex.find(name);
    return found == shortNameIndex.end() ? name : found->second->entityName;
  }

  std::unordered_map<std::string, KivEntityRuntimeType*> records;
  std::list<KivShortName> shortNames;
  std::unordered_map<std::string, KivShortName*> shortNameIndex;
};

}  // namespace

struct KivRuntimeRegistry::Tables {
  const Schema* FindSchema(const std::string& name) const {
    const auto found = schemas.find(name);
    return found == schemas.end() ? nullptr : &found->second;
  }

  std::list<std::unique_ptr<KivEntityRuntimeType>> records;  // Replaced ones included.
  std::map<std::string, Schema> schemas;
};

KivRuntimeRegistry::KivRuntimeRegistry() : tables_(std::make_unique<Tables>()) {}

KivRuntimeRegistry::~KivRuntimeRegistry() = default;

KivRuntimeRegistry* KivRuntimeRegistry::GetInstance() {
  // Never destroyed, so that it outlives every static object of a host.
  static auto* const registry = new KivRuntimeRegistry;
  return registry;
}

// Both registrations allocate their list node first and splice it in last, so that a failure in
// between leaves no half-registered entry.

void KivRuntimeRegistry::RegisterEntityRuntimeType(KivEntityRuntimeType* record,
                                                   const std::string& /*key*/) {
  if (record == nullptr) {
    throw std::invalid_argument("a null record cannot be registered");
  }
  std::unique_ptr<KivEntityRuntimeType> owned(record);
  std::list<std::unique_ptr<KivEntityRuntimeType>> node;
  node.push_back(std::move(owned));

  KivEntityRuntimeType*& current =
      tables_->schemas[record->GetSchemaName()].records[record->GetName()];
  if (current != nullptr) {
    record->firstRegistration_ = current->firstRegistration_;
    current->replacement_ = record;
  }
  current = record;
  tables_->records.splice(tables_->records.end(), node);
}

void KivRuntimeRegistry::RegisterAdditionalEntityNameForType(const std::string& entityName,
                                                             const std::string& schemaName,
                                                             const std::string& shortName) {
  std::list<KivShortName> node;
  node.push_back({entityName, shortName});

  Schema& schema = tables_->schemas[schemaName];
  const auto [entry, isNew] = schema.shortNameIndex.try_emplace(shortName, &node.front());
  if (isNew) {
    schema.shortNames.splice(schema.shortNames.end(), node);
  } else {
    entry->second->entityName = entityName;
  }
}

KivEntityRuntimeType* KivRuntimeRegistry::GetEntityRuntimeType(
    const std::string& name, const std::string& schemaName) const {
  const Schema* schema = tables_->FindSchema(schemaName);
  if (schema == nullptr) {
    return nullptr;
  }
  if (KivEntityRuntimeType* record = schema->FindRecord(name)) {
    return record;
  }
  const std::string& entityName = schema->Expand(name);
  if (KivEntityRuntimeType* record = schema->FindRecord(entityName)) {
    return record;
  }
  const Schema* resources = tables_->FindSchema(kIntegratedResources);
  return resources == nullptr ? nullptr : resources->FindRecord(entityName);
}

std::vector<KivEntityRuntimeType*> KivRuntimeRegistry::GetEntityRuntimeTypes() const {
  std::vector<KivEntityRuntimeType*> inEffect;
  for (const auto& record : tables_->records) {
    if (record->replacement_ == nullptr) {
      inEffect.push_back(record.get());
    }
  }
  return inEffect;
}

std::vector<KivShortName> KivRuntimeRegistry::GetShortNames(const std::string& schemaName) const {
  const Schema* schema = tables_->FindSchema(schemaName);
  if (schema == nullptr) {
    return {};
  }
  return {schema->shortNames.begin(), schema->shortNames.end()};
}

}  // namespace KIV_BASE
