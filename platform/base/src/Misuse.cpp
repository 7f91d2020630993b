#include "Misuse.h"

#include <KivBase/KivAttribute.h>

#include <stdexcept>

#include "ClassName.h"
#include "Notation.h"

namespace KIV_BASE {

void Refuse(const KivAttribute& attribute, const std::string& complaint) {
  throw std::invalid_argument(ClassName(typeid(attribute)) + " " + complaint);
}

void RequireKeyword(const KivAttribute& attribute, const std::string& what,
                    const std::string& text) {
  if (!IsKeyword(text)) {
    Refuse(attribute,
           "cannot take the " + what + " '" + text + "', which is no upper-case keyword");
  }
}

void RequireEntityNumber(int entityNumber) {
  if (entityNumber < 1) {
    throw std::invalid_argument("entity number " + std::to_string(entityNumber) + " is below 1");
  }
}

}  // namespace KIV_BASE
