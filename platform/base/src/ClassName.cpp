#include "ClassName.h"

#include <cstdlib>
#include <memory>
#include <new>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace KIV_BASE {

std::string ClassName(const std::type_info& type) {
#if __has_include(<cxxabi.h>)
  constexpr int kOutOfMemory = -1;
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  if (status == kOutOfMemory) {
    throw std::bad_alloc();
  }
  return name ? name.get() : type.name();
#else
  // The Microsoft runtime says "class AP242::DATUM_SYSTEM".
  const std::string name = type.name();
  return name.substr(name.find(' ') + 1);
#endif
}

std::vector<const std::type_info*> DirectBases([[maybe_unused]] const std::type_info& type) {
  std::vector<const std::type_info*> bases;
#ifdef __GLIBCXX__
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    bases.push_back(single->__base_type);
  } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    const abi::__base_class_type_info* base = several->__base_info;
    for (unsigned i = 0; i < several->__base_count; ++i) {
      bases.push_back(base[i].__base_type);
    }
  }
#endif
  return bases;
}

}  // namespace KIV_BASE
