#pragma once

namespace vandrel {

// What an object's layer means to physics, to the ground probes and to culling.
inline constexpr int DefaultLayer = 0;
inline constexpr int WaterLayer = 4;
inline constexpr int PlayerVehicleLayer = 8;
inline constexpr int GroundLayer = 9;  ///< terrain, roads and runways; drawn to the far plane
inline constexpr int PlayerCharacterLayer = 12;
inline constexpr int SmallSceneryLayer = 13;   ///< drawn to 80-180 m, by quality
inline constexpr int MediumSceneryLayer = 14;  ///< drawn to 750-4000 m
inline constexpr int LargeSceneryLayer = 15;   ///< drawn to 2200-4000 m
inline constexpr int SlungToolLayer = 16;

}  // namespace vandrel
