#pragma once

#include "world/bystanders.h"

namespace vandrel {

/// Makes `spot` someone who stands there, first on the phone, and whom a vehicle can knock down.
ManHurt& MakeOnlooker(Object& spot, int variety);

}  // namespace vandrel
