/*
 * Turns one job into a two-column Qt table of labels and values. detail_rows uses the job's ink
 * flags to pick rows, each pairing a text key with a VqpString member function. setTable keeps
 * that list beside the job pointer, and data() calls the paired function when a view asks for a
 * cell. Values are thus read at display time, while the choice of rows stays fixed until the next
 * setTable. The job is not owned and must outlive its use here.
 */
#include "viewer/vqp_source.h"

#include <QTableView>

#include "platform/qt/texts.h"

namespace pym::viewer {

std::vector<DetailRow> detail_rows(const VqpString& j) {
  const bool colour = j.useColorInk(), white = j.useWhiteInk(), both = j.isWhiteColor();
  const bool mono = j.isBlackOnly();
  using V = VqpString;
  struct Candidate {
    DetailRow row;
    bool shown;
  };
  // Array order is display order. A key does not identify a row: IDS_STATIC_SPAN labels both the
  // divide and the pause span, and the Special1 and Special2 functions serve either the
  // orange/green or the fluorescent pair.
  const Candidate all[] = {
      {{"IDS_STATIC_JOBNAME", &V::JobName}, true},
      {{"IDS_STATIC_DATE", &V::Date}, true},
      {{"IDS_STATIC_PLATEN", &V::PlatenSize}, true},
      {{"IDS_STATIC_HEIGHT", &V::PlatenHeight}, true},
      {{"IDS_STATIC_MODE", &V::Mode}, colour && !mono},
      {{"IDS_STATIC_COLORMODE", &V::ColorMode}, colour && !mono},
      {{"IDS_STATIC_ECO", &V::EcoMode}, both},
      {{"IDS_STATIC_RESOLUTION", &V::Resolution}, true},
      {{"IDS_STATIC_INKSET", &V::InkSet}, true},
      {{"IDS_STATIC_SPECIAL", &V::SpecialInkSet}, true},
      {{"IDS_STATIC_WHITENESS", &V::Highlight}, white},
      {{"IDS_STATIC_CURVE", &V::Mask}, white},
      {{"IDS_STATIC_TIME", &V::PrintTime}, white},
      {{"IDS_STATIC_MAX", &V::WhiteMax}, white},
      {{"IDS_STATIC_COLOR", &V::ColorVolume}, !white},
      {{"IDS_STATIC_GROWBLACK", &V::EnhanceBlack}, !white},
      {{"IDS_STATIC_DIVIDE", &V::Divide}, white},
      {{"IDS_STATIC_SPAN", &V::DivideSpan}, white},
      {{"IDS_STATIC_PAUSE", &V::Pause}, both},
      {{"IDS_STATIC_SPAN", &V::PauseSpan}, both},
      {{"IDS_STATIC_BLACKINK", &V::BlackInk}, white},
      {{"IDS_STATIC_MULTIPASS", &V::MultiPass}, true},
      {{nullptr, nullptr}, true},
      {{"IDS_STATIC_TRANSPAENT", &V::Transpaent}, white},
      {{"IDS_STATIC_TOLEANCE", &V::Toleance}, white},
      {{"IDS_STATIC_WHITEMIN", &V::WhiteMin}, white},
      {{"IDS_STATIC_CHOKE", &V::Choke}, white},
      {{"IDS_STATIC_NONBLEED", &V::NonBleed}, both},
      {{"IDS_STATIC_SATURATION", &V::Saturation}, true},
      {{"IDS_STATIC_BRIGHTNESS", &V::Brightness}, true},
      {{"IDS_STATIC_CONTRAST", &V::Contrast}, true},
      {{"IDS_STATIC_CYAN", &V::CyanBalance}, colour && !mono},
      {{"IDS_STATIC_MAGENTA", &V::MagentaBalance}, colour && !mono},
      {{"IDS_STATIC_YELLOW", &V::YellowBalance}, colour && !mono},
      {{"IDS_STATIC_BLACK", &V::BlackBalance}, colour},
      {{"IDS_STATIC_ORANGE", &V::Special1Balance}, colour && j.useSpecialInk()},
      {{"IDS_STATIC_GREEN", &V::Special2Balance}, colour && j.useSpecialInk()},
      {{"IDS_STATIC_FLPINK", &V::Special1Balance}, colour && j.useFluorInk()},
      {{"IDS_STATIC_FLYELLOW", &V::Special2Balance}, colour && j.useFluorInk()},
      {{"IDS_STATIC_UNIDIRECTION", &V::UniDirection}, true},
      {{nullptr, nullptr}, true},
      {{"IDS_STATIC_INK_CMYK", &V::ColorInk}, true},
      {{"IDS_STATIC_INK_W", &V::WhiteInk}, white},
      {{"IDS_STATIC_PRINT", &V::PrintNumber}, true},
  };
  std::vector<DetailRow> rows;
  for (const Candidate& c : all)
    if (c.shown) rows.push_back(c.row);
  return rows;
}

// These totals mirror the conditions in detail_rows, so a row added there must be counted here.
// With both inks: 16 unconditional rows, 12 for white, 4 for both, 5 for colour that is not mono
// and 1 for black balance make 38; special or fluorescent ink adds its two balances.
int detail_row_count(const VqpString& j) {
  const int s = j.useSpecialInk() || j.useFluorInk() ? 1 : 0;
  if (j.isWhiteColor()) return 38 + 2 * s;
  if (j.useWhiteInk()) return 28;
  if (j.isBlackOnly()) return 19;
  return 24 + 2 * s;
}

void VqpSource::setTable(QTableView* table, const VqpString* job) {
  // Job and rows change together inside the reset, so views drop their old indexes before reading
  // the new list.
  beginResetModel();
  job_ = job;
  rows_ = job ? detail_rows(*job) : std::vector<DetailRow>{};
  endResetModel();
  if (table) table->setModel(this);
}

int VqpSource::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || !job_) return 0;
  return static_cast<int>(rows_.size());
}

int VqpSource::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant VqpSource::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !job_ || !index.isValid() || index.row() >= rowCount()) return {};
  const DetailRow& row = rows_[static_cast<std::size_t>(index.row())];
  // Tested before either column is used, because a blank row has neither a label nor a function to
  // call.
  if (!row.key) return QString();
  if (index.column() == 0) return pym::qt::text(row.key);
  return (job_->*row.value)();
}

QVariant VqpSource::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return pym::qt::text(section == 0 ? "IDS_LIST_ITEM" : "IDS_LIST_VAULE");
}

}  // namespace pym::viewer
