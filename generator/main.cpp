#include <charconv>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Generator.h"

namespace {

constexpr const char* kUsage =
    "usage: kivap-generator OUTPUT_FOLDER ENTITY_SOURCE_COUNT MODEL_FOLDER [RESOURCES_FOLDER]\n"
    "                       [--library NAME] [--header NAME] [--visitor NAME]\n"
    "                       [--first-type-number N [--after EARLIER_MODEL_FOLDER]...]\n";

/// 0 unless the text is a number.
int ParseCount(const std::string& text) {
  int count = 0;
  const char* const end = text.data() + text.size();
  return std::from_chars(text.data(), end, count).ptr == end ? count : 0;
}

/// Fills the options from the arguments; false if they do not fit the usage.
bool Parse(const std::vector<std::string>& arguments, generator::Options& options) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!argument.starts_with("--")) {
      positional.push_back(argument);
      continue;
    }
    if (++i == arguments.size()) {
      return false;
    }
    const std::string& value = arguments[i];
    if (argument == "--library") {
      options.library = value;
    } else if (argument == "--header") {
      options.header = value;
    } else if (argument == "--visitor") {
      options.visitor = value;
    } else if (argument == "--first-type-number" && ParseCount(value) > 0) {
      options.firstTypeNumber = ParseCount(value);
    } else if (argument == "--after") {
      options.earlierModelFolders.emplace_back(value);
    } else {
      return false;
    }
  }
  if (positional.size() < 3 || positional.size() > 4 || ParseCount(positional[1]) < 1 ||
      (options.firstTypeNumber == 0 && !options.earlierModelFolders.empty())) {
    return false;
  }
  options.outputFolder = positional[0];
  options.entitySourceCount = ParseCount(positional[1]);
  options.modelFolder = positional[2];
  options.resourcesFolder = positional.size() == 4 ? positional[3] : "";
  return true;
}

}  // namespace

int main(int argc, char** argv) try {
  generator::Options options;
  if (!Parse({argv + 1, argv + argc}, options)) {
    std::cerr << kUsage;
    return 2;
  }
  generator::Generate(options);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
