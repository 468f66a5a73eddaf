#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace vandrel {

/// Tells member functions of any class and signature apart, so that a delayed call or a
/// subscription can be cancelled by naming its method again.
class MethodId {
 public:
  MethodId() = default;

  template <class Method>
  requires std::is_member_function_pointer_v<Method> MethodId(Method method)
      : bits_(std::bit_cast<Bits>(method)) {}

  bool operator==(const MethodId&) const = default;

 private:
  using Bits = std::array<uintptr_t, sizeof(void (MethodId::*)()) / sizeof(uintptr_t)>;
  Bits bits_{};
};

}  // namespace vandrel
