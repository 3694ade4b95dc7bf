#pragma once
// Building blocks of the panels' layouts; every outlet is named as the panels refer to it.
#include <QGridLayout>
#include <QString>

#include <string>
#include <vector>

#include "pde/pde_base_view.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace pde {

std::vector<std::string> keysOf(const std::vector<OptionRow>& rows);

QLabel* makeLabel(const char* name, QWidget* parent);
QCheckBox* makeCheckBox(const char* name, QWidget* parent);
QLineEdit* makeTextField(const char* name, QWidget* parent);
// label | slider | value field on one row of the grid; the names share their suffix
// ("Tolerance": labelTolerance, sliderTolerance, textTolerance).
QSlider* addSliderRow(QGridLayout* grid, int row, const char* suffix, QWidget* parent, int column = 0);

}  // namespace pde
