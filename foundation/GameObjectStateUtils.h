// Scene-preparation helpers of the tools library that the engine layer can serve.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Orvo {

class LightmapFixHelper : public engine::MonoBehaviour {
public:
    bool m_CastShadow = true;
    std::vector<engine::WeakRef<engine::GameObject>> m_CopyObject;
    engine::WeakRef<engine::Transform> m_MovePosToCalc;
    bool m_ReceiveShadow = true;
    bool m_SetStatic = true;

    void OnPreLighting() {}
    void OnPostLighting() {}

    // State kept around a lighting computation.
    engine::WeakRef<engine::GameObject> m_CopiedObject;
    int m_StartCastShadowMode = 0;
    engine::Vector3 m_StartPos;
    bool m_StartReceiveShadow = false;
    std::vector<engine::WeakRef<engine::Object>> m_StartRenderers;
    bool m_StartStatic = false;
};

class GameObjectStateUtils {
public:
    // Tells every helper of the loaded scenes that lighting is about to be computed, or has been.
    static void ApplyLightmapFix(bool preLighting)
    {
        std::vector<LightmapFixHelper*> helpers;
        engine::FindObjectsOfType(helpers, true);
        for (LightmapFixHelper* h : helpers) {
            if (preLighting) h->OnPreLighting();
            else h->OnPostLighting();
        }
    }
};

}  // namespace Orvo
