#include <charconv>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Generator.h"

namespace {

/// 0 unless the text is a number.
int ParseCount(const std::string& text) {
  int count = 0;
  const char* const end = text.data() + text.size();
  return std::from_chars(text.data(), end, count).ptr == end ? count : 0;
}

}  // namespace

int main(int argc, char** argv) try {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 3 || arguments.size() > 4 || ParseCount(arguments[1]) < 1) {
    std::cerr << "usage: kivap-generator OUTPUT_FOLDER ENTITY_SOURCE_COUNT MODEL_FOLDER "
                 "[RESOURCES_FOLDER]\n";
    return 2;
  }
  generator::Generate({.outputFolder = arguments[0],
                       .entitySourceCount = ParseCount(arguments[1]),
                       .modelFolder = arguments[2],
                       .resourcesFolder = arguments.size() == 4 ? arguments[3] : ""});
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
