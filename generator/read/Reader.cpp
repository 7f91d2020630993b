/*
 * Turns model text into a Model in one pass. LoadModelFiles gathers the texts, ReadModel cuts each
 * one into blocks, and ReadBlock picks a reader by the first word of a block's head. The readers
 * take words from the front of a Line, so the order of their Take calls is the grammar. They leave
 * surplus words where they are, and ReadBlock checks for those once the reader is done. The first
 * fault ends the reading with an exception.
 */
#include "read/Reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "read/Line.h"

namespace generator {
namespace {

void ReadSetting(Line& line, SchemaDeclaration& schema) {
  if (line.TakeIf("library")) {
    schema.library = line.TakeWord("a library name");
  } else if (line.TakeIf("header")) {
    schema.header = line.TakeWord("a file name");
  } else if (line.TakeIf("visitor")) {
    schema.visitor = line.TakeWord("a class name");
  } else if (line.TakeIf("first_type_number")) {
    schema.firstTypeNumber = line.TakeNumber("a type number");
  } else if (line.TakeIf("short_name_mask")) {
    schema.shortNameMask = line.TakeNumber("a mask");
  } else if (line.TakeIf("types_per_init")) {
    schema.typesPerInit = line.TakeNumber("a count");
  } else {
    line.FailExpecting("a schema setting");
  }
}

SchemaDeclaration ReadSchema(Block& block) {
  SchemaDeclaration schema;
  schema.location = block.head.GetLocation();
  schema.name = block.head.TakeUpperCaseName("a schema name");
  // Defaults that a `header` or `visitor` line in the body replaces, so they must be set before
  // the loop. A schema AP242 starts with AP242.h and AP242_Visitor.
  schema.header = schema.name + ".h";
  schema.visitor = schema.name + "_Visitor";
  for (Line& line : block.body) {
    // Takes the word from a copy, so that ReadSetting still finds it at the front of the line
    // itself.
    const std::string setting = Line(line).TakeWord("a schema setting");
    // A second `library` line is refused here rather than left to overwrite the first. The stored
    // location later lets a fault point at the line of the setting.
    if (!schema.settings.emplace(setting, line.GetLocation()).second) {
      throw ModelError(line.GetLocation(), "duplicate setting " + setting);
    }
    ReadSetting(line, schema);
  }
  return schema;
}

AttributeDeclaration ReadAttribute(Line& line) {
  // A braced list is evaluated from left to right, unlike the arguments of an ordinary call, so
  // the name is sure to be taken before the class.
  AttributeDeclaration attribute{line.GetLocation(),
                                 line.TakeLowerCaseName("an attribute name"),
                                 line.TakeWord("an attribute class"),
                                 AttributeKind::New,
                                 {}};
  if (line.TakeIf("redeclared")) {
    attribute.kind = AttributeKind::Redeclared;
  } else if (line.TakeIf("inverse")) {
    attribute.kind = AttributeKind::Inverse;
  }
  return attribute;
}

/// `from ENTITY.attribute order N`, below the inverse attribute that the relation fills.
RelationDeclaration ReadRelation(Line& line) {
  RelationDeclaration relation{line.GetLocation(), {}, {}, 0};
  const std::string forward = line.TakeWord("a forward attribute");
  // `A.b` splits into A and b. Without a dot the whole word becomes the entity and the attribute
  // stays empty, so the check below refuses it, as it does `.b` and `A.`. Only the first dot
  // splits: `A.b.c` gives the attribute b.c.
  const std::size_t dot = forward.find('.');
  relation.sourceEntity = forward.substr(0, dot);
  relation.forwardAttribute = dot == std::string::npos ? "" : forward.substr(dot + 1);
  if (relation.sourceEntity.empty() || relation.forwardAttribute.empty()) {
    throw ModelError(line.GetLocation(),
                     "expected a forward attribute as ENTITY.attribute, found '" + forward + "'");
  }
  if (!line.TakeIf("order")) {
    line.FailExpecting("'order'");
  }
  relation.order = line.TakeNumber("an order");
  return relation;
}

EntityDeclaration ReadEntity(Block& block) {
  Line& head = block.head;
  EntityDeclaration entity{head.GetLocation(), head.TakeUpperCaseName("an entity name"), {}, {}};
  if (head.TakeIf(":")) {
    // A colon must be followed by at least one supertype and each comma by another, so a trailing
    // comma is an error.
    do {
      entity.supertypes.push_back(head.TakeWord("a supertype"));
    } while (head.TakeIf(","));
  }
  for (Line& line : block.body) {
    // TakeIf has consumed `from` when ReadRelation starts. The relation belongs to the nearest
    // attribute above it; whether that one is inverse is left to ResolveRelation.
    if (!line.TakeIf("from")) {
      entity.attributes.push_back(ReadAttribute(line));
    } else if (entity.attributes.empty()) {
      throw ModelError(line.GetLocation(), "a relation needs the attribute that it fills above it");
    } else {
      entity.attributes.back().relations.push_back(ReadRelation(line));
    }
  }
  return entity;
}

SelectDeclaration ReadSelect(Block& block) {
  SelectDeclaration select{
      block.head.GetLocation(), block.head.TakeUpperCaseName("a select name"), {}};
  for (Line& line : block.body) {
    const bool isEntity = line.TakeIf("entity");
    // `type` is tried only if `entity` did not match, so one of the two words is taken and the
    // name comes next.
    if (!isEntity && !line.TakeIf("type")) {
      line.FailExpecting("'entity' or 'type'");
    }
    select.members.push_back({line.GetLocation(), line.TakeUpperCaseName("a type name"), isEntity});
  }
  return select;
}

EnumerationDeclaration ReadEnumeration(Block& block) {
  EnumerationDeclaration enumeration{
      block.head.GetLocation(), block.head.TakeUpperCaseName("an enumeration name"), {}};
  for (Line& line : block.body) {
    enumeration.items.push_back({line.GetLocation(), line.TakeUpperCaseName("an item")});
  }
  // A select or an entity may have an empty body, but an enumeration may not.
  if (enumeration.items.empty()) {
    throw ModelError(enumeration.location, "enumeration " + enumeration.name + " has no items");
  }
  return enumeration;
}

void ReadBlock(Block& block, Model& model) {
  Line& head = block.head;
  if (head.TakeIf("schema")) {
    // The name stays empty until a schema block has been read, be it in this file or an earlier
    // one.
    if (!model.schema.name.empty()) {
      throw ModelError(head.GetLocation(),
                       "the schema is already declared at " + model.schema.location.ToString());
    }
    model.schema = ReadSchema(block);
  } else if (head.TakeIf("entity")) {
    model.entities.push_back(ReadEntity(block));
  } else if (head.TakeIf("select")) {
    model.selects.push_back(ReadSelect(block));
  } else if (head.TakeIf("enumeration")) {
    model.enumerations.push_back(ReadEnumeration(block));
  } else if (head.TakeIf("short")) {
    model.shortNames.push_back({head.GetLocation(), head.TakeUpperCaseName("an entity name"),
                                head.TakeUpperCaseName("a short name")});
  } else {
    head.FailExpecting("'schema', 'entity', 'select', 'enumeration' or 'short'");
  }

  // This also catches lines that no reader looked at: `short` reads its head only, so an indented
  // line below it still has its words and fails here.
  head.ExpectEnd();
  for (const Line& line : block.body) {
    line.ExpectEnd();
  }
}

}  // namespace

std::vector<ModelFile> LoadModelFiles(const std::filesystem::path& folder) {
  std::vector<ModelFile> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".model" || name.starts_with('.')) {
      continue;
    }
    std::ifstream stream(entry.path(), std::ios::binary);
    if (!stream) {
      throw std::runtime_error(entry.path().string() + ": cannot be read");
    }
    files.push_back({entry.path().string(), {std::istreambuf_iterator<char>(stream), {}}});
  }
  if (files.empty()) {
    throw std::runtime_error(folder.string() + ": no *.model files");
  }
  // A directory is listed in no particular order. Sorting makes the order of the declarations
  // repeatable, and with it which of two duplicates is reported as the first.
  std::sort(files.begin(), files.end(),
            [](const ModelFile& a, const ModelFile& b) { return a.name < b.name; });
  return files;
}

Model ReadModel(const std::vector<ModelFile>& files) {
  Model model;
  for (const ModelFile& file : files) {
    for (Block& block : SplitIntoBlocks(file.name, file.text)) {
      ReadBlock(block, model);
    }
  }
  if (model.schema.name.empty()) {
    // There is no line to blame, so the fault is put at the start of the first file. This needs at
    // least one file, as at() throws std::out_of_range for an empty list.
    throw ModelError({files.at(0).name, 1}, "no file of this model declares the schema");
  }
  return model;
}

}  // namespace generator
