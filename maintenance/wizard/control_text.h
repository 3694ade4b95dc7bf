#pragma once
// Texts and images of the pages, by message key and resource name.
#include <QString>

class QWidget;
class QLabel;

namespace pym::wizard {

// The key's text (the key itself when no table holds it) as the control's text: a
// label's or field's text, a button's or group's title.
void SetControlLocalizedText(QWidget* control, const char* key);
// Two or three texts, one blank line between them.
void SetControlLocalizedText2(QWidget* control, const char* key1, const char* key2);
void SetControlLocalizedText3(QWidget* control, const char* key1, const char* key2, const char* key3);
// The picture `name` ("Pos1.png") of the resource folder beside the program, or of the
// folder PYM6SP_RESOURCE_DIR names; a missing one leaves the view empty and is logged.
void SetImageViewResource(QLabel* imageView, const QString& name);

// The texts joined as SetControlLocalizedText2/3 join them, for callers that need the text.
QString LocalizedText(const char* key1, const char* key2 = nullptr, const char* key3 = nullptr);

}  // namespace pym::wizard
