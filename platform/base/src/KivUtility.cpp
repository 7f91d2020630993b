#include <KivBase/KivUtility.h>

#include <atomic>
#include <stdexcept>

namespace KIV_BASE {
namespace {

std::atomic<KivUtility*> current = nullptr;

// Thrown from a member of an exported class, MinGW would export the exception's type information.
[[noreturn]] void ThrowNoneInstalled() {
  throw std::runtime_error("no schema utility is installed");
}

}  // namespace

KivUtility* KivUtility::GetInstance(bool required) {
  KivUtility* implementation = current.load();
  if (implementation == nullptr && required) {
    ThrowNoneInstalled();
  }
  return implementation;
}

KivUtility* KivUtility::RegisterImplementation(KivUtility* implementation) {
  return current.exchange(implementation);
}

}  // namespace KIV_BASE
