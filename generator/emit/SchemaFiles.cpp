#include "emit/SchemaFiles.h"

#include <filesystem>
#include <utility>

#include "resolve/Names.h"

namespace generator {
namespace {

constexpr std::string_view kCommonIncludes = R"(
#include <KivBase/KivBase.h>
#include <$library$/Export.h>
)";

// The model's folder as "schemas/ap242": no more of the path, so that the output does not depend
// on where the sources lie.
std::string ModelFolder(const Schema& schema) {
  const auto folder = std::filesystem::path(schema.declaration.location.file).parent_path();
  return (folder.parent_path().filename() / folder.filename()).generic_string();
}

}  // namespace

SchemaFiles::SchemaFiles(const Schema& schema)
    : variables_{{"schema", schema.declaration.name},
                 {"library", schema.declaration.library},
                 {"api", UpperCase(schema.declaration.library) + "_API"},
                 {"factory", schema.declaration.name + "_Factory"},
                 {"visitor", schema.declaration.visitor},
                 {"model_folder", ModelFolder(schema)}} {}

std::string SchemaFiles::Render(std::string_view text, Variables more) const {
  return generator::Render(text, With(variables_, std::move(more)));
}

void SchemaFiles::AddHeader(std::string_view name, std::string_view includes,
                            const std::string& body) {
  Add("include/$library$/" + std::string(name),
      "#pragma once\n\n" + InNamespace(std::string(kCommonIncludes) + Render(includes), body));
}

void SchemaFiles::AddSource(std::string_view name, std::string_view includes,
                            const std::string& body) {
  Add("src/" + std::string(name), InNamespace(includes, body));
}

void SchemaFiles::Add(std::string_view path, const std::string& text) {
  files_[Render(path)] = Render("// Generated from the models in $model_folder$. Do not edit.\n") +
                         WrapLongLines(SortIncludes(text));
}

std::string SchemaFiles::InNamespace(std::string_view includes, const std::string& body) const {
  return Render(R"(
$includes$

namespace $schema$ {

$body$
}  // namespace $schema$
)",
                {{"includes", Render(includes)}, {"body", body}});
}

}  // namespace generator
