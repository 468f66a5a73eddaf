/*
 * Assembles the player's character under one root, in three steps that share the Character
 * component. AddBody creates it together with the collider, the mass and the shadow, AddModel
 * gives it a figure and an animator, and AddSounds hands that animator on to the footsteps, so the
 * steps must run in this order. The blood and splash effects are passed on as a name and a builder
 * function, to be built when they are wanted.
 */
#include "content/player/player_character.h"

#include "content/kit/mesh_builder.h"
#include "content/kit/painter.h"
#include "content/player/figure/figure.h"
#include "content/player/figure/figure_motion.h"
#include "content/player/paraglider.h"
#include "content/player/player_sounds.h"
#include "core/layers.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "player/boarding/character_interaction.h"
#include "player/character/character.h"
#include "player/character/companions.h"
#include "player/character/ragdoll.h"

namespace vandrel {

namespace {

constexpr float kBodyHeight = 1.8f;
// Must outlast the longest drop, 1.1 seconds, and the splash sound, 1.4 seconds, or they would be
// cut off.
constexpr float kEffectSeconds = 2.5f;

/// One burst of drops, thrown upward.
ParticleSettings Spray(int count, float speed, float size, Color color) {
  // The emission rate is zero, so the drops come from the burst at time 0 alone. The size also
  // sets the radius of the ring they start from: the splash, with speed 7 and size 0.55, throws
  // drops of 0.275 to 0.55 at speeds of 2.1 to 7 from a ring of radius 0.55.
  return {.Duration = 0.2f,
          .Looping = false,
          .EmissionRate = 0,
          .Bursts = {{0, count}},
          .Shape = {.Form = EmitterShape::Kind::Ring, .Radius = size, .Angle = 65},
          .StartLifetime = {0.5f, 1.1f},
          .StartSpeed = {0.3f * speed, speed},
          .StartSize = {0.5f * size, size},
          .StartColor = color,
          .Acceleration = -kUp * Physics::kGravity,
          .AlphaOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0}}};
}

void BuildBlood(Object& effect) {
  // The colour is chosen as the effect is built, so a change of Config::greenBlood shows from the
  // next burst on.
  effect.Add<ParticleSystem>(
      Spray(22, 3.5f, 0.16f, Color::Hex(Config::greenBlood ? 0x4FD12B : 0xB5121B)));
  effect.DestroyAfter(kEffectSeconds);
}

void BuildSplash(Object& effect) {
  effect.Add<ParticleSystem>(Spray(70, 7, 0.55f, Color::Hex(0xEAF7FF)));
  AddSpeaker(effect, 0.7f, PlayerSounds::Get().Splash).PlayOnWake = true;
  effect.DestroyAfter(kEffectSeconds);
}

// The shadow is a sibling of the body, not its child, so it does not inherit the body's movement;
// OmbreCharacter is told which body it belongs to.
Object& AddBlobShadow(Object& root, Object& body) {
  // Static, so the texture is painted on the first call and shared by later characters.
  static const SharedMaterial blob = MakeMaterial(
      {.Pattern = MakeTexture(Painter(32, 32).Puff({16, 16}, 16, kBlack.WithAlpha(0.45f)).Finish(),
                              TextureWrap::Clamp),
       .Blending = Blend::Alpha,
       .Lit = false,
       .DecalLevel = 3});
  constexpr float kHalf = 0.55f;
  Object& shadow = root.AddChild("Shadow");
  const Path square{{-kHalf, 0, -kHalf}, {-kHalf, 0, kHalf}, {kHalf, 0, kHalf}, {kHalf, 0, -kHalf}};
  shadow.Add<MeshRenderer>(Share(MeshBuilder().Polygon(square).Build()), blob);
  shadow.Add<OmbreCharacter>().myCharacter = body;
  return shadow;
}

Character& AddBody(Object& root) {
  Object& body = root.AddChild("Body");
  body.SetTag("Player");
  auto& shape = body.Add<CapsuleCollider>();
  // Centred at half its height, the capsule spans 0 to 1.8 m, which puts the body's origin at the
  // feet.
  shape.Center = kUp * (kBodyHeight / 2);
  shape.Radius = 0.32f;
  shape.Height = kBodyHeight;
  auto& mass = body.Add<RigidBody>();
  mass.SetMass(75);
  // Without this, collisions would tip the capsule over.
  mass.SetConstraints({.FreezeRotation = glm::bvec3(true)});
  body.Add<CharacterInteraction>();

  auto& character = body.Add<Character>();
  character.CharacterSpeed = kFigureTopSpeed;
  character.speedSpeedLerp = 0.05f;  // any more, and the feet skate as it starts and stops
  character.GLIDER_SPEED_TURN = 50;
  character.SetDragGliderDefault();
  // The anchor has the height at which the canopy's lines meet, since the paraglider's mesh has
  // its origin at the harness.
  character.GliderPos = body.AddChild("Glider anchor", kUp * kHarnessHeight);
  character.ParagliderPivot = body.AddChild("Glider pivot", kUp * 3.2f);
  character.heliSplash = {"Splash", BuildSplash};
  character.thisOmbre = AddBlobShadow(root, body);
  return character;
}

void AddModel(Object& root, Character& character, int id) {
  Object& model = root.AddChild("Model");
  character.animator = MakeCharacterFigure(model, id);
  model.Add<AnimatorMovement>();
  model.Add<AnimatorEvents>();
  model.Add<CharacterSteer>();
  model.Add<RagdollController>();
  AddRagdollLimbs(model);
  // Runs after AddRagdollLimbs, because it marks the rigid bodies found below the model. The
  // body's own is not among them, as it sits on a sibling object.
  for (const RigidBody* limb : model.GetAllBelow<RigidBody>()) limb->Owner().Add<BloodPart>();
}

void AddSounds(Object& root, Character& character, const CharacterRow& row) {
  const PlayerSounds& sounds = PlayerSounds::Get();
  // Gives each sound its own child object and returns that object rather than the source, so that
  // the controller can be added beside it. The source starts without a clip, as the controllers
  // below receive lists of clips.
  const auto speaker = [&](std::string name, float volume) -> Object& {
    return AddSpeaker(root.AddChild(std::move(name)), volume).Owner();
  };

  character.AudioWind = AddSpeaker(root.AddChild("Wind"), 0.45f, sounds.Wind);
  character.AudioWind->Loop = true;

  auto& steps = speaker("Footsteps", 0.22f).Add<FootStepController>();
  steps.dirtSounds = sounds.Footsteps;
  // Already set by AddModel; called before it, this would pass on an animator that is not there
  // yet.
  steps.animator = character.animator;
  steps.character = character;

  character.myJumpAudio = speaker("Jumps", 0.35f).Add<JumpAudio>();
  character.myJumpAudio->audioJumpStart = sounds.Jumps;
  character.myJumpAudio->audioJumpEnd = sounds.Landings;

  auto& blood = speaker("Blood", 0.55f).Add<BloodController>();
  blood.isMale = row.HasLowVoice;
  blood.audioHurtM = sounds.LowCries;
  blood.audioHurtF = sounds.HighCries;
  blood.audioHit = sounds.Thuds;
  blood.effectBlood = {"Blood", BuildBlood};
}

}  // namespace

void BuildPlayerCharacter(Object& root, const CharacterRow& row) {
  root.SetLayer(PlayerCharacterLayer);
  Character& character = AddBody(root);
  AddModel(root, character, row.Id);
  AddSounds(root, character, row);
}

}  // namespace vandrel
