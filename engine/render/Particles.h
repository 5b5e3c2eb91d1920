// Simple particles drawn inside the interface: bursts and streams of fading dots with a start colour,
// lifetime, speed, size, spread and gravity, simulated on the engine's seeded generator.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphics.h"

namespace engine {

class ParticleSystem : public Graphic {
public:
    Color startColor = Color::White();
    float startLifetime = 1.f;
    float startSpeed = 120.f;  // canvas units per second
    float startSize = 8.f;
    float endSizeFactor = 0.3f;
    float emissionRate = 30.f;  // per second while playing
    int maxParticles = 200;
    float duration = 1.f;  // seconds of emission per cycle
    bool loop = true;
    bool playOnAwake = true;
    float spreadDegrees = 360.f;
    float directionDegrees = 90.f;  // 90: up
    Vector2 gravity{0.f, -200.f};
    bool useUnscaledTime = false;
    std::string sprite = "icon/circle";

    ParticleSystem() { raycastTarget = false; }
    // Particles in flight move every frame; none draw nothing.
    std::uint64_t DrawnState() const override { return m_Particles.empty() ? 0 : Graphic::DrawnState(); }

    void Play();
    void Stop(bool clear = false);
    void Clear() { m_Particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return m_Playing; }
    // Playing, or particles still in flight.
    bool IsRunning() const { return m_Playing || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    // Advances the simulation by seconds.
    void Simulate(float seconds);

    void Populate(const DrawContext& ctx) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;  // canvas units from the object's pivot, y up
        Vector2 velocity;
        float age = 0.f, lifetime = 1.f;
        Color color;
    };
    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    float m_Time = 0.f;
    float m_EmitDebt = 0.f;
};

}  // namespace engine
