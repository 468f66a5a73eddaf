/*
 * Lists the running atmospheres in the order in which they were enabled, latest last.
 */
#include "platform/render/environment.h"

#include "platform/render/graphics.h"

namespace vandrel {

void Atmosphere::OnEnable() { Graphics::Get().atmospheres_.push_back(this); }
void Atmosphere::OnDisable() { std::erase(Graphics::Get().atmospheres_, this); }

}  // namespace vandrel
