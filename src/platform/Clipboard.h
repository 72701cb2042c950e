#pragma once
// The system clipboard (text only). The window program gives one backed by
// the desktop; without a window an in-memory one stands in.

#include <memory>
#include <mutex>
#include <string>

namespace Tamarind::Platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string GetText() const override
    {
        std::lock_guard lock(mutex);
        return text;
    }
    void SetText(const std::string& value) override
    {
        std::lock_guard lock(mutex);
        text = value;
    }

private:
    mutable std::mutex mutex;
    std::string text;
};

} // namespace Tamarind::Platform
