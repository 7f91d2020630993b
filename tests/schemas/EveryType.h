// What the tests need of each entity class and cannot get through KivEntity. The build makes one
// source per schema from Types.cpp.in, which fills it in.
#pragma once

#include <KivBase/KivBase.h>

#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

struct TypeUnderTest {
  const char* schema;
  const char* name;
  const std::type_info* type;
  std::size_t size;
  KIV_BASE::KivEntity* (*copy)(const KIV_BASE::KivEntity& source);
  void (*assign)(KIV_BASE::KivEntity& target, const KIV_BASE::KivEntity& source);
  /// Has the instance accept a visitor of this schema; gives the operations that it reached.
  std::string (*visit)(KIV_BASE::KivEntity& entity);
};

template <typename Class>
KIV_BASE::KivEntity* CopyAs(const KIV_BASE::KivEntity& source) {
  return new Class(dynamic_cast<const Class&>(source));
}

template <typename Class>
void AssignAs(KIV_BASE::KivEntity& target, const KIV_BASE::KivEntity& source) {
  dynamic_cast<Class&>(target) = dynamic_cast<const Class&>(source);
}

std::vector<TypeUnderTest> TypesOfSTEP_IR_AIC();
std::vector<TypeUnderTest> TypesOfCONFIG_CONTROL_DESIGN();
std::vector<TypeUnderTest> TypesOfAP203_E2();
std::vector<TypeUnderTest> TypesOfAUTOMOTIVE_DESIGN();
std::vector<TypeUnderTest> TypesOfAP242();
