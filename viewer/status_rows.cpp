/*
 * Lists a job's attributes as rows in display order, choosing some of them by whether the job uses
 * white ink: 20 rows with it, 16 without.
 */
#include "viewer/status_rows.h"

#include "viewer/vqp_string.h"

namespace pym::viewer {

std::vector<StatusRow> status_rows(const VqpString& j) {
  using Kind = StatusRow::Kind;
  std::vector<StatusRow> rows;
  // The row keeps the key's pointer, not a copy, so keys must outlive the rows, as string literals
  // do.
  const auto item = [&rows](const char* key, const QString& value) { rows.push_back({Kind::Item, key, value}); };
  const auto separator = [&rows] { rows.push_back({Kind::Separator, nullptr, {}}); };
  item("IDS_STATIC_JOBNAME", j.JobName());
  item("IDS_STATIC_DATE", j.Date());
  separator();
  item("IDS_STATIC_PLATEN", j.PlatenSize());
  item("IDS_STATIC_RESOLUTION", j.Resolution());
  separator();
  item("IDS_STATIC_INKSET", j.InkSet());
  item("IDS_STATIC_SPECIAL", j.SpecialInkSet());
  // White ink brings five rows of its own in place of the two for other jobs.
  if (j.useWhiteInk()) {
    item("IDS_STATIC_WHITENESS", j.Highlight());
    item("IDS_STATIC_CURVE", j.Mask());
    item("IDS_STATIC_TIME", j.PrintTime());
    item("IDS_STATIC_MAX", j.WhiteMax());
    item("IDS_STATIC_BLACKINK", j.BlackInk());
  } else {
    item("IDS_STATIC_COLOR", j.ColorVolume());
    item("IDS_STATIC_GROWBLACK", j.EnhanceBlack());
  }
  item("IDS_STATIC_MULTIPASS", j.MultiPass());
  // Like a separator this row has a null key, so readers must test the kind before using the key.
  rows.push_back({Kind::Details, nullptr, {}});
  separator();
  item("IDS_STATIC_INK_CMYK", j.ColorInk());
  if (j.useWhiteInk()) item("IDS_STATIC_INK_W", j.WhiteInk());
  item("IDS_STATIC_PRINT", j.PrintNumber());
  separator();
  return rows;
}

}  // namespace pym::viewer
