#pragma once
// The system clipboard (text only).

#include <memory>
#include <string>

namespace Tamarind::Platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// A clipboard of the game's own, for a build without a window: texts copied
// in the game can be pasted in the game only.
std::unique_ptr<Clipboard> CreateClipboard();

} // namespace Tamarind::Platform
