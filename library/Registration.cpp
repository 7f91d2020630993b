#include "Registration.h"

#include <tuple>
#include <utility>

namespace KIV_AP {

Registration::Registration(std::string schemaName, KIV_BASE::KivObjectFactory& factory,
                           AddOperation add)
    : schemaName_(std::move(schemaName)),
      factory_(&factory),
      add_(add),
      registry_(KIV_BASE::KivRuntimeRegistry::GetInstance()) {}

void Registration::RegisterEntityTypes(std::span<const EntityRow> rows) const {
  const std::string key;
  for (const EntityRow& row : rows) {
    auto superClasses = MakeList(row.superClasses);
    auto subClasses = MakeList(row.subClasses);
    auto memberNames = MakeList(row.memberNames);
    auto* record = new KIV_BASE::KivEntityRuntimeType(
        row.entityName, schemaName_, row.creator, row.nofExplicitMembers, row.nofInverseMembers,
        row.externalMappingStartIndex, /*insertInObjTree=*/false, superClasses.get(),
        subClasses.get(), memberNames.get(), row.typeNumber);

    // Only now that it exists does the record own the lists.
    std::ignore = superClasses.release();
    std::ignore = subClasses.release();
    std::ignore = memberNames.release();
    registry_->RegisterEntityRuntimeType(record, key);
  }
}

void Registration::RegisterShortNames(std::span<const ShortNameRow> rows) const {
  for (const ShortNameRow& row : rows) {
    registry_->RegisterAdditionalEntityNameForType(row.entityName, schemaName_, row.shortName);
  }
}

std::unique_ptr<std::vector<std::string>> Registration::MakeList(NameList names) const {
  std::unique_ptr<std::vector<std::string>> owner;
  std::vector<std::string>* list = nullptr;
  for (const char* name : names) {
    const bool startNew = list == nullptr;
    (factory_->*add_)(list, name, startNew);
    if (startNew) {
      owner.reset(list);
    }
  }
  return owner;
}

}  // namespace KIV_AP
