// A callback that compares by what it calls: the same method on the same object, or the same free function.
#pragma once

#include <cstdint>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Orvo {

template <typename... Args>
class Delegate {
public:
    using Function = void (*)(Args...);

    Delegate() = default;

    // A free function (or a lambda without captures).
    Delegate(Function fn)
    {  // NOLINT: implicit on purpose, like a method group
        if (!fn) return;
        std::memcpy(m_Method, &fn, sizeof fn);
        m_Invoke = &InvokeFree;
    }

    template <typename C>
    Delegate(C* object, void (C::*method)(Args...))
    {
        static_assert(sizeof method <= sizeof m_Method, "member function pointer too large");
        if (!object || !method) return;
        m_Object = object;
        std::memcpy(m_Method, &method, sizeof method);
        m_Invoke = &InvokeMember<C, void (C::*)(Args...)>;
    }

    template <typename C>
    Delegate(const C* object, void (C::*method)(Args...) const)
    {
        static_assert(sizeof method <= sizeof m_Method, "member function pointer too large");
        if (!object || !method) return;
        m_Object = const_cast<C*>(object);
        std::memcpy(m_Method, &method, sizeof method);
        m_Invoke = &InvokeMember<C, void (C::*)(Args...) const>;
    }

    // A callable with state. Copies of the returned delegate are equal to one another; a delegate built
    // anew from the same callable is not, so keep the delegate to remove it later.
    template <typename F,
              std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_convertible_v<F, Function>, int> = 0>
    static Delegate FromCallable(F callable)
    {
        Delegate d;
        d.m_Callable = std::make_shared<std::function<void(Args...)>>(std::move(callable));
        d.m_Object = d.m_Callable.get();
        d.m_Invoke = &InvokeCallable;
        return d;
    }

    void operator()(Args... args) const
    {
        if (m_Invoke) m_Invoke(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return m_Invoke != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b)
    {
        return a.m_Invoke == b.m_Invoke && a.m_Object == b.m_Object &&
               std::memcmp(a.m_Method, b.m_Method, sizeof a.m_Method) == 0;
    }
    friend bool operator!=(const Delegate& a, const Delegate& b) { return !(a == b); }

private:
    using Invoker = void (*)(const Delegate&, Args...);

    static void InvokeFree(const Delegate& d, Args... args)
    {
        Function fn;
        std::memcpy(&fn, d.m_Method, sizeof fn);
        fn(std::forward<Args>(args)...);
    }

    template <typename C, typename M>
    static void InvokeMember(const Delegate& d, Args... args)
    {
        M method;
        std::memcpy(&method, d.m_Method, sizeof method);
        (static_cast<C*>(d.m_Object)->*method)(std::forward<Args>(args)...);
    }

    static void InvokeCallable(const Delegate& d, Args... args) { (*d.m_Callable)(std::forward<Args>(args)...); }

    void* m_Object = nullptr;
    alignas(std::max_align_t) unsigned char m_Method[2 * sizeof(void*)] = {};
    Invoker m_Invoke = nullptr;
    std::shared_ptr<std::function<void(Args...)>> m_Callable;
};

}  // namespace Orvo
