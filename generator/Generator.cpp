/*
 * Takes one schema from its model folder to the generated files: load, read, resolve, check, emit,
 * write. If there is a resources folder, that schema is resolved first, because the main one is
 * resolved against it. The checks compare the model with what the build expects and throw
 * ModelError at the place in the model that is to blame. Writing comes last, so a refused model
 * leaves the output folder as it was.
 */
#include "Generator.h"

#include <optional>

#include "emit/Emitter.h"
#include "emit/Output.h"
#include "read/Reader.h"
#include "resolve/Resolver.h"

namespace generator {
namespace {

// `setting` serves twice: as the key that finds the location in the model and as the word in the
// message.
void RequireBuildsName(const SchemaDeclaration& schema, const std::string& setting,
                       const std::string& inModel, const std::string& inBuild) {
  if (!inBuild.empty() && inModel != inBuild) {
    throw ModelError(schema.LocationOf(setting), "the " + setting + " is " + inModel +
                                                     " here, but the build expects " + inBuild);
  }
}

// Earlier models are read but not resolved, since only their entity counts matter. If the build
// starts at 1000 and the earlier folders hold 300 and 50 entities, this schema starts at 1350.
void NumberAfterEarlierSchemas(SchemaDeclaration& schema, const Options& options) {
  if (options.firstTypeNumber == 0) {
    return;
  }
  if (schema.firstTypeNumber != 0) {
    throw ModelError(schema.LocationOf("first_type_number"),
                     "the build numbers the types of " + schema.name + "; leave this out");
  }
  schema.firstTypeNumber = options.firstTypeNumber;
  for (const auto& folder : options.earlierModelFolders) {
    schema.firstTypeNumber += static_cast<int>(ReadModel(LoadModelFiles(folder)).entities.size());
  }
}

// The range includes both ends: 25 entities from 100 on have the numbers 100 to 124.
struct TypeNumbers {
  explicit TypeNumbers(const Schema& schema)
      : first(schema.declaration.firstTypeNumber),
        last(first + static_cast<int>(schema.entities.size()) - 1) {}

  std::string ToString() const { return std::to_string(first) + " to " + std::to_string(last); }

  int first;
  int last;
};

void RejectSharedTypeNumbers(const Schema& schema, const Schema& resources) {
  const TypeNumbers own(schema);
  const TypeNumbers theirs(resources);
  // Two ranges overlap if each starts no later than the other ends: 1 to 50 and 50 to 80 share 50,
  // but 1 to 49 and 50 to 80 share nothing.
  if (own.first <= theirs.last && theirs.first <= own.last) {
    throw ModelError(schema.declaration.location,
                     "the type numbers of " + schema.declaration.name + ", " + own.ToString() +
                         ", overlap those of " + resources.declaration.name + ", " +
                         theirs.ToString());
  }
}

}  // namespace

void Generate(const Options& options) {
  // Has to outlive `schema`: Resolve gets its address, and Emit still reads the resources through
  // the schema.
  std::optional<Schema> resources;
  if (!options.resourcesFolder.empty()) {
    resources = Resolve(ReadModel(LoadModelFiles(options.resourcesFolder)), nullptr);
  }
  Model model = ReadModel(LoadModelFiles(options.modelFolder));
  NumberAfterEarlierSchemas(model.schema, options);

  // Resolving has made sure that the model names its library.
  const Schema schema = Resolve(std::move(model), resources ? &*resources : nullptr);
  const SchemaDeclaration& declaration = schema.declaration;
  RequireBuildsName(declaration, "library", declaration.library, options.library);
  RequireBuildsName(declaration, "header", declaration.header, options.header);
  RequireBuildsName(declaration, "visitor", declaration.visitor, options.visitor);
  if (resources) {
    RejectSharedTypeNumbers(schema, *resources);
  }
  WriteFiles(Emit(schema, options.entitySourceCount), options.outputFolder);
}

}  // namespace generator
