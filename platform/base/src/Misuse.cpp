#include "Misuse.h"

#include <KivBase/KivAttribute.h>

#include <stdexcept>

#include "ClassName.h"

namespace KIV_BASE {

void Refuse(const KivAttribute& attribute, const std::string& complaint) {
  throw std::invalid_argument(ClassName(typeid(attribute)) + " " + complaint);
}

void RequireEntityNumber(int entityNumber) {
  if (entityNumber < 1) {
    throw std::invalid_argument("entity number " + std::to_string(entityNumber) + " is below 1");
  }
}

}  // namespace KIV_BASE
