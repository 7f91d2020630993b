#pragma once

#include <string>
#include <string_view>

#include "emit/Emitter.h"
#include "emit/Template.h"
#include "resolve/Schema.h"

namespace generator {

/// Collects the files of one schema and gives them all the same frame.
///
/// Every template that goes through it can use `$schema$`, `$library$`, `$api$`, `$factory$` and
/// `$visitor$`.
class SchemaFiles {
 public:
  explicit SchemaFiles(const Schema& schema);

  std::string Render(std::string_view text, Variables more = {}) const;

  /// The name and the `includes` are templates; the `body` goes into the schema's namespace. A
  /// header includes KivBase and the library's export macro without being told.
  void AddHeader(std::string_view name, std::string_view includes, const std::string& body);
  void AddSource(std::string_view name, std::string_view includes, const std::string& body);
  /// Adds only the do-not-edit line to the text, sorts its includes and wraps its long lines. The
  /// path is a template.
  void Add(std::string_view path, const std::string& text);

  const Files& GetFiles() const { return files_; }

 private:
  std::string InNamespace(std::string_view includes, const std::string& body) const;

  Variables variables_;
  Files files_;
};

// One emitter per kind of class.
void EmitEnumerations(const Schema& schema, SchemaFiles& files);
void EmitSelects(const Schema& schema, SchemaFiles& files);
void EmitEntityHeader(const Schema& schema, SchemaFiles& files);
void EmitEntitySources(const Schema& schema, int sourceCount, SchemaFiles& files);
void EmitFactory(const Schema& schema, SchemaFiles& files);
void EmitVisitor(const Schema& schema, SchemaFiles& files);
/// For a schema that builds on the resources.
void EmitUtility(const Schema& schema, SchemaFiles& files);

}  // namespace generator
