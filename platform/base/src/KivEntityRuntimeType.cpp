#include <KivBase/KivEntityRuntimeType.h>

#include <mutex>
#include <utility>

namespace KIV_BASE {
namespace {

// Populations on different threads meet in the records' tables of instance lists. A list itself
// belongs to one population and needs no lock.
std::mutex instanceListsMutex;

}  // namespace

KivEntityRuntimeType::KivEntityRuntimeType(
    std::string entityName, std::string schemaName, Creator creator, int nofExplicitMembers,
    int nofInverseMembers, int externalMappingStartIndex, bool insertInObjTree,
    std::vector<std::string>* superClasses, std::vector<std::string>* subClasses,
    std::vector<std::string>* memberNames, int typeNumber) noexcept
    : KivRuntimeType(std::move(entityName), std::move(schemaName)),
      creator_(creator),
      nofExplicitMembers_(nofExplicitMembers),
      nofInverseMembers_(nofInverseMembers),
      externalMappingStartIndex_(externalMappingStartIndex),
      insertInObjTree_(insertInObjTree),
      superClasses_(superClasses),
      subClasses_(subClasses),
      memberNames_(memberNames),
      typeNumber_(typeNumber) {}

KivEntityRuntimeType::~KivEntityRuntimeType() = default;

KivEntityPtr KivEntityRuntimeType::CreateInstance() const {
  // The creation function of a replaced record may lie in a library that has been unloaded.
  const KivEntityRuntimeType* latest = this;
  while (latest->replacement_ != nullptr) {
    latest = latest->replacement_;
  }
  KivEntityPtr entity(latest->creator_());
  entity->RememberRuntimeType(latest);
  return entity;
}

const std::list<KivEntity*>* KivEntityRuntimeType::GetInstanceList(unsigned adminNumber) const {
  const std::scoped_lock lock(instanceListsMutex);
  const auto& lists = firstRegistration_->instanceLists_;
  const auto found = lists.find(adminNumber);
  return found == lists.end() || found->second.empty() ? nullptr : &found->second;
}

std::list<KivEntity*>& KivEntityRuntimeType::OpenInstanceList(unsigned adminNumber) {
  const std::scoped_lock lock(instanceListsMutex);
  return firstRegistration_->instanceLists_[adminNumber];
}

void KivEntityRuntimeType::CloseInstanceList(unsigned adminNumber) noexcept {
  const std::scoped_lock lock(instanceListsMutex);
  firstRegistration_->instanceLists_.erase(adminNumber);
}

}  // namespace KIV_BASE
