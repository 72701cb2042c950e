/*
 * Holds the clipboard text behind a mutex; GetText returns a copy, so later SetText calls do not
 * affect it.
 */
#include "platform/desktop/MemoryClipboard.h"

namespace Tamarind::Platform {

std::string MemoryClipboard::GetText() const
{
    std::lock_guard lock(mutex);
    return text;
}

void MemoryClipboard::SetText(const std::string& value)
{
    std::lock_guard lock(mutex);
    text = value;
}

std::unique_ptr<Clipboard> CreateClipboard() { return std::make_unique<MemoryClipboard>(); }

} // namespace Tamarind::Platform
