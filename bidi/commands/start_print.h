#pragma once
#include <cstddef>
#include <cstdint>

#include "bidi/commands/command_definition.h"
#include "bidi/commands/command_result.h"
#include "bidi/pym4_job.h"
#include "bidi/sequence_ref.h"

namespace ZrBidi::commands {

// Hands the caller's bytes to the printer as a print-start request. Keeps a pointer to
// them, which must stay valid until the request is built.
class StartPrint {
 public:
  StartPrint(const std::uint8_t* data, std::size_t length);

  CommandDefinition GetCommandDefinition() const;
  Bytes CreateRequestPayload() const;  // refuses a null pointer with a length above 0
  // The result code and the printer's 32-bit value after it.
  CommandResult<std::uint32_t> ParseResponse(ByteRef payload) const;

 private:
  const std::uint8_t* data_;
  std::size_t length_;
};

}  // namespace ZrBidi::commands
