/*
 * Opens a communication-library handle by queue name or numeric address and keeps it beside its
 * error record; both ways of opening first close the handle held before.
 */
#include "api/zrbidi_printer.h"

#include <arpa/inet.h>

#include "api/print_queues.h"

namespace pym::api {
namespace {

// Queue names never reach the resolver: only a numeric address can name a printer.
bool is_numeric_address(const char* name) {
  unsigned char scratch[16];
  return inet_pton(AF_INET, name, scratch) == 1 || inet_pton(AF_INET6, name, scratch) == 1;
}

}  // namespace

int CZrbidiPrinter::Open(const char* name) {
  Close();
  printer_ = name && is_numeric_address(name) && PYM_IsOnlineAddress(name) ? zrbidi_open_network_printer(name, &error_)
                                               : zrbidi_open_printer(name, &error_);
  // Callers test just the code, so a null handle without one gets 1000 and cannot pass for
  // success.
  if (!printer_ && error_.code == 0) error_.code = 1000;
  return error_.code;
}

int CZrbidiPrinter::OpenQueue(const char* name) {
  Close();
  printer_ = zrbidi_open_printer(name, &error_);
  if (!printer_ && error_.code == 0) error_.code = 1000;
  return error_.code;
}

void CZrbidiPrinter::Close() {
  if (printer_) zrbidi_close_printer(printer_);
  printer_ = nullptr;
}

}  // namespace pym::api
