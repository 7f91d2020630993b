#include "AdminNumbers.h"

#include <array>
#include <cstddef>
#include <new>
#include <stdexcept>

namespace KIV_BASE {

AdminNumbers& AdminNumbers::OfProcess() {
  // Built in place rather than allocated, so that it leaves no block allocated for good: a host
  // that counts the blocks it has not freed would see one appear with its first population.
  alignas(AdminNumbers) static std::array<std::byte, sizeof(AdminNumbers)> storage;
  static auto* const numbers = new (storage.data()) AdminNumbers;
  return *numbers;
}

unsigned AdminNumbers::Take() {
  const std::lock_guard lock(mutex_);
  if (inUse_.size() >= highest_) {
    throw std::length_error("every population number is in use");
  }
  unsigned number = last_;
  do {
    number = number % highest_ + 1;
  } while (inUse_.contains(number));
  inUse_.insert(number);
  last_ = number;
  return number;
}

void AdminNumbers::GiveBack(unsigned number) {
  const std::lock_guard lock(mutex_);
  inUse_.erase(number);
}

}  // namespace KIV_BASE
