// The least that an operation can cost. In a source of their own, so that the compiler knows no
// more about them than about the library's classes.
#pragma once

#include <array>
#include <memory>

class Table {
 public:
  virtual ~Table() = default;
  virtual void* At(int index);

 private:
  std::array<void*, 5> entries_{};
};

std::unique_ptr<Table> MakeTable();
