/*
 * Spawns, moves and draws short-lived particles kept in canvas units around the object's pivot.
 * Update passes the step of the chosen clock to Simulate, which emits, ages, moves and drops them;
 * Populate turns those left into sprite commands and changes no state. Emit does not look at the
 * playing flag, so a burst needs no Play.
 */
#include "engine/render/Particles.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// A float in [lo, hi) from the process-wide generator.
float Draw(float lo, float hi)
{
    return lo + (hi - lo) * static_cast<float>(engine::Random::Generator().NextUInt() / 4294967296.0);
}
}  // namespace

void ParticleSystem::Awake()
{
    if (playOnAwake) Play();
}

void ParticleSystem::Play()
{
    m_Playing = true;
    m_Time = 0.f;
    m_EmitDebt = 0.f;
}

// Without clear only the emission ends: Simulate goes on moving the particles in flight until they
// expire.
void ParticleSystem::Stop(bool clear)
{
    m_Playing = false;
    if (clear) m_Particles.clear();
}

void ParticleSystem::Emit(int count)
{
    constexpr float kDegrees = 3.14159265358979f / 180.f;
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < maxParticles; ++i) {
        float a = (directionDegrees + Draw(-0.5f, 0.5f) * spreadDegrees) * kDegrees;
        float speed = startSpeed * Draw(0.6f, 1.f);
        Particle p;
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        p.lifetime = startLifetime * Draw(0.7f, 1.f);
        p.color = startColor;
        m_Particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt)
{
    if (dt <= 0.f) return;
    if (m_Playing) {
        m_Time += dt;
        if (!loop && m_Time >= duration) m_Playing = false;
        else {
            // The fraction of a particle owed is carried over: at 30 per second and steps of 1/60
            // s the debt grows by 0.5, so every second step emits one. Particles refused at
            // maxParticles are paid off too and do not burst out later.
            m_EmitDebt += emissionRate * dt;
            int n = static_cast<int>(m_EmitDebt);
            m_EmitDebt -= static_cast<float>(n);
            Emit(n);
        }
    }
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update()
{
    Graphic::Update();
    Simulate(useUnscaledTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime());
}

void ParticleSystem::Populate(const DrawContext& ctx)
{
    RectTransform* r = GetRectTransform();
    if (!r) return;
    Rect sr = ctx.screenRect;
    Vector2 pivot = r->GetPivot();
    // Pivot y counts up, screen y down: a rect at y 200, 100 high, with pivot.y 0.25 has its
    // origin at 275.
    Vector2 origin{sr.x + sr.width * pivot.x, sr.y + sr.height * (1.f - pivot.y)};
    for (const Particle& p : m_Particles) {
        // A lifetime of 0 counts as wholly spent, which avoids dividing by it.
        float t = p.lifetime > 0.f ? p.age / p.lifetime : 1.f;
        float size = startSize * (1.f + (endSizeFactor - 1.f) * t) * ctx.scale;
        Color c = p.color * color;
        c.a *= (1.f - t) * ctx.alpha;
        Vector2 at{origin.x + p.position.x * ctx.scale, origin.y - p.position.y * ctx.scale};
        ctx.list->Sprite(sprite, {at.x - size * 0.5f, at.y - size * 0.5f, size, size}, c);
    }
}

}  // namespace engine
