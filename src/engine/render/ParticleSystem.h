#pragma once
#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleValue.h"
#include "engine/scene/Component.h"

namespace engine {

// Where particles start. Cone: from a disc of `radius` on the object's xz plane, heading up
// its +y and spread by `angle`. Sphere: inside a ball of `radius`, heading outward. Box:
// inside `boxSize`, heading up +y.
enum class ParticleShape { Cone, Sphere, Box };
BOOST_DESCRIBE_ENUM(ParticleShape, Cone, Sphere, Box)
// World: particles stay where they were born. Local: they ride along with the object.
enum class ParticleSpace { World, Local };
BOOST_DESCRIBE_ENUM(ParticleSpace, World, Local)
// Puff: a soft round camera-facing disc. Shard: a small lit low-poly chip that tumbles.
enum class ParticleLook { Puff, Shard };
BOOST_DESCRIBE_ENUM(ParticleLook, Puff, Shard)

// Emits and moves particles on game time, whether or not anything is drawn; the same seed
// gives the same particles. Play, Stop, Clear and Restart reach the systems on descendant
// objects too ("child systems"), unless `withChildren` is off.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;  // in the system's space
    Vec3 velocity;
    Vec3 size;
    Vec4 color;
    float age;
    float lifetime;
    float rotation;  // degrees
    float spin;      // degrees per second
    float seed;      // 0 to 1, fixed for the particle's life
  };

  // Timing: `duration` is one cycle of emission in seconds.
  float duration = 1;
  bool looping = true;
  bool playOnAwake = true;
  ParticleValue startDelay{0};
  float simulationSpeed = 1;
  // Emission.
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  int maxParticles = 300;
  // Each particle at birth; curves of ParticleValues run over the cycle.
  ParticleValue startLifetime{1};
  ParticleValue startSpeed{2};
  ParticleValue startSize{0.3f};
  Vec3 startSizeAxes{1};  // per-axis factor of the start size
  ParticleValue startRotation{0, 360};
  ParticleValue rotationSpeed{0};
  Vec4 startColor{1};
  Vec4 startColorAlt{1};  // each particle picks between the two
  // Over each particle's life (time 0 to 1): a size factor and a colour factor.
  std::vector<Vec2> sizeOverLife;
  std::vector<ParticleColorKey> colorOverLife;
  float gravity = 0;  // times 9.81 m/s² downward
  float drag = 0;     // fraction of speed lost per second
  // Shape.
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25;  // degrees
  float radius = 0.2f;
  Vec3 boxSize{1};
  ParticleSpace space = ParticleSpace::World;
  // Drawing.
  ParticleLook look = ParticleLook::Puff;
  float softness = 0.6f;  // 0 a hard disc, 1 fading from the centre
  // When the last particle has died after emission ended, switch the object off.
  bool deactivateWhenDone = false;
  bool withChildren = true;

  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Removes every live particle at once.
  void Clear();
  // Clear, then Play from the start, also while playing.
  void Restart();
  // Emits now, whatever the state.
  void Emit(int count);
  // Gives every live particle this velocity (world space).
  void SetVelocity(Vec3 velocity);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  size_t ParticleCount() const { return particles_.size(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Positions of Particles() to world space.
  Mat4 SimulationToWorld() const;
  // Moves the system on by `dt` seconds of its own time (each frame does it with game time).
  void Simulate(float dt);
  // The frame's step of every system that is playing or has particles left. The idle ones (the
  // chips waiting in each tree) cost a frame nothing.
  static void SimulateBusy(Context& context, float dt);

  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(ParticleSystem, (Component),
                       (duration, looping, playOnAwake, startDelay, simulationSpeed, rateOverTime, bursts,
                        maxParticles, startLifetime, startSpeed, startSize, startSizeAxes, startRotation,
                        rotationSpeed, startColor, startColorAlt, sizeOverLife, colorOverLife, gravity, drag,
                        shape, angle, radius, boxSize, space, look, softness, deactivateWhenDone,
                        withChildren),
                       (), ())

 private:
  template <class F>
  void ForFamily(F&& f);
  void PlaySelf();
  void RestartSelf();
  void Advance(float dt);
  void EmitDuring(float from, float to);
  void Spawn(float preAge);
  void Age(float dt);
  float Random01();
  bool Busy() const { return playing_ || !particles_.empty(); }
  void JoinBusy();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float delay_ = 0;
  float cycleTime_ = 0;
  uint64_t rng_ = 0;
};

}  // namespace engine
