#include "app/PlayerHandle.h"

#include "app/NotImplementedError.h"

namespace Orvo {

void PlayerHandle::Init() { throw NotImplementedError("PlayerHandle.Init"); }
void PlayerHandle::SetEnabled(bool, const void*) { throw NotImplementedError("PlayerHandle.SetEnabled"); }
void PlayerHandle::CheckUserPrivileges(std::function<void(UserAccountErrorType)>, UserPrivileges)
{
    throw NotImplementedError("PlayerHandle.CheckUserPrivileges");
}
void PlayerHandle::Update(float) { throw NotImplementedError("PlayerHandle.Update"); }

}  // namespace Orvo
