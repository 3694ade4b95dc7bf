#pragma once
// The status list of a document window: the job's main attributes in the order shown,
// with the separators and the place of the Details button.
#include <QString>

#include <vector>

namespace pym::viewer {

class VqpString;

struct StatusRow {
  enum class Kind { Item, Separator, Details };
  Kind kind;
  const char* key = nullptr;  // the label's text key, for items
  QString value;
};

std::vector<StatusRow> status_rows(const VqpString& job);

}  // namespace pym::viewer
