#pragma once
// What a user does to the panels' outlets, found by their names.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>

#include "pde/controls.h"

namespace pymtest::pde {

template <class T = QWidget>
T* outlet(const QWidget& view, const char* name) {
  T* found = view.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Picks the pop-up item of a choice keyword.
inline void choose(QComboBox* popup, const char* keyword) {
  const int index = popup->findData(QString::fromLatin1(keyword));
  ASSERT_GE(index, 0) << keyword;
  popup->setCurrentIndex(index);
  emit popup->activated(index);
}

// The matrix cell of a choice keyword.
inline QRadioButton* cell(const QWidget& view, const char* matrix, const char* keyword) {
  for (QRadioButton* c : outlet<::pde::ButtonMatrix>(view, matrix)->cells())
    if (c->property(::pde::kRepresentedObject).toString() == QLatin1String(keyword)) return c;
  ADD_FAILURE() << matrix << " has no cell " << keyword;
  return nullptr;
}

}  // namespace pymtest::pde
