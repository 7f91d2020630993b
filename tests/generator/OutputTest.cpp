/*
 * Checks which files a run of the generator writes, and how templates are filled in. The fixture
 * sets the output files back by a day before each run, so a file with a recent time afterwards
 * must have been written by that run. GenerateFrom therefore has to come before each use of
 * Touched.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "Generator.h"
#include "emit/Template.h"
#include "read/ModelError.h"

namespace generator {
namespace {

namespace fs = std::filesystem;
using Paths = std::set<std::string>;

class Output : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(root_ / "model");
    fs::create_directories(root_ / "out");
  }

  void TearDown() override { fs::remove_all(root_); }

  /// Generates from these declarations; afterwards Touched tells what that wrote.
  void GenerateFrom(const std::string& declarations) {
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "out")) {
      fs::last_write_time(entry, longAgo_);
    }
    // Replaces the model of the previous run, while the output of that run stays for comparison.
    std::ofstream(root_ / "model/s.model") << "schema S\n library L\n first_type_number 1\n"
                                           << declarations;
    Options options;
    options.outputFolder = root_ / "out";
    options.entitySourceCount = 2;
    options.modelFolder = root_ / "model";
    Generate(options);
  }

  Paths Touched() const {
    Paths touched;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "out")) {
      // The hour lies well between the backdated time and now, so coarse file times cannot blur
      // the difference.
      if (entry.is_regular_file() && entry.last_write_time() > longAgo_ + std::chrono::hours(1)) {
        touched.insert(entry.path().filename().string());
      }
    }
    return touched;
  }

 private:
  fs::path root_ =
      fs::current_path() / "output" / testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::file_time_type longAgo_ = fs::file_time_type::clock::now() - std::chrono::hours(24);
};

TEST_F(Output, OnlyFilesWhoseTextChangesAreTouched) {
  GenerateFrom("entity A\nentity B : A\nselect X\n");
  EXPECT_TRUE(Touched().contains("S_Entities2.cpp"));

  // The same declarations in another order must give the same text, so nothing is written.
  GenerateFrom("select X\nentity B : A\nentity A\n");
  EXPECT_EQ(Touched(), Paths{});

  // Only the select has gained a member, so the entity sources stay untouched.
  GenerateFrom("entity A\nentity B : A\nselect X\n entity A\n");
  EXPECT_EQ(Touched(), (Paths{"S_Selects.cpp", "S_Selects.h"}));
}

TEST_F(Output, AFaultyModelWritesNothing) {
  EXPECT_THROW(GenerateFrom("entity A\nentity Z : NOTHING\n"), ModelError);
  EXPECT_EQ(Touched(), Paths{});
}

TEST(Template, FailsOnAnUnknownVariable) {
  // The empty block leaves no blank line, and a value that looks like a variable is inserted as it
  // is, not filled in again.
  EXPECT_EQ(Render("\n$block$\n$word$!\n", {{"block", ""}, {"word", "$a$"}}), "$a$!\n");
  EXPECT_THROW(Render("$wrod$", {{"word", ""}}), std::logic_error);
  // A variable without its closing sign is refused too.
  EXPECT_THROW(Render("$word", {{"word", ""}}), std::logic_error);
}

}  // namespace
}  // namespace generator
