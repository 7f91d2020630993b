#pragma once

#include <KivBase/KivAttribute.h>

#include <vector>

namespace KIV_BASE {

class KivAbstractObjectAdmin;

/// A value of a SELECT type: a value of any kind, and the names of the types that it is written
/// with, outermost first, as in `LENGTH_MEASURE(2.5)`.
///
/// Value and type names can be given in either order. A setter replaces the value and keeps the
/// type names; SetNotProvided and SetOmitted drop both.
class KIVBASE_API KivSelect : public KivAttribute {
 public:
  KivSelect() = default;
  KivSelect(const KivSelect& other);
  KivSelect& operator=(const KivSelect& other);
  ~KivSelect() override = default;

  void SetKivReal(double value) override;
  void SetKivInteger(int value) override;
  void SetKivString(const std::string& value) override;
  void SetKivLink(int entityNumber) override;
  /// Appends to the aggregate held; any other value is replaced by an aggregate.
  void AddValue(KivAttribute* element) override;
  /// Takes any item that a plain KivEnumeration takes.
  void SetKivEnumeration(const std::string& item) override;
  using KivAttribute::SetKivEnumeration;
  /// Takes a name of the same form as an item.
  void AddKivSelectTypeName(const std::string& typeName) override;
  std::string ToString() const override;
  double GetKivReal() const override;
  int GetKivInteger() const override;
  int GetKivLink() const override;
  void Accept(KivAttributeVisitor* visitor) override;
  std::string GetKivEnumerationString() const override;
  const std::string& GetKivString() const override;
  const std::list<KivAttribute*>* GetElementList() const override;
  std::unique_ptr<KivAttribute> Clone() const override;

  /// Makes the value an aggregate without elements.
  void SetEmpty();
  /// The value held, whose class tells its kind, or null.
  const KivAttribute* GetValue() const { return value_.get(); }
  const std::vector<std::string>& GetKivSelectTypeNames() const { return typeNames_; }

 protected:
  /// Whether the name is among the type names.
  bool CheckType(const std::string& typeName);
  /// Whether the link held leads to an instance of that entity type or of one of its subtypes.
  /// False without a link, with a dangling one and with a null administration.
  bool CheckType(const std::string& entityName, KivAbstractObjectAdmin* administration);

 private:
  void DropValue() noexcept override;
  void Hold(std::unique_ptr<KivAttribute> value) noexcept;

  std::unique_ptr<KivAttribute> value_;
  std::vector<std::string> typeNames_;
};

}  // namespace KIV_BASE
