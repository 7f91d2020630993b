// What the parts of an entity are called in C++.
#pragma once

#include <string>
#include <vector>

#include "resolve/Schema.h"

namespace generator {

/// The attribute's name, with '_' behind if it is taken: `operator_`.
std::string FieldName(const Attribute& attribute);

/// The qualified names of the classes that the entity's class derives from directly.
std::vector<std::string> DirectBases(const Entity& entity);

/// The qualified names of KivEntity and all ancestor classes, in order of construction.
std::vector<std::string> VirtualBases(const Entity& entity);

std::vector<std::string> QualifiedNames(const std::vector<const Entity*>& entities);

/// `#include <KivIRAIC/KivIRAIC.h>` and a line break, or nothing if the schema has no resources.
std::string ResourcesInclude(const Schema& schema);

}  // namespace generator
