// Every text the adjustment procedures set comes from the English table: none of their
// pages or panels shows a bare key.
#include <QDialog>

#include "adjust_fixture.h"

using namespace pym::wizard;

namespace {

class AdjustTexts : public pymtest::AdjustProcedure, public ::testing::WithParamInterface<int> {};

TEST_P(AdjustTexts, NoControlShowsItsKey) {
  open(GetParam(), true, true);
  QWidget* view = pages();
  ASSERT_NE(view, nullptr);
  // Through every step so that the texts set on the way are there too.
  for (int guard = 0; guard < 12 && page() < pages()->pageMax(); ++guard) {
    for (const char* box : {"check0Finish", "check1Finish"})
      if (auto* check = view->findChild<QAbstractButton*>(box); check && !check->isChecked()) check->click();
    for (const char* yes : {"radio6Yes", "radio5Yes"})
      if (auto* cell = view->findChild<QAbstractButton*>(yes); cell && cell->isVisibleTo(view->window())) cell->click();
    next();
  }
  for (auto* label : view->findChildren<QLabel*>())
    EXPECT_FALSE(label->text().startsWith("IDS_")) << label->objectName().toStdString();
  for (auto* button : view->findChildren<QAbstractButton*>())
    EXPECT_FALSE(button->text().startsWith("IDS_")) << button->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Procedures, AdjustTexts, ::testing::Values(kPageColor, kPageFire, kPageSame, kPageFeed, kPagePos));

}  // namespace
