#pragma once
// Two-way bindings between controls and the option values they show: the user's
// change goes into the options, a change of the option (settings, language,
// operations) comes back into the control.
#include <QString>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;

namespace zw {
class Options;
}

namespace zw::gui {

class RadioGroup;

void bindCheckBox(QCheckBox* box, Options& options, const QString& name);
// Takes the spinner's range from the option.
void bindSpinBox(QSpinBox* spin, Options& options, const QString& name);
// The option holds a day count.
void bindDateEdit(QDateEdit* edit, Options& options, const QString& name);
void bindLineEdit(QLineEdit* edit, Options& options, const QString& name);
void bindRadioGroup(RadioGroup* group, Options& options, const QString& name);

} // namespace zw::gui
