// These come first: in the usual order MinGW's GCC exports std::runtime_error's type information.
#include <atomic>
#include <stdexcept>

#include <KivBase/KivUtility.h>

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
