// The loop that every generated factory runs its constant tables through.
#pragma once

#include <KivBase/KivBase.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace KIV_AP {

using NameList = std::initializer_list<const char*>;

/// What a KivEntityRuntimeType is made from. Each list holds at least its fixed first name.
struct EntityRow {
  const char* entityName;
  KIV_BASE::KivEntity* (*creator)();
  int nofExplicitMembers;
  int nofInverseMembers;
  int externalMappingStartIndex;
  int typeNumber;
  NameList superClasses;
  NameList subClasses;
  NameList memberNames;
};

struct ShortNameRow {
  const char* entityName;
  const char* shortName;
};

/// Registers rows, in order, on behalf of a factory.
///
/// An exception ends the run: the rows before it stay registered, what had been built for the
/// failing row is released, and the same tables can be run again.
class Registration {
 public:
  /// KivObjectFactory::Add is protected, so the factory has to lend it.
  using AddOperation = void (KIV_BASE::KivObjectFactory::*)(std::vector<std::string>*&, std::string,
                                                            bool);

  Registration(std::string schemaName, KIV_BASE::KivObjectFactory& factory, AddOperation add);

  void RegisterEntityTypes(std::span<const EntityRow> rows) const;
  void RegisterShortNames(std::span<const ShortNameRow> rows) const;

 private:
  std::unique_ptr<std::vector<std::string>> MakeList(NameList names) const;

  std::string schemaName_;
  KIV_BASE::KivObjectFactory* factory_;
  AddOperation add_;
  KIV_BASE::KivRuntimeRegistry* registry_;
};

}  // namespace KIV_AP
