// How the menus open the online service's sign-in: the community hub sets it at start-up. Without it the menus
// say that signing in is not available here.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/common/PasswordReset.h"

namespace UI {

struct SignInFlow {
    using Done = std::function<void()>;
    // Starts the sign-in from the entry path ("enter_online", "organic"); it ends once, with success or failure.
    static inline std::function<void(const std::string& connectPath, Done onSuccess, Done onFailure)> Start;
    // Lets online play go on only with a validated account, or one that joined less than the days ago: the
    // completion gets true to go on. Without it every account goes on.
    static inline std::function<void(std::function<void(bool)> completion, int days)> CheckValidatedAccount;
    // Signs the account out: its tokens and details are dropped. Without it there is nothing to sign out of.
    static inline std::function<void()> SignOut;
    // Asks the service to e-mail the signed-in account a password reset (PasswordReset::Sender).
    static inline PasswordReset::Sender ResetPassword;
    // Opens the signed-in account's web page in the external browser.
    static inline std::function<void()> OpenAccountPage;
    // Shows the account's details and actions in the community hub's account tab, the hub unfolded on it. Without
    // it the profile offers no such button.
    static inline std::function<void()> ShowAccountDetails;
    // Takes that tab away again, when it shows.
    static inline std::function<void()> HideAccountDetails;
};

}  // namespace UI
