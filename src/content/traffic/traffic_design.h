#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/vehicles/body_shape.h"
#include "content/vehicles/vehicle_model.h"

namespace vandrel {

/// One kind of ambient traffic car: a row of assets/vehicles/traffic.json. Lengths are metres
/// from the car's origin, on the ground between its wheels: x right, y up, z forward.
struct TrafficCarDesign {
  struct WheelSet {
    float Radius = 0.33f;
    float Width = 0.2f;
    float Track = 1.5f;        ///< between the middles of the left and right tyres
    std::vector<float> Axles;  ///< z of each, from the front; the first one steers
    bool Twin = false;         ///< two tyres to each hub behind the steering axle
  };

  std::string Name;
  float Mass = 1200;        ///< kilograms
  float MaxSpeed = 13;      ///< m/s
  float BrakeTorque = 400;  ///< newton metres a wheel
  float EngineHertz = 36;   ///< the beat of its engine
  Color Base;               ///< the paint that each livery takes the place of
  std::vector<Color> Liveries;
  WheelSet Wheels;
  BodyShape Body;
  std::optional<BodyShape> Cabin;
  std::vector<BodyShape> Bodies;

  /// The box round its bodies.
  Bounds Extent() const;
  float Wheelbase() const { return Wheels.Axles.front() - Wheels.Axles.back(); }
};

std::vector<TrafficCarDesign> ReadTrafficCars(const Table& table);

/// The detailed model: "Body", then a "Wheel" part for each wheel, front left first.
VehicleModel DetailedTrafficModel(const TrafficCarDesign& design, Color livery);
/// A few hundred triangles, for the far range.
VehicleModel ImposterTrafficModel(const TrafficCarDesign& design, Color livery);

}  // namespace vandrel
