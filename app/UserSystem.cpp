/*
 * Answers sign-in on the null system: each request raises completion for the default user before
 * it returns true.
 */
#include "app/UserSystem.h"

namespace Orvo {

bool UserSystemNull::RequestSignIn(std::uint64_t)
{
    OnSignInComplete.Raise(static_cast<std::int32_t>(SignInResult::SignedIn), m_defaultUser->Id());
    return true;
}

bool UserSystemNull::RequestDefaultSignIn(std::uint64_t controllerId) { return RequestSignIn(controllerId); }

}  // namespace Orvo
