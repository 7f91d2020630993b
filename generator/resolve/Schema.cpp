#include "resolve/Schema.h"

namespace generator {

const Entity* Schema::FindEntity(const std::string& name) const {
  const auto found = std::find_if(entities.begin(), entities.end(),
                                  [&](const auto& entity) { return entity->name == name; });
  return found == entities.end() ? nullptr : found->get();
}

}  // namespace generator
