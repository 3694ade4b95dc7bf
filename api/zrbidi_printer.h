#pragma once
// A communication-library handle for one call: opened by queue name or network address,
// closed with the object.
#include "bidi/zrbidi.h"

namespace pym::api {

class CZrbidiPrinter {
 public:
  CZrbidiPrinter() = default;
  ~CZrbidiPrinter() { Close(); }
  CZrbidiPrinter(const CZrbidiPrinter&) = delete;
  CZrbidiPrinter& operator=(const CZrbidiPrinter&) = delete;

  // A network address opens the network printer, anything else the print queue; the
  // error record's code.
  int Open(const char* name);
  // The print queue of that name only; the error record's code.
  int OpenQueue(const char* name);
  void Close();
  zrbidi_printer_tag* handle() const { return printer_; }
  zrbidi_error_tag* error() { return &error_; }

 private:
  zrbidi_printer_tag* printer_ = nullptr;
  zrbidi_error_tag error_{0, nullptr};
};

}  // namespace pym::api
