// What the build tells the generator beside the models: the names of the library and of two files,
// and the numbering. And which files of a model's folder the generator reads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Generator.h"
#include "read/ModelError.h"

namespace generator {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the test, with two ready models beside it:
// "early", whose two entities P and Q come before those of the tested schema, and "resources",
// whose BASE and MORE have the numbers 1 and 2. A test writes "model", adjusts options_ and then
// calls Fault, which runs the generator.
class Build : public testing::Test {
 protected:
  void SetUp() override {
    // An aborted run may have left its folder behind, and old output would mislead the tests that
    // look at what exists.
    fs::remove_all(root_);
    Write("early", "schema E\n library L\n first_type_number 5\nentity P\nentity Q\n");
    Write("resources", "schema R\n library K\n first_type_number 1\nentity BASE\nentity MORE\n");
    options_.outputFolder = root_ / "out";
    options_.modelFolder = root_ / "model";
  }

  void TearDown() override { fs::remove_all(root_); }

  // Replaces the s.model of the folder, so a test can call it again for the next case or to
  // override a model from SetUp. Other files in the folder stay.
  void Write(const std::string& folder, const std::string& text) {
    fs::create_directories(root_ / folder);
    std::ofstream(root_ / folder / "s.model") << text;
  }

  fs::path Folder(const std::string& name) const { return root_ / name; }

  /// The fault that generating reports, or "no fault".
  std::string Fault() const {
    // Only a ModelError becomes a text to compare; any other exception leaves this method and
    // fails the test.
    try {
      Generate(options_);
    } catch (const ModelError& error) {
      const std::string text = error.what();
      return text.substr(text.rfind('/') + 1);  // Without the folder, which differs by machine.
    }
    return "no fault";
  }

  /// The line of the registration table that registers entity A of schema S.
  std::string RegistrationOfA() const {
    // If the source was not generated, the stream fails to open, the loop has no pass and the
    // result is "none".
    std::ifstream source(root_ / "out/src/S_Factory.cpp");
    for (std::string line; std::getline(source, line);) {
      if (line.find("{\"A\", &S::A::New") != std::string::npos) {
        // Drops the start of the row, so that the result begins with "New" and shows the numbers
        // after it.
        return line.substr(line.find("New"));
      }
    }
    return "none";
  }

  Options options_;

 private:
  fs::path root_ =
      fs::current_path() / "build" / testing::UnitTest::GetInstance()->current_test_info()->name();
};

// The early schema has two entities, which take 100 and 101, so A gets 102. The first_type_number
// 5 in the early model itself plays no part once the build gives the numbering.
TEST_F(Build, NumbersTheTypesAfterThoseOfTheEarlierSchemas) {
  Write("model", "schema S\n library L\nentity A\n");
  options_.firstTypeNumber = 100;
  options_.earlierModelFolders = {Folder("early")};

  EXPECT_EQ(Fault(), "no fault");
  EXPECT_EQ(RegistrationOfA(), "New, 0, 0, 0, 102,");
}

TEST_F(Build, TakesEveryModelFileButThoseThatEditorsLeave) {
  Write("model", "schema S\n library L\n first_type_number 1\nentity A\n");
  // A second file needs no schema line: its entity joins the schema that s.model declares.
  std::ofstream(Folder("model") / "more.model") << "entity B\n";
  std::ofstream(Folder("model") / ".notes.model") << "entity HIDDEN\n";
  // The link points to nothing, so a generator that tried to read it could not open it.
  fs::create_symlink("nowhere", Folder("model") / ".#s.model");  // Emacs's lock file
  ASSERT_EQ(Fault(), "no fault");

  std::string output;
  for (const auto& entry : fs::recursive_directory_iterator(Folder("out"))) {
    // The iterator yields the folders as well, and only regular files have text to append.
    if (entry.is_regular_file()) {
      std::ifstream file(entry.path());
      output.append(std::istreambuf_iterator<char>(file), {});
    }
  }
  EXPECT_NE(output.find("{\"B\", &S::B::New"), std::string::npos);
  EXPECT_EQ(output.find("HIDDEN"), std::string::npos);
}

TEST_F(Build, RefusesWhatDisagreesWithIt) {
  const struct {
    const char* model;
    const char* library;
    const char* header;
    const char* visitor;
    int firstTypeNumber;
    const char* fault;
  } cases[] = {
      {"schema S\n library L\n first_type_number 9\nentity A\n", "L", "S.h", "S_Visitor", 100,
       "s.model:3: the build numbers the types of S; leave this out"},
      {"schema S\n library L\nentity A\n", "L", "S.h", "S_Visitor", 0,
       "s.model:1: a schema needs a library and a first_type_number"},
      {"schema S\n library L\n first_type_number 9\nentity A\n", "L", "Other.h", "S_Visitor", 0,
       "s.model:1: the header is S.h here, but the build expects Other.h"},
      {"schema S\n library L\n visitor V\n first_type_number 9\nentity A\n", "L", "S.h",
       "S_Visitor", 0, "s.model:3: the visitor is V here, but the build expects S_Visitor"},
      {"schema S\n library LX\n first_type_number 9\nentity A\n", "L", "S.h", "S_Visitor", 0,
       "s.model:2: the library is LX here, but the build expects L"},
      {"schema S\n first_type_number 9\nentity A\n", "L", "S.h", "S_Visitor", 0,
       "s.model:1: a schema needs a library and a first_type_number"},
  };
  for (const auto& [model, library, header, visitor, firstTypeNumber, fault] : cases) {
    Write("model", model);
    options_.library = library;
    options_.header = header;
    options_.visitor = visitor;
    options_.firstTypeNumber = firstTypeNumber;
    EXPECT_EQ(Fault(), fault) << model;
    // The folder is absent at the start and Write never creates it, so its presence would mean
    // that output was written before the fault was found.
    EXPECT_FALSE(fs::exists(Folder("out"))) << model;
  }
}

// Both schemas have an X with an attribute y. The row for S's own X must refer to S_X_y, while Z,
// which inherits y from the X of the resources, must refer to R_X_y. This model of R replaces the
// one from SetUp and has a single entity, so that S can start at 2 without an overlap.
TEST_F(Build, AUtilityTellsClassesOfTheSameNameApart) {
  Write("resources", "schema R\n library K\n first_type_number 1\nentity X\n y KivLink\n");
  Write("model",
        "schema S\n library L\n first_type_number 2\nentity X\n y KivLink\nentity Z : R::X\n"
        "entity T\n inverse KivAggregation inverse\n from X.y order 1\n from Z.y order 2\n");
  options_.resourcesFolder = Folder("resources");
  ASSERT_EQ(Fault(), "no fault");

  std::ifstream source(Folder("out") / "src/S_Utility.cpp");
  std::string rows;
  for (std::string line; std::getline(source, line);) {
    // Picks out the table rows by their indentation and opening brace, and leaves the rest of the
    // source aside.
    if (line.starts_with("    {\"")) {
      rows += line + '\n';
    }
  }
  EXPECT_EQ(rows,
            "    {\"X\", S_X_y, S_T_inverse},\n"
            "    {\"Z\", R_X_y, S_T_inverse},\n");
}

// BASE and MORE take 1 and 2. S has one entity, so a start at 2 gives it the range 2 to 2, which
// collides with MORE, whereas 3 is the first free number.
TEST_F(Build, RefusesTypeNumbersThatTheResourcesHaveToo) {
  options_.resourcesFolder = Folder("resources");
  Write("model", "schema S\n library L\n first_type_number 2\nentity A\n");
  EXPECT_EQ(Fault(), "s.model:1: the type numbers of S, 2 to 2, overlap those of R, 1 to 2");

  Write("model", "schema S\n library L\n first_type_number 3\nentity A\n");
  EXPECT_EQ(Fault(), "no fault");
}

}  // namespace
}  // namespace generator
