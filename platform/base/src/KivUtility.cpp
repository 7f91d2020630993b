#include <KivBase/KivUtility.h>

#include <atomic>
#include <stdexcept>

namespace KIV_BASE {
namespace {

std::atomic<KivUtility*> current = nullptr;

}  // namespace

KivUtility* KivUtility::GetInstance(bool required) {
  KivUtility* implementation = current.load();
  if (implementation == nullptr && required) {
    throw std::runtime_error("no schema utility is installed");
  }
  return implementation;
}

KivUtility* KivUtility::RegisterImplementation(KivUtility* implementation) {
  return current.exchange(implementation);
}

}  // namespace KIV_BASE
