#pragma once

#include <KivBase/KivAttribute.h>

#include <optional>

namespace KIV_BASE {

/// What KivBoolean and KivLogical share. They are set with SetKivEnumeration; the items "F", "T"
/// and "U" have the values 0, 1 and 2.
class KIVBASE_API KivTruthValue : public KivAttribute {
 public:
  std::string ToString() const override;
  int GetKivEnumeration() const override;
  std::string GetKivEnumerationString() const override;

 protected:
  KivTruthValue() = default;

  /// Takes one of the first `itemCount` of "F", "T" and "U".
  void SetItem(const std::string& item, int itemCount);

 private:
  int value_ = 0;
};

/// A BOOLEAN: "T" or "F".
class KIVBASE_API KivBoolean : public KivTruthValue {
 public:
  void SetKivEnumeration(const std::string& item) override;
  using KivAttribute::SetKivEnumeration;
  void Accept(KivAttributeVisitor* visitor) override;
  std::unique_ptr<KivAttribute> Clone() const override;

  bool GetKivBoolean() const;
};

/// A LOGICAL: "T", "F" or "U".
class KIVBASE_API KivLogical : public KivTruthValue {
 public:
  void SetKivEnumeration(const std::string& item) override;
  using KivAttribute::SetKivEnumeration;
  void Accept(KivAttributeVisitor* visitor) override;
  std::unique_ptr<KivAttribute> Clone() const override;

  /// Empty for "U".
  std::optional<bool> GetKivLogical() const;
};

}  // namespace KIV_BASE
