#pragma once

#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace zerrow {

// Throws sprites from random points of its node's rectangle. Once thrown, a particle keeps to the
// world and no longer follows the node.
class ParticleSystem final : public Graphic {
 public:
  std::vector<Sprite> frames;
  float cycleCount = 1;       // times a particle runs through `frames` in its life; 0 picks one
  std::vector<Color> colors;  // each particle takes one, if any

  float emissionRate = 20;  // a second, while playing
  float startLifetime = 1;
  float startSpeed = 500;
  float direction = 90;  // degrees in the world, anticlockwise from the right
  float spread = 0;      // degrees to either side
  float startSize = 64;
  float variation = 0;  // the share by which speed and size may fall short
  float gravity = 0;    // downwards
  float spin = 0;       // at most, in degrees a second either way
  float fadeOut = 0;    // the share of its life over which a particle fades

  void Play() { _emitting = true; }
  // Particles in the air live on.
  void Stop() { _emitting = false; }
  bool isEmitting() const { return _emitting; }
  void Emit(int count);
  void Clear() { _particles.clear(); }

  void Draw(const DrawContext& context) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float spin;
    float lifetime;
    Color color;
    int firstFrame;
    float age = 0;
  };

  void LateUpdate() override;

  bool _emitting = false;
  float _due = 0;
  std::vector<Particle> _particles;
};

}  // namespace zerrow
