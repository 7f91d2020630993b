/*
 * Compares names in two orders that depend on nothing but the names themselves and, for key order,
 * the mask.
 */
#include "resolve/Names.h"

#include <cctype>

namespace generator {
namespace {

std::uint32_t Key(const std::string& name) {
  std::uint32_t hash = 0;
  for (const char character : name) {
    // The unsigned sum wraps at 32 bits. `AB` gives 31 * 65 + 66 = 2081.
    hash = 31 * hash + static_cast<unsigned char>(character);
  }
  // Mixes the upper half into the lower, so that a mask of low bits still depends on all of the
  // hash.
  return hash ^ (hash >> 16U);
}

}  // namespace

std::string LowerCase(std::string name) {
  for (char& character : name) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold.
    character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  }
  return name;
}

std::string UpperCase(std::string name) {
  for (char& character : name) {
    character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  }
  return name;
}

bool InNameOrder(const std::string& a, const std::string& b) {
  return LowerCase(a) < LowerCase(b);
}

bool InKeyOrder(const std::string& a, const std::string& b, std::uint32_t mask) {
  const std::uint32_t keyOfA = Key(a) & mask;
  const std::uint32_t keyOfB = Key(b) & mask;
  // Names with equal masked keys still need a fixed order. With a mask of 0 that is all of them.
  return keyOfA != keyOfB ? keyOfA < keyOfB : a < b;
}

}  // namespace generator
