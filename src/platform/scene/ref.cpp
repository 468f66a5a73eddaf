/*
 * Frees the shared token once its last holder, target or Ref, lets go, and words the empty-Ref
 * error.
 */
#include "platform/scene/ref.h"

#include "platform/scene/fault.h"

namespace vandrel {

void Tracked::Token::Release(Token* token) {
  if (--token->Holders == 0) delete token;
}

EmptyRefError::EmptyRefError(const std::type_info& ref_type)
    : std::logic_error("used an empty " + TypeName(ref_type)) {}

}  // namespace vandrel
