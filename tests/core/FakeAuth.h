/*
 * Stands in for cloud accounts: a test sets the user directly, reading returns it and signing out
 * clears it.
 */
#pragma once
// Cloud accounts with a user the test sets, and nothing else.

#include "platform/cloud/CloudAuth.h"

#include <optional>
#include <stdexcept>

namespace Tamarind::Testing {

struct FakeAuth : Platform::CloudAuth {
    std::optional<Platform::CloudUser> user;
    // Throws at the call itself rather than when the task is awaited, since the body is no
    // coroutine.
    Engine::Task<Platform::CloudUser> SignInAnonymously() override { throw std::logic_error("unused"); }
    Engine::Task<Platform::CloudUser> SignInWithCredential(const Platform::ProviderCredential&) override
    {
        throw std::logic_error("unused");
    }
    std::optional<Platform::CloudUser> CurrentUser() const override { return user; }
    void SignOut() override { user.reset(); }
    Engine::Task<void> DeleteUser() override { throw std::logic_error("unused"); }
};

} // namespace Tamarind::Testing
