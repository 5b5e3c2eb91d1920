// Debug drawing requests: shapes asked for during a frame are kept in one buffer and drawn from the other
// in the next frame's drawing pass. Drawing itself belongs to the rendering layer; here the draw calls
// draw nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "foundation/MathTypes.h"

namespace Orvo {

class GizmosUtility : public engine::MonoBehaviour {
public:
    struct SphereRequest {
        Vector3 Center;
        float Radius = 0.f;
        Orvo::Color Color;
    };
    struct LineRequest {
        Vector3 Start;
        Vector3 End;
        Orvo::Color Color;
    };
    struct CubeRequest {
        Vector3 Center;
        Vector3 Size;
        Orvo::Color Color;
    };
    struct WireCubeRequest {
        Vector3 Center;
        Vector3 Size;
        Orvo::Color Color;
    };
    struct ArrowRequest {
        Vector3 Position;
        Vector3 Direction;
        Vector3 Scale;
        Orvo::Color Color;
    };
    struct LabelRequest {
        Vector3 Position;
        std::string Text;
    };

    struct Requests {
        std::vector<LineRequest> Lines;
        std::vector<SphereRequest> Spheres;
        std::vector<CubeRequest> Cubes;
        std::vector<WireCubeRequest> WireCubes;
        std::vector<ArrowRequest> Arrows;
        std::vector<LabelRequest> Labels;
        void Clear();
    };

    // The flat arrow in the plane y = 0 pointing along +z.
    struct Mesh {
        std::vector<Vector3> Vertices;
        std::vector<int> Triangles;
        std::vector<Vector3> Normals;
    };

    // The component; made on a new object "GizmosUtility" when there is none.
    static GizmosUtility* Instance();
    static int ClientId() { return Instance()->m_clientId; }
    static int RenderId() { return (ClientId() + 1) % static_cast<int>(std::tuple_size_v<decltype(m_requests)>); }
    const Requests& ClientRequests() const { return m_requests[static_cast<std::size_t>(m_clientId)]; }
    const Requests& RenderRequests() const
    {
        return m_requests[static_cast<std::size_t>((m_clientId + 1) % static_cast<int>(m_requests.size()))];
    }

    static void RequestSphere(Vector3 center, float radius, Color color);
    static void RequestLine(Vector3 center, Vector3 target, Color color);
    static void RequestCube(Vector3 center, Vector3 size, Color color);
    static void RequestWireCube(Vector3 center, Vector3 size, Color color);
    static void RequestArrow(Vector3 position, Vector3 direction, Vector3 scale, Color color);
    static void RequestLabel(Vector3 position, std::string text);

    // The debug-drawing colour, saved and restored around a drawing.
    static void SetColor(Color color);
    static void RestoreColor();
    static Color CurrentColor() { return s_drawColor; }

    static void DrawSphere(Vector3, float, Color) {}
    static void DrawLine(Vector3, Vector3, Color) {}
    static void DrawCube(Vector3, Vector3, Color) {}
    static void DrawWireCube(Vector3, Vector3, Color) {}
    static void DrawArrow(Vector3, Vector3, Vector3, Color) { GetOrCreateArrow(); }
    static const Mesh& GetOrCreateArrow();

    // The drawing pass: walks the render buffer's shapes (labels are not drawn).
    void OnDrawGizmos() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::array<Requests, 2> m_requests;
    int m_clientId = 0;
    static inline engine::WeakRef<GizmosUtility> s_instance;
    static inline Color s_color;
    static inline Color s_drawColor{1.f, 1.f, 1.f, 1.f};
};

}  // namespace Orvo
