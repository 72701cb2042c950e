#pragma once
// The clipboard without a window: a text in memory, for any thread.

#include "platform/Clipboard.h"

#include <mutex>

namespace Tamarind::Platform {

class MemoryClipboard final : public Clipboard {
public:
    std::string GetText() const override;
    void SetText(const std::string& value) override;

private:
    mutable std::mutex mutex;
    std::string text;
};

} // namespace Tamarind::Platform
