#pragma once
// How the player signed in. Stored as its number inside the sign-in result.

namespace Tamarind {

enum class AuthType : int { Anonymous = 0, Facebook = 1, Google = 2, Apple = 3, Email = 4 };

} // namespace Tamarind
