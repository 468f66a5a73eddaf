#pragma once

#include <deque>
#include <vector>

#include "content/vehicles/vehicle_model.h"

namespace vandrel {

/// The rows of one table of vehicles, each with the model that `PartsOf` makes of it.
template <class Design>
struct Fleet {
  explicit Fleet(std::vector<Design> designs) : Designs(std::move(designs)) {
    for (const Design& design : Designs) Models.emplace_back(PartsOf(design));
  }

  void Prepare() const {
    for (const VehicleModel& model : Models) model.Prepare();
  }

  const std::vector<Design> Designs;
  std::deque<VehicleModel> Models;
};

}  // namespace vandrel
