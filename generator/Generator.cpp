#include "Generator.h"

#include <optional>

#include "emit/Emitter.h"
#include "emit/Output.h"
#include "read/Reader.h"
#include "resolve/Resolver.h"

namespace generator {

void Generate(const Options& options) {
  std::optional<Schema> resources;
  if (!options.resourcesFolder.empty()) {
    resources = Resolve(ReadModel(LoadModelFiles(options.resourcesFolder)), nullptr);
  }
  const Schema schema =
      Resolve(ReadModel(LoadModelFiles(options.modelFolder)), resources ? &*resources : nullptr);
  WriteFiles(Emit(schema, options.entitySourceCount), options.outputFolder);
}

}  // namespace generator
