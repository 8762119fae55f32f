/*
 * Steps particle systems on the CPU. SimulateBusy() walks a per-context roster of systems with
 * something left to do, and drops each one once it is idle; playing, emitting and enabling put a
 * system there through JoinBusy(). A step ages the living particles, then Advance() moves the
 * emission clock and EmitDuring() turns the time passed into Spawn() calls. Random draws come from
 * the system's own state, which must be seeded before the first spawn.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/render/RenderRosters.h"
#include "engine/scene/Object.h"

namespace engine {

BRISKTOR_COMPONENT(ParticleSystem);

namespace {
constexpr float kGravity = 9.81f;

struct BusySystems {
  Roster<ParticleSystem> systems;
  std::vector<ParticleSystem*> stepping;  // this frame's, kept so that no frame allocates
};
}  // namespace

void ParticleSystem::SimulateBusy(Context& context, float dt) {
  BusySystems& busy = context.Single<BusySystems>();
  // A step may stop a system, or play another.
  busy.stepping = busy.systems.Items();
  for (ParticleSystem* system : busy.stepping) {
    if (!system->IsActiveAndEnabled()) continue;  // put away by an earlier one's step
    system->Simulate(dt * system->simulationSpeed);
    if (!system->Busy()) busy.systems.Remove(*system);
  }
}

void ParticleSystem::JoinBusy() {
  if (Busy() && IsActiveAndEnabled()) Ctx().Single<BusySystems>().systems.Add(*this);
}

// f must act on one system, like PlaySelf(): passing Play() would make each child walk its own
// children again.
template <class F>
void ParticleSystem::ForFamily(F&& f) {
  f(*this);
  if (!withChildren) return;
  std::vector<ParticleSystem*> family;
  for (Object* child : GetObject().Children()) child->CollectInChildren(family, true);
  for (ParticleSystem* system : family) f(*system);
}

void ParticleSystem::Play() {
  ForFamily([](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::PlaySelf() {
  // Playing a system that is still emitting changes nothing; after Stop() it restarts the clock
  // and keeps the particles still alive.
  if (playing_ && emitting_) return;
  // Each play draws its own seed, so runs replay exactly while plays differ from each other.
  rng_ = Ctx().GetRandom().Next() | 1;
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  delay_ = startDelay.Evaluate(0, Random01());
  JoinBusy();
}

void ParticleSystem::Stop() {
  ForFamily([](ParticleSystem& s) { s.emitting_ = false; });
}

void ParticleSystem::Clear() {
  ForFamily([](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Restart() {
  ForFamily([](ParticleSystem& s) { s.RestartSelf(); });
}

void ParticleSystem::RestartSelf() {
  particles_.clear();
  playing_ = false;
  PlaySelf();
}

void ParticleSystem::Emit(int count) {
  // Xorshift never leaves a zero state, so | 1 keeps zero out of the seeds, and zero can mean not
  // yet seeded.
  if (rng_ == 0) rng_ = Ctx().GetRandom().Next() | 1;
  for (int i = 0; i < count; ++i) Spawn(0);
  JoinBusy();
}

void ParticleSystem::SetVelocity(Vec3 velocity) {
  const Vec3 v = space == ParticleSpace::Local ? glm::inverse(GetObject().Rotation()) * velocity : velocity;
  for (Particle& p : particles_) p.velocity = v;
}

Mat4 ParticleSystem::SimulationToWorld() const {
  return space == ParticleSpace::Local ? GetObject().WorldMatrix() : Mat4(1);
}

void ParticleSystem::OnEnable() {
  RenderRosters::Enroll(*this, true);
  // Each system on the object tree wakes by itself, so this reaches no children.
  if (playOnAwake) RestartSelf();
  JoinBusy();  // played while put away
}

void ParticleSystem::OnDisable() {
  RenderRosters::Enroll(*this, false);
  particles_.clear();
  playing_ = emitting_ = false;
  Ctx().Single<BusySystems>().systems.Remove(*this);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Ageing comes first, because Spawn() already gives newborns their share of this step.
  Age(dt);
  if (playing_ && emitting_) Advance(dt);
  if (playing_ && !emitting_ && particles_.empty()) {
    playing_ = false;
    if (deactivateWhenDone) GetObject().SetActive(false);
  }
  JoinBusy();
}

void ParticleSystem::Advance(float dt) {
  if (delay_ > 0) {
    delay_ -= dt;
    if (delay_ > 0) return;
    // Time left over after the delay goes to emission: a delay of 0.1 and a dt of 0.25 leave 0.15.
    dt = -delay_;
    delay_ = 0;
  }
  const float cycle = std::max(duration, 1e-3f);
  while (dt > 0 && emitting_) {
    // Splits the step at the cycle's end: at 0.9 in a looping cycle of 1, a dt of 0.3 emits over
    // 0.9 to 1, then over 0 to 0.2.
    const float step = std::min(dt, cycle - cycleTime_);
    EmitDuring(cycleTime_, cycleTime_ + step);
    cycleTime_ += step;
    dt -= step;
    if (cycleTime_ >= cycle) {
      if (looping) {
        cycleTime_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::EmitDuring(float from, float to) {
  // Particles born inside the step have already lived the rest of it.
  // Counted from the cycle's clock rather than summed per step, so no fraction goes missing.
  const float span = to - from;
  // At rate 10, a step from 0.05 to 0.25 gives floor(2.5) - floor(0.5) = 2 births, pre-aged 0.05
  // and 0.15. The 1e-4 forgives products that round to just below a whole number.
  const float rate = std::max(rateOverTime, 0.f);
  const int count =
      static_cast<int>(std::floor(rate * to + 1e-4f)) - static_cast<int>(std::floor(rate * from + 1e-4f));
  for (int i = 0; i < count; ++i) Spawn(span * (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
  for (const ParticleBurst& burst : bursts) {
    const float interval = std::max(burst.interval, 1e-3f);
    // Finds the first repeat not before `from`: time 0, interval 0.5 and `from` 0.6 give k = 2, at
    // 1.0. A repeat exactly at `to` is left out, so two adjoining steps do not both fire it.
    int k = std::max(0, static_cast<int>(std::ceil((from - burst.time) / interval)));
    for (float at = burst.time + static_cast<float>(k) * interval;
         at < to && (burst.cycles <= 0 || k < burst.cycles);
         at = burst.time + static_cast<float>(++k) * interval)
      if (at >= from)
        for (int i = 0; i < burst.count; ++i) Spawn(to - at);
  }
}

float ParticleSystem::Random01() {
  // xorshift64*: small state per system, so a system's draws never disturb the game's own.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>((rng_ * 2685821657736338717ull) >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Spawn(float preAge) {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  // cycleTime_ moves only after EmitDuring(), so births within one step share this point on the
  // start curves.
  const float cycle = cycleTime_ / std::max(duration, 1e-3f);
  Vec3 position(0), direction(0, 1, 0);
  switch (shape) {
    case ParticleShape::Cone: {
      const float around = Random01() * glm::two_pi<float>();
      // The square root spreads births evenly over the disc: a quarter of them fall within half
      // the radius.
      const float out = std::sqrt(Random01());
      const Vec2 onDisc(std::cos(around), std::sin(around));
      position = Vec3(onDisc.x, 0, onDisc.y) * radius * out;
      const float tilt = glm::radians(std::clamp(angle, 0.f, 90.f)) * out;
      direction = Vec3(onDisc.x * std::sin(tilt), std::cos(tilt), onDisc.y * std::sin(tilt));
      break;
    }
    case ParticleShape::Sphere: {
      const float z = Random01() * 2 - 1;
      const float around = Random01() * glm::two_pi<float>();
      const float ring = std::sqrt(std::max(0.f, 1 - z * z));
      direction = Vec3(ring * std::cos(around), z, ring * std::sin(around));
      position = direction * radius * std::cbrt(Random01());
      break;
    }
    case ParticleShape::Box:
      position = (Vec3(Random01(), Random01(), Random01()) - 0.5f) * boxSize;
      break;
  }
  // World particles are placed once, here, and no longer follow the object; local ones are
  // transformed when gathered for drawing.
  if (space == ParticleSpace::World) {
    const Object& object = GetObject();
    position = object.TransformPoint(position);
    direction = object.TransformDirection(direction);
  }
  Particle p;
  // Each draw advances rng_, so reordering these lines changes how a given seed plays out.
  p.velocity = direction * startSpeed.Evaluate(cycle, Random01());
  p.position = position;
  p.size = startSizeAxes * startSize.Evaluate(cycle, Random01());
  p.color = glm::mix(startColor, startColorAlt, Random01());
  p.lifetime = std::max(startLifetime.Evaluate(cycle, Random01()), 1e-3f);
  p.rotation = startRotation.Evaluate(cycle, Random01());
  p.spin = rotationSpeed.Evaluate(cycle, Random01());
  p.seed = Random01();
  p.age = 0;
  particles_.push_back(p);
  // Only straight motion is made up for; gravity and drag begin with the next Age().
  if (preAge > 0) {
    Particle& born = particles_.back();
    born.age = preAge;
    born.position += born.velocity * preAge;
  }
}

void ParticleSystem::Age(float dt) {
  Vec3 down(0, -kGravity * gravity, 0);
  if (space == ParticleSpace::Local) down = glm::inverse(GetObject().Rotation()) * down;
  // Clamped so that strong drag stops a particle instead of reversing it: drag 5 over 0.3 would
  // give -0.5.
  const float keep = std::max(0.f, 1 - drag * dt);
  // Removing by swapping with the last keeps this free of shifting; order carries no meaning.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // i stays put, so the particle moved into this slot is checked next.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity = (p.velocity + down * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    ++i;
  }
}

}  // namespace engine
