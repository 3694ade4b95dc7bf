#pragma once
// A field that only shows a value (an estimate, a clock): read-only, and drawn as text,
// without the frame and base that invite typing. Its objectName stays the outlet's.
class QLineEdit;

namespace pym::qt {

void make_shown_only(QLineEdit* field);

}  // namespace pym::qt
