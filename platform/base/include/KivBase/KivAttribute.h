#pragma once

#include <KivBase/Export.h>

#include <cstddef>
#include <list>
#include <memory>
#include <string>

namespace KIV_BASE {

class KivAttributeVisitor;

/// The value of one attribute, or of one element of an aggregate.
///
/// An attribute is not provided (`$`), omitted (`*`) or holds a value. A fresh one is not provided
/// and has allocated nothing. The main setters and getters of all kinds are here, so that a host
/// can work through the result of KivEntity::GetMember without a cast; those that do not fit the
/// kind throw std::invalid_argument, and so does a getter while there is no value.
class KIVBASE_API KivAttribute {
 public:
  virtual ~KivAttribute() = default;

  /// Drops the value.
  virtual void SetNotProvided();
  /// Drops the value and marks the attribute as one that a subtype derives.
  virtual void SetOmitted();
  virtual bool IsNotProvided() const;
  virtual bool IsOmitted() const;

  virtual void SetKivReal(double value);
  virtual void SetKivInteger(int value);
  virtual void SetKivString(const std::string& value);
  virtual void SetKivLink(int entityNumber);
  /// Appends an element made with `new`. Owns it from the call on, even if the call throws.
  virtual void AddValue(KivAttribute* element);
  /// Takes an item name in upper case and without full stops: "AHEAD", "T".
  virtual void SetKivEnumeration(const std::string& item);
  /// The same, for a C string. Refuses a null pointer.
  void SetKivEnumeration(const char* item);
  // A literal 0 or nullptr would otherwise be taken for a name. A class that overrides the
  // operation above brings these back with `using KivAttribute::SetKivEnumeration`.
  void SetKivEnumeration(int) = delete;
  void SetKivEnumeration(std::nullptr_t) = delete;
  virtual void AddKivSelectTypeName(const std::string& typeName);

  /// The value in the notation of ISO 10303-21.
  virtual std::string ToString() const;

  virtual double GetKivReal() const;
  virtual int GetKivInteger() const;
  /// The entity number referred to, or 0 (which no instance has) if no link is held.
  virtual int GetKivLink() const;

  /// Calls the visitor's operation for this kind of attribute. A null visitor is ignored.
  virtual void Accept(KivAttributeVisitor* visitor) = 0;

  virtual int GetKivEnumeration() const;
  virtual std::string GetKivEnumerationString() const;
  virtual const std::string& GetKivString() const;
  /// The elements in order, still owned by the attribute, or null if no aggregate is held.
  virtual const std::list<KivAttribute*>* GetElementList() const;

  /// A deep copy. That of a schema's select or enumeration object is a plain KivSelect or
  /// KivEnumeration with the same content.
  virtual std::unique_ptr<KivAttribute> Clone() const = 0;

 protected:
  KivAttribute() = default;
  KivAttribute(const KivAttribute&) = default;
  KivAttribute& operator=(const KivAttribute&) = default;

  bool HasValue() const { return state_ == State::Provided; }
  void MarkProvided() { state_ = State::Provided; }
  /// Throws std::invalid_argument unless there is a value.
  void RequireValue() const;

 private:
  enum class State : unsigned char { NotProvided, Omitted, Provided };

  /// Releases whatever the value has allocated.
  virtual void DropValue() noexcept;

  State state_ = State::NotProvided;
};

}  // namespace KIV_BASE
