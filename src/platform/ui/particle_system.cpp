/*
 * Throws particles in world space, then ages, moves and draws them. LateUpdate emits before it
 * advances, so a new particle already moves in its first frame, and Draw only reads the outcome.
 */
#include "platform/ui/particle_system.h"

#include "platform/runtime/frame.h"
#include "platform/ui/drawing.h"

namespace zerrow {

void ParticleSystem::Emit(int count) {
  const Rect area = node().rect();
  const Transform toWorld = node().worldTransform();
  for (int i = 0; i < count; ++i) {
    const Vec2 point{Random::Range(area.min.x, area.max.x), Random::Range(area.min.y, area.max.y)};
    const Vec2 heading = Direction(direction + Random::Range(-spread, spread));
    _particles.push_back({.position = toWorld.Point(point),
                          .velocity = heading * (startSpeed * Random::Range(1 - variation, 1.f)),
                          .size = startSize * Random::Range(1 - variation, 1.f),
                          .spin = Random::Range(-spin, spin),
                          .lifetime = startLifetime,
                          .color = colors.empty() ? kWhite : Random::Pick(colors),
                          .firstFrame = Random::Range(0, static_cast<int>(frames.size()))});
  }
}

void ParticleSystem::LateUpdate() {
  const float seconds = Time::Delta();
  if (_emitting) {
    // Carries the fraction over: 20 a second at 60 frames a second adds a third each frame, so
    // about every third frame throws one.
    _due += emissionRate * seconds;
    Emit(static_cast<int>(_due));
    _due -= std::floor(_due);
  }
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(_particles,
                [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::Draw(const DrawContext& context) const {
  // Both serve as divisors below.
  if (frames.empty() || startSize <= 0) return;
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    // With 4 frames and 2 cycles, half a life turns 4 frames on, back to the one it started with.
    const auto turned = static_cast<size_t>(life * cycleCount * frames.size());
    const Sprite& frame = frames[(particle.firstFrame + turned) % frames.size()];
    const Vec2 native = frame.nativeSize();
    const float scale = particle.size / startSize;
    // With a fadeOut of 0.25, a particle at 0.9 of its life has alpha 0.1 / 0.25 = 0.4.
    const float alpha = fadeOut > 0 ? std::min(1.f, (1 - life) / fadeOut) : 1;

    DrawContext own = context;
    // Starts from the world and not from the node, which may have moved since the throw.
    own.toScreen = context.worldToScreen *
                   Transform::Of(particle.position, particle.spin * particle.age, {scale, scale});
    // The longest side is startSize for all. A particle's own size sits in the transform, where
    // RasterDensity counts it only in big steps, so particles can share rasters.
    DrawSprite(own, frame, Rect::Around({}, native * (startSize / std::max(native.x, native.y))),
               color * particle.color * kWhite.WithAlpha(alpha));
  }
}

}  // namespace zerrow
