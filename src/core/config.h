#pragma once

#include <array>

#include "platform/scene.h"

namespace vandrel {

class AdMob_Manager;
class AudioSource;
class BloodController;
class CameraMove;
class Character;
class ControlManager;
class ControlSettings;
class ManageDialog;
class ManageMission;
class ManageQuality;
class ToastManager;
class Vandrel;
class VehicleManager;

enum GameStep {
  StepNone = 0,
  StepPlaying = 1,  ///< controls, mission rules and the world's edge act only here
  StepPaused = 3,
  StepShop = 4,
  StepReady = 5,  ///< placed or briefed; the first control input starts play
  StepLost = 6,
  StepLoadingMission = 8,  ///< the briefing is open
  StepFinished = 9,        ///< a mission was won
  StepSelection = 12,      ///< the vehicle picker is open
  StepLowFpsPause = 33,
};

/// The game stands still under the pause or the low-frame-rate offer, which hide the controls
/// without the player having left them.
inline bool IsPauseStep(GameStep step) { return step == StepPaused || step == StepLowFpsPause; }

enum MissionState { MissionFree, MissionRunning, MissionOver, MissionLoading };

// These two are kept as plain numbers, since a save may hold any.
enum { QualityLow = -1, QualityMedium = 0, QualityHigh = 1 };
enum { PadModeGyro = 0, PadModeButtons = 1 };

/// The game's registry: where its parts meet. It lasts for the whole run; scene loads reset
/// nothing.
class Config {
 public:
  enum class PlayerControlEnum { Car, Character, Airplane, Helicopter, Boat, None };
  enum class GroundEnum { None, Ground, Water };
  enum class VehicleTypeEnum { Airplane, Car, Heli, Boat };
  enum class UnlockTypeEnum { PreUnlocked, Star, Cash, Time, AdsReward };
  enum class SceneEnum { Game, Garage };

  // clang-format off
  // The four kinds of vehicle share one space of ids, which saves and tables hold as plain numbers.
  enum class AircraftEnum {
    Cesna = 1, B600, B777, CanadairWater, Pipper, Aero, P180, PLZ104, CL415, CesnaWater, A6M2Water,
    PipperWater, A380, B747, KingB200, G100, Hawk, F14,
  };
  enum class CarEnum { Zubra = 101, Sky, A8, Muscle, RockPickup, Van, Rock, Comet, L12 };
  enum class HeliEnum {
    Ecureuil = 201, Eurocopter, Bell412, Hughes, Dolphin, Apache, Mi8, SuperCobra, Bell206, SeaKing,
    Police1, R22, DolphinPolice, BellUH1, V22Osprey,
  };
  enum class BoatEnum {
    JetskiSeadoo = 301, JetskiRXT230, ZodiacOpen7, ZodiacPro6, ZodiacMedline, VedetteD34,
    VedetteLeader, YachtPrestige, OffshoreX12, OffshorePro,
  };

  /// The island's zones. Campaign is the farmland and Middle the central airport.
  enum class AirportEnum {
    City, Nuclear, Campaign, Desert, Port, Island, Church, Lake, Japan, Middle, Track,
  };
  /// Picks a mission's star rules and heads-up panels. Razmotte is low-level flight.
  enum class MissionTypeEnum {
    Timeleft, Stars, ChecklistStar, ChecklistSatisfaction, BucketStar, ChecklistFollow,
    ChecklistRings, RazmotteStar, DockerStar, TimeleftStar, Race, Rockets, CheckpointCar, Gangster,
  };
  enum class WeatherEnum {
    Foggy, LightRain, LightSnow, PartlyCloudy, MostlyCloudy, Sunny, MostlyClear, PartlyCloudy2,
  };
  // clang-format on

  // Fixed values
  static inline bool DEBUG = false;  ///< developer mode; set from the command line before the start
  static inline bool UNLOCKALL = false;  ///< the developer screen opens every vehicle and character
  static constexpr int NbMission = 20;
  static constexpr int NbCharacter = 8;
  static constexpr int NbStars = 150;     ///< three for each mission, and the hidden ones
  static constexpr int constLowFps = 24;  ///< a second with fewer frames counts as slow
  static constexpr float TwoPi = 6.2831855f;
  static constexpr float ActiveWaitCoroutineHz = 0.5f;  ///< seconds between a mission's polls

  static constexpr std::array AllChecklist{
      "Close <color=orange>Doors</color>",       "Fasten <color=orange>Seatbelt</color>",
      "Turn on <color=orange>Lights</color>",    "Contact <color=orange>Ctrl Tower</color>",
      "<color=orange>Landing Gears</color> Off",
  };
  static constexpr std::array AllChecklistHeli{
      "Turn on <color=orange>Lights</color>",
      "Contact <color=orange>Ctrl Tower</color>",
  };

  // Saved balances and statistics
  static inline int STARS = 0;
  static inline int COINS = 0;
  static inline int CHARACTER = 0;
  static inline float StatDistance = 0;    ///< kilometres
  static inline float StatTimeflight = 0;  ///< seconds

  // Saved options
  static inline int Quality = QualityMedium;
  static inline int PadMode = PadModeButtons;
  static inline bool leftHand = false;
  static inline bool greenBlood = false;
  static inline bool muteAll = false;
  static inline bool muteMusic = false;
  static inline bool checkLowFps = true;

  // The state of the game
  static inline GameStep Step = StepNone;
  static inline GameStep LastStep = StepNone;  ///< what closing the pause dialog or shop restores
  static inline MissionState MissionStep = MissionFree;  ///< written only by ManageMission
  /// Written only by ControlManager::ChangeControl.
  static inline PlayerControlEnum PlayerControl = PlayerControlEnum::None;
  static inline bool LostDirectShow = false;  ///< the next lost dialog opens with no delay
  static inline bool isRestarting = false;    ///< the player is being placed as the scene starts
  static inline bool isInitailzed = false;    ///< StartUp's once-per-run work is done
  static inline bool ShowFirstInt = true;     ///< the main menu has not been shown yet
  static inline float AudioTime = 0;          ///< seconds into the menu music
  static inline float WidthRatio = 1;         ///< the screen's width over 1280

  // Distances in metres, 0 until a quality is applied, and the pulse on which they are tested
  static inline float ObjectDistance = 0;
  static inline float RunwayDistance = 0;
  static inline bool refreshObjectQuality = false;    ///< true for one frame every 2 s
  static inline float refreshObjectQualityCount = 0;  ///< seconds to the next pulse

  // The managers. Each enters itself when it wakes, and reads as empty once its scene is gone.
  static inline Ref<AdMob_Manager> MyAdmob;
  static inline Ref<AudioSource> MyAudioClic;
  static inline Ref<BloodController> MyBlood;
  static inline Ref<CameraMove> MyCamera;
  static inline Ref<Character> MyCharacter;
  static inline Ref<Object> MyCharacterGO;  ///< the root of the character's tree
  static inline Ref<ControlManager> MyControl;
  static inline Ref<ControlSettings> MyControlSetting;
  static inline Ref<ManageDialog> MyManageDialog;
  static inline Ref<ManageMission> myMissionManager;
  static inline Ref<ManageQuality> MyQuality;
  static inline Ref<ToastManager> myToast;
  static inline Ref<Vandrel> MyVandrel;
  static inline Ref<VehicleManager> MyVehicleManager;
};

}  // namespace vandrel
