#pragma once
// The printer handles that are alive. The C interface answers a handle it does not know
// (closed, never opened, or garbage) as it answers NULL, instead of using freed memory.
struct zrbidi_printer_tag;

namespace ZrBidi::cabi {

void RegisterHandle(const zrbidi_printer_tag* handle) noexcept;
void UnregisterHandle(const zrbidi_printer_tag* handle) noexcept;
// A handle made by zrbidi_open_*: the only kind zrbidi_close_printer deletes.
void MarkOpened(const zrbidi_printer_tag* handle) noexcept;
bool IsLive(const zrbidi_printer_tag* handle) noexcept;
// Removes an opened handle from the registry; true when the caller must delete it.
// A second close of the same handle finds nothing.
bool TakeOpened(const zrbidi_printer_tag* handle) noexcept;

}  // namespace ZrBidi::cabi
