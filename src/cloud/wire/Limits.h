#pragma once
// The limits of what the service accepts. Anything past them is refused with
// a clear error before the store is touched, so a bad or hostile client can
// neither change the tree nor tie up the service.

#include <cstddef>

namespace Tamarind::Cloud::Limits {

// One message on the wire (a request with its value).
inline constexpr std::size_t MaxMessageBytes = 8u << 20;
// The JSON text of one written value.
inline constexpr std::size_t MaxValueBytes = 4u << 20;
// Nesting of a message, and of a node's path plus its value's depth.
inline constexpr int MaxDepth = 32;
// Leaves one write may make.
inline constexpr std::size_t MaxLeavesPerWrite = 100'000;
// One key of a path.
inline constexpr std::size_t MaxKeyBytes = 768;
// One string leaf.
inline constexpr std::size_t MaxStringBytes = 1u << 20;
// A file in file storage.
inline constexpr std::size_t MaxFileBytes = 32u << 20;

// A hosted connection (docs/cloud.md). It stops reading while its requests
// waiting for an answer pass this many bytes or this count...
inline constexpr std::size_t MaxPendingRequestBytes = 16u << 20;
inline constexpr std::size_t MaxPendingRequests = 64;
// ...or while this much of what it was sent is still unsent...
inline constexpr std::size_t PauseUnsentBytes = 1u << 20;
// ...and is closed once this much is unsent: its own queue, nobody else's.
inline constexpr std::size_t MaxUnsentBytes = 16u << 20;
// All connections together: past the first no connection starts reading a new
// message; one whose message would pass the second is closed as the service
// is too busy; past the third a connection with more than PauseUnsentBytes
// unsent is closed at its next message.
inline constexpr std::size_t GlobalPendingBytes = 128u << 20;
inline constexpr std::size_t GlobalReadingBytes = 256u << 20;
inline constexpr std::size_t GlobalUnsentBytes = 128u << 20;

} // namespace Tamarind::Cloud::Limits
