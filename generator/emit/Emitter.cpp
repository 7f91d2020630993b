/*
 * Collects the complete output of a schema in memory, as texts by path. Each part adds its headers
 * and sources to the same SchemaFiles, and the main header, which includes the public ones, is
 * added at the end. Writing to disk is left to the caller.
 */
#include "emit/Emitter.h"

#include "emit/SchemaFiles.h"

namespace generator {
namespace {

constexpr std::string_view kMainHeader = R"(
//
// Everything that a host needs of $schema$.
#pragma once

#include <$library$/$schema$_Entities.h>
#include <$library$/$schema$_Enumerations.h>
#include <$library$/$factory$.h>
#include <$library$/$schema$_Selects.h>
$utility$
#include <$library$/$visitor$.h>
)";

}  // namespace

Files Emit(const Schema& schema, int entitySourceCount) {
  SchemaFiles files(schema);
  EmitEnumerations(schema, files);
  EmitSelects(schema, files);
  EmitEntityHeader(schema, files);
  EmitEntitySources(schema, entitySourceCount, files);
  EmitFactory(schema, files);
  EmitVisitor(schema, files);

  // A schema that builds on the resources has a utility.
  std::string utility;
  // Stays empty without resources, so the main header doesn't include a utility that was not
  // emitted.
  if (schema.resources != nullptr) {
    EmitUtility(schema, files);
    utility = files.Render("#include <$library$/$schema$_Utility.h>\n");
  }
  files.Add("include/$library$/" + schema.declaration.header,
            files.Render(kMainHeader, {{"utility", utility}}));
  return files.GetFiles();
}

}  // namespace generator
