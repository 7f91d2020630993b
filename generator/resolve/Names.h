// The two orders of names. Hosts see both, in type numbers and in the registry's lists.
#pragma once

#include <cstdint>
#include <string>

namespace generator {

std::string LowerCase(std::string name);
std::string UpperCase(std::string name);

/// Name order: the byte order of the lower-case names, so digits, then '_', then letters.
bool InNameOrder(const std::string& a, const std::string& b);

/// Key order: by the bits of the upper-case name's hash that `mask` keeps, then by its bytes.
bool InKeyOrder(const std::string& a, const std::string& b, std::uint32_t mask);

}  // namespace generator
