/*
 * Orders a schema's entities so that supertypes come first, and flattens the graph of supertypes
 * upwards and downwards. DefinitionOrder has to run before the other two: Ancestors reads the
 * finished lists of the supertypes, and Descendants calls itself for each subtype, which ends only
 * because a cycle has been ruled out. The lists hold pointers to entities that the schemas own.
 */
#include "resolve/Hierarchy.h"

#include <set>

#include "resolve/Names.h"

namespace generator {
namespace {

// 4095 is 0xFFF, so subtypes are ordered by the low 12 bits of their names' keys, and by bytes
// where those agree.
constexpr std::uint32_t kSubtypeMask = 4095;

bool Contains(const std::vector<const Entity*>& entities, const Entity* entity) {
  return std::find(entities.begin(), entities.end(), entity) != entities.end();
}

void AppendOnce(std::vector<const Entity*>& entities, const Entity* entity) {
  if (!Contains(entities, entity)) {
    entities.push_back(entity);
  }
}

// A supertype from another schema is never in `undefined`, which starts with this schema's
// entities alone, so it holds nothing back.
const Entity* UndefinedSupertype(const Entity& entity, const std::set<const Entity*>& undefined) {
  for (const Entity* supertype : entity.supertypes) {
    if (undefined.contains(supertype)) {
      return supertype;
    }
  }
  return nullptr;
}

// Every undefined entity waits for another, so following them from any one ends in a cycle.
[[noreturn]] void ReportCycle(const Entity* entity, const std::set<const Entity*>& undefined) {
  std::vector<const Entity*> path;
  // Stops at the first entity met twice. If B waits for C, C for D and D for C, the path is B, C,
  // D and the walk ends at C. The text starts from there, without B: `C : D : C`.
  while (!Contains(path, entity)) {
    path.push_back(entity);
    entity = UndefinedSupertype(*entity, undefined);
  }
  std::string cycle;
  for (auto step = std::find(path.begin(), path.end(), entity); step != path.end(); ++step) {
    cycle += (*step)->name + " : ";
  }
  throw ModelError(entity->location, "cycle of supertypes: " + cycle + entity->name);
}

}  // namespace

std::vector<Entity*> DefinitionOrder(const Schema& schema) {
  std::vector<Entity*> waiting;
  for (const auto& entity : schema.entities) {
    waiting.push_back(entity.get());
  }
  std::set<const Entity*> undefined(waiting.begin(), waiting.end());

  std::vector<Entity*> order;
  while (!waiting.empty()) {
    std::vector<Entity*> stillWaiting;
    for (Entity* entity : waiting) {
      if (UndefinedSupertype(*entity, undefined) != nullptr) {
        stillWaiting.push_back(entity);
      } else {
        order.push_back(entity);
        // Erasing at once lets later entities of the same sweep follow. With A and C both below B,
        // the first sweep takes B and C, the second A.
        undefined.erase(entity);
      }
    }
    // A sweep that takes nothing would repeat forever.
    if (stillWaiting.size() == waiting.size()) {
      ReportCycle(waiting.front(), undefined);
    }
    waiting = std::move(stillWaiting);
  }
  return order;
}

std::vector<const Entity*> Ancestors(const Entity& entity) {
  std::vector<const Entity*> ancestors;
  for (const Entity* supertype : entity.supertypes) {
    for (const Entity* ancestor : supertype->ancestors) {
      // Shared ancestors keep their first place: if B and C are both below A, an entity with
      // supertypes B and C gets A, B, C.
      AppendOnce(ancestors, ancestor);
    }
    AppendOnce(ancestors, supertype);
  }
  return ancestors;
}

std::vector<const Entity*> Descendants(const Entity& entity, const Schema& schema) {
  std::vector<const Entity*> subtypes;
  // Only this schema is searched, so subtypes that another schema declares are not in the list.
  for (const auto& candidate : schema.entities) {
    if (Contains(candidate->supertypes, &entity)) {
      subtypes.push_back(candidate.get());
    }
  }
  std::sort(subtypes.begin(), subtypes.end(), [](const Entity* a, const Entity* b) {
    return InKeyOrder(a->name, b->name, kSubtypeMask);
  });

  std::vector<const Entity*> descendants;
  for (const Entity* subtype : subtypes) {
    for (const Entity* descendant : Descendants(*subtype, schema)) {
      AppendOnce(descendants, descendant);
    }
    AppendOnce(descendants, subtype);
  }
  return descendants;
}

}  // namespace generator
