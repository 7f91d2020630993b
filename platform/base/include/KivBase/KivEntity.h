#pragma once

#include <KivBase/Export.h>

#include <atomic>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace KIV_BASE {

class KivAttribute;
class KivEntity;
class KivEntityRuntimeType;
class KivEntityVisitor;
class KivObjectAdmin;

struct KivEntityDeleter {
  void operator()(KivEntity* entity) const noexcept;
};

/// Owns an instance that belongs to no population.
using KivEntityPtr = std::unique_ptr<KivEntity, KivEntityDeleter>;

/// The virtual base of every entity class.
///
/// An instance answers from the registration record of its own most-derived class, however it was
/// made. If that class has none, the operations that need it throw std::invalid_argument.
class KIVBASE_API KivEntity {
 protected:
  KivEntity() = default;
  virtual ~KivEntity() = default;

 public:
  /// The copy has the same entity number and belongs to no population.
  KivEntity(const KivEntity& other);
  /// Leaves the entity number and the population of the target alone.
  KivEntity& operator=(const KivEntity& other);

  /// The first attribute of that (lower-case) name, or null.
  virtual KivAttribute* GetMember(const std::string& name);
  /// The attribute of that index, explicit attributes first and inverse ones last, or null.
  virtual KivAttribute* GetMember(int index) = 0;

  /// An empty name, then the attribute names: attribute i is at position i + 1.
  virtual const std::vector<std::string>& GetMemberNames() const;
  /// The qualified name: "AP242::DATUM_SYSTEM".
  virtual std::string GetKivClassName() const;
  /// "KIV_BASE::KivEntity", then the qualified name of every ancestor class.
  virtual const std::vector<std::string>& GetKivSuperClasses() const;
  /// An empty name, then the qualified name of every descendant class in the same schema.
  virtual const std::vector<std::string>& GetKivSubClasses() const;
  virtual int GetNofInverseMembers() const;
  virtual int GetNofExplicitMembers() const;
  /// How many explicit attributes are taken over unchanged from supertypes. Not a position.
  virtual int GetExternalMappingStartIndex() const;
  virtual int GetTypeNumberOfEntity() const;
  virtual bool InsertInObjTree() const;

  /// Takes a number of 1 or more that is free in the instance's population, if it has one. Links
  /// that hold the old number are not changed.
  virtual void SetEntityNumber(int entityNumber);
  /// 0 until a number is given.
  virtual int GetEntityNumber() const;

  /// The explicit attributes in the notation of ISO 10303-21: `#2=DATUM_SYSTEM('A',$,#7,.F.,(#1));`
  virtual std::string ToString() const;

  /// Calls the visitor's operation for this class if it is a visitor of this class's schema.
  virtual void Accept(KivEntityVisitor* visitor) = 0;

 private:
  friend struct KivEntityDeleter;
  friend class KivEntityRuntimeType;
  friend class KivObjectAdmin;

  void RememberRuntimeType(const KivEntityRuntimeType* type) const;
  const KivEntityRuntimeType* FindRuntimeType() const;
  const KivEntityRuntimeType& GetRuntimeType() const;

  // The record, looked up on first use unless it made the instance itself, and the class that it
  // was found for: an object's class changes while it is being constructed. Atomic because threads
  // may read one instance at the same time.
  mutable std::atomic<const KivEntityRuntimeType*> runtimeType_ = nullptr;
  mutable std::atomic<const std::type_info*> runtimeTypeClass_ = nullptr;
  KivObjectAdmin* population_ = nullptr;
  int entityNumber_ = 0;
};

inline void KivEntityDeleter::operator()(KivEntity* entity) const noexcept {
  delete entity;
}

}  // namespace KIV_BASE
