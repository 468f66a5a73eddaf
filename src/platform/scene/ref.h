#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace vandrel {

/// What a Ref can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  /// False from its destruction on. Its memory lasts to the end of that frame, so code that was
  /// running in it can finish.
  bool IsAlive() const { return token_->Alive; }

 protected:
  Tracked() = default;
  ~Tracked() {
    Expire();
    Token::Release(token_);
  }

  /// Empties every Ref to this.
  void Expire() { token_->Alive = false; }

 private:
  template <class T>
  friend class Ref;

  struct Token {
    int Holders = 1;
    bool Alive = true;

    static void Release(Token* token);
  };

  Token* token_ = new Token;
};

class EmptyRefError : public std::logic_error {
 public:
  /// `ref_type` is the type of the Ref that was used.
  explicit EmptyRefError(const std::type_info& ref_type);
};

/// A weak handle to an object or a component: empty once its target is destroyed. Using an empty
/// one throws; the loop then logs a fault and drops that one callback. For the main thread only.
///
/// `T` need only be declared, except where a Ref is made from a pointer or a reference.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, target ? target->Tracked::token_ : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : Ref(other.target_, other.token_) {}
  Ref(Ref&& other) noexcept
      : target_(other.target_), token_(std::exchange(other.token_, nullptr)) {}

  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
      : Ref(other.Get(), other.token_) {}

  ~Ref() {
    if (token_) Tracked::Token::Release(token_);
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(token_, other.token_);
    return *this;
  }

  /// Null when empty.
  T* Get() const { return token_ && token_->Alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    if (!Get()) throw EmptyRefError(typeid(Ref));
    return target_;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class Other>
  friend class Ref;

  Ref(T* target, Tracked::Token* token) : target_(target), token_(token) {
    if (token_) ++token_->Holders;
  }

  T* target_ = nullptr;
  Tracked::Token* token_ = nullptr;
};

}  // namespace vandrel
