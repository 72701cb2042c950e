#pragma once
// Connects the sign-in handlers' identity directory to the cloud service's
// identity provider (embedded or hosted); none offline.

#include <memory>

namespace Tamarind::Cloud {
class IdentityProvider;
}

namespace Tamarind::App {

void ConnectIdentity(std::shared_ptr<Cloud::IdentityProvider> provider);

} // namespace Tamarind::App
