// A list row that calls a chosen method on a chosen object when clicked.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Orvo {

class GenericListElement : public engine::MonoBehaviour {
public:
    // Instance and static, public and non-public methods, for calling.
    static constexpr int BINDING_FLAGS = 316;
    using Method = std::function<void(engine::Object* instance, const std::vector<std::any>& params)>;

    // The method is named for the record and given as a callable, since methods cannot be looked up by name.
    void SetInfo(engine::Object* aInstance, std::string aMethod, std::vector<std::any> aParams, Method callable)
    {
        m_Instance = aInstance;
        m_Method = std::move(aMethod);
        m_Params = std::move(aParams);
        m_Callable = std::move(callable);
    }
    virtual void OnClick()
    {
        if (m_Callable) m_Callable(m_Instance.Get(), m_Params);
    }
    virtual void SetSelected(bool /*aSelected*/) {}
    // An empty value outside the stored arguments.
    const std::any& GetParam(int aIndex) const
    {
        static const std::any none;
        return aIndex >= 0 && aIndex < static_cast<int>(m_Params.size()) ? m_Params[static_cast<std::size_t>(aIndex)]
                                                                         : none;
    }
    const std::string& MethodName() const { return m_Method; }

private:
    engine::WeakRef<engine::Object> m_Instance;
    std::string m_Method;
    std::vector<std::any> m_Params;
    Method m_Callable;
};

}  // namespace Orvo
