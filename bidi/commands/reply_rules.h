#pragma once
// Reply rules shared by the command sources; not part of the commands' interface.
#include <cstddef>
#include <cstdint>

#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// The result code of an update reply of at least `minimumSize` bytes, else IncorrectResponse.
std::uint32_t ParseUpdateResponse(ByteRef payload, std::size_t minimumSize = 16);

// Most schedule and network updates accept an 8-byte reply.
inline std::uint32_t ParseShortUpdateResponse(ByteRef payload) { return ParseUpdateResponse(payload, 8); }

// The first command with `id`, jobs in order and commands of each job in order; null when none.
const Command* FindFirstCommand(const SequenceRef<Pym4Job>& replies, std::uint16_t id);

// As FindFirstCommand, but a missing answer is IncorrectResponse.
ByteRef RequireFirstPayload(const SequenceRef<Pym4Job>& replies, std::uint16_t id);

// The big-endian result word at offset 0; 0 when the payload is shorter than the word.
std::uint32_t ResultCodeOf(ByteRef payload);

}  // namespace ZrBidi::commands
