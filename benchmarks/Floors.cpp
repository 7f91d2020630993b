/*
 * Supplies the benchmarks with the plain virtual call and array read that they compare against.
 */
#include "Floors.h"

void* Table::At(int index) {
  return entries_[index];
}

std::unique_ptr<Table> MakeTable() {
  return std::make_unique<Table>();
}
