/*
 * Translates the quality level into drawing limits by picking entries from (low, medium, high)
 * triples. SetQuality is the centre: it takes the numbers from Config::Quality and uses its own
 * argument just to decide on optional scenery and traffic, so the two must agree. It also shares
 * two distances through Config and resets terrain, grass and cameras. SetFTSParameters stands
 * apart, as it depends on what the player controls too.
 */
#include "core/manage_quality.h"

#include "core/layers.h"
#include "core/utils.h"
#include "platform/render.h"
#include "platform/terrain.h"
#include "platform/traffic.h"

namespace vandrel {
namespace {

// Each is (low, medium, high). Distances are in metres.
constexpr Vec3 CameraDistance_C{3500, 6000, 6000};
constexpr Vec3 PixelError_C{150, 50, 30};
constexpr Vec3 CameraCullingSmall_C{80, 140, 180};
constexpr Vec3 CameraCullingMedium_C{750, 2000, 4000};
constexpr Vec3 CameraCullingLarge_C{2200, 2700, 4000};
constexpr Vec3 GrassDistance_C{0, 100, 170};
constexpr Vec3 FTSdistImposter_C{20, 20, 30};
constexpr Vec3 ObjectDistance_C{750, 1000, 1800};
constexpr Vec3 WeatherDome_C{0.3f, 0.54f, 0.54f};
constexpr Vec3 kRenderPreset{0, 1, 2};

void CullScenery(Camera& camera, float small, float medium, float large) {
  // Clears the whole table first, so no distance set earlier stays on a layer other than these
  // three.
  camera.LayerCullDistances = {};
  camera.LayerCullDistances[SmallSceneryLayer] = small;
  camera.LayerCullDistances[MediumSceneryLayer] = medium;
  camera.LayerCullDistances[LargeSceneryLayer] = large;
}

}  // namespace

void ManageQuality::OnStart() {
  // Looked up before SetQuality runs, because SetITS does nothing while this is null.
  TrafficCars = Object::Find("TrafficCarsContainer");
  // A level outside the range leaves the scene's own settings in place. Otherwise the argument is
  // 0, 0.5 or 1 for low, medium or high.
  if (Config::Quality >= QualityLow && Config::Quality <= QualityHigh) {
    SetQuality(Utils::QualityToV3({0, 0.5f, 1}));
  }
}

void ManageQuality::SetQuality(float i) {
  if (Config::DEBUG) Log::Info("QUALITY : {}", i);
  Graphics::Get().SetPreset(static_cast<int>(Utils::QualityToV3(kRenderPreset)));
  // The same triple culls the large scenery, so at medium both end at 2700 m.
  Config::RunwayDistance = Utils::QualityToV3(CameraCullingLarge_C);
  Config::ObjectDistance = Utils::QualityToV3(ObjectDistance_C);
  if (WeatherDome) WeatherDome->SetLocalScale(Vec3(Utils::QualityToV3(WeatherDome_C)));
  SetTerrainDetail();
  // Undoes a mission's clearing of the grass, so such a mission has to call SetGrass(true) again
  // after a quality change.
  SetGrass(false);

  for (const Ref<Camera>& camera : allCamera) {
    camera->FarClip = Utils::QualityToV3(CameraDistance_C);
    camera->ShowsFlares = true;
    camera->SphericalCulling = true;
    CullScenery(*camera, Utils::QualityToV3(CameraCullingSmall_C),
                Utils::QualityToV3(CameraCullingMedium_C),
                Utils::QualityToV3(CameraCullingLarge_C));
  }

  for (const Ref<Object>& scenery : HideObjects) scenery->SetActive(i != 0);
  SetITS(i != 0);
}

void ManageQuality::SetTerrainDetail() {
  mainTerrain->PixelError = Utils::QualityToV3(PixelError_C);
  mainTerrain->BaseMapDistance = 4000;
  mainTerrain->DrawsFoliage = true;
  mainTerrain->TreeDistance = Utils::QualityToV3(CameraCullingMedium_C);
  mainTerrain->TreeBillboardDistance = 20;
  mainTerrain->TreeCrossFadeLength = 15;
}

void ManageQuality::SetGrass(bool isMission) {
  mainTerrain->GrassDistance = Utils::QualityToV3(GrassDistance_C);
  // At low quality the distance is 0, so the density is 0 with or without a mission.
  mainTerrain->GrassDensity = mainTerrain->GrassDistance > 0 && !isMission ? 1 : 0;
}

void ManageQuality::SetITS(bool yes) {
  if (TrafficCars) TrafficCars->SetActive(yes && Config::Quality >= QualityMedium);
}

void ManageQuality::SetFTSParameters(Config::PlayerControlEnum control) {
  if (!myFTS) return;
  using enum Config::PlayerControlEnum;
  // Boat and None keep the values of the previous control, though CloserRange is still refreshed.
  if (control != Boat && control != None) {
    const bool flying = control == Airplane || control == Helicopter;
    myFTS->CarAmount = flying ? 20 : 10;
    myFTS->MaxDistance = flying ? 350 : 150;
    myFTS->SpawnOffset = flying ? 40 : 20;
  }
  myFTS->CloserRange = Utils::QualityToV3(FTSdistImposter_C);
}

void CameraCulling::OnStart() { CullScenery(*Ref(Camera::Main()), 100, 200, 400); }

void CullingLayerTest::OnStart() {
  const Ref camera = Camera::Main();
  camera->LayerCullDistances = {};
  camera->LayerCullDistances[GroundLayer] = 1000;
  camera->SphericalCulling = true;
}

}  // namespace vandrel
