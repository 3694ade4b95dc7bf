#pragma once
// The detail table: the attribute rows a job has, in their order, label and value.
#include <QAbstractTableModel>

#include <vector>

#include "viewer/vqp_string.h"

class QTableView;

namespace pym::viewer {

struct DetailRow {
  const char* key;                     // null for a blank row
  QString (VqpString::*value)() const;  // null for a blank row
};

// The rows of `job`, each only when its condition holds.
std::vector<DetailRow> detail_rows(const VqpString& job);
// The count the rows add up to, from the job's inks alone.
int detail_row_count(const VqpString& job);

class VqpSource : public QAbstractTableModel {
 public:
  explicit VqpSource(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Shows `job` in `table` (column 0 the labels, every other the values).
  void setTable(QTableView* table, const VqpString* job);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const VqpString* job_ = nullptr;
  std::vector<DetailRow> rows_;
};

}  // namespace pym::viewer
