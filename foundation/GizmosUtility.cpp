#include "foundation/GizmosUtility.h"

#include "engine/core/GameObject.h"

namespace Orvo {

void GizmosUtility::Requests::Clear()
{
    Lines.clear();
    Spheres.clear();
    Cubes.clear();
    WireCubes.clear();
    Arrows.clear();
    Labels.clear();
}

GizmosUtility* GizmosUtility::Instance()
{
    if (GizmosUtility* g = s_instance.Get()) return g;
    GizmosUtility* g = engine::GameObject::Create("GizmosUtility")->AddComponent<GizmosUtility>();
    s_instance = g;
    return g;
}

void GizmosUtility::RequestSphere(Vector3 center, float radius, Color color)
{
    GizmosUtility* g = Instance();
    g->m_requests[static_cast<std::size_t>(g->m_clientId)].Spheres.push_back({center, radius, color});
}
void GizmosUtility::RequestLine(Vector3 center, Vector3 target, Color color)
{
    GizmosUtility* g = Instance();
    g->m_requests[static_cast<std::size_t>(g->m_clientId)].Lines.push_back({center, target, color});
}
void GizmosUtility::RequestCube(Vector3 center, Vector3 size, Color color)
{
    GizmosUtility* g = Instance();
    g->m_requests[static_cast<std::size_t>(g->m_clientId)].Cubes.push_back({center, size, color});
}
void GizmosUtility::RequestWireCube(Vector3 center, Vector3 size, Color color)
{
    GizmosUtility* g = Instance();
    g->m_requests[static_cast<std::size_t>(g->m_clientId)].WireCubes.push_back({center, size, color});
}
void GizmosUtility::RequestArrow(Vector3 position, Vector3 direction, Vector3 scale, Color color)
{
    GizmosUtility* g = Instance();
    g->m_requests[static_cast<std::size_t>(g->m_clientId)].Arrows.push_back({position, direction, scale, color});
}
void GizmosUtility::RequestLabel(Vector3 position, std::string text)
{
    GizmosUtility* g = Instance();
    g->m_requests[static_cast<std::size_t>(g->m_clientId)].Labels.push_back({position, std::move(text)});
}

void GizmosUtility::SetColor(Color color)
{
    s_color = s_drawColor;
    s_drawColor = color;
}
void GizmosUtility::RestoreColor() { s_drawColor = s_color; }

const GizmosUtility::Mesh& GizmosUtility::GetOrCreateArrow()
{
    static const Mesh arrow = [] {
        Mesh m;
        m.Vertices = {{-0.1f, 0, 0}, {-0.1f, 0, 1}, {-0.4f, 0, 1}, {0, 0, 1.5f},
                      {0.4f, 0, 1},  {0.1f, 0, 1},  {0.1f, 0, 0}};
        m.Triangles = {0, 1, 5, 0, 5, 6, 2, 3, 4};
        m.Normals.assign(m.Vertices.size(), Vector3{0, 1, 0});
        return m;
    }();
    return arrow;
}

void GizmosUtility::OnDrawGizmos() const
{
    const Requests& r = RenderRequests();
    for (const auto& l : r.Lines) DrawLine(l.Start, l.End, l.Color);
    for (const auto& s : r.Spheres) DrawSphere(s.Center, s.Radius, s.Color);
    for (const auto& c : r.Cubes) DrawCube(c.Center, c.Size, c.Color);
    for (const auto& c : r.WireCubes) DrawWireCube(c.Center, c.Size, c.Color);
    for (const auto& a : r.Arrows) DrawArrow(a.Position, a.Direction, a.Scale, a.Color);
}

void GizmosUtility::Update()
{
    m_clientId = (m_clientId + 1) % static_cast<int>(m_requests.size());
    m_requests[static_cast<std::size_t>(m_clientId)].Clear();
}

void GizmosUtility::OnDestroy()
{
    if (s_instance.Raw() == this) s_instance.Reset();
}

}  // namespace Orvo
