#include "widgets/option_binding.h"
#include "app/options.h"
#include "widgets/radio_group.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>

namespace zw::gui {

namespace {

// Calls show() now and whenever the named option changes, for as long as the
// control lives.
template <class Show>
void follow(QWidget* control, Options& options, const QString& name, Show show)
{
    show();
    QObject::connect(&options, &Options::changed, control, [name, show](const QString& changed) {
        if (changed == name) show();
    });
}

} // namespace

void bindCheckBox(QCheckBox* box, Options& options, const QString& name)
{
    const int i = options.indexOf(name);
    follow(box, options, name, [box, &options, i] { box->setChecked(options.value(i).toBool()); });
    QObject::connect(box, &QCheckBox::toggled, &options,
                     [&options, i](bool on) { options.set(i, on); });
}

void bindSpinBox(QSpinBox* spin, Options& options, const QString& name)
{
    const int i = options.indexOf(name);
    spin->setRange(options.decl(i).minimum, options.decl(i).maximum);
    follow(spin, options, name, [spin, &options, i] { spin->setValue(options.value(i).toInt()); });
    QObject::connect(spin, &QSpinBox::valueChanged, &options,
                     [&options, i](int v) { options.set(i, v); });
}

void bindDateEdit(QDateEdit* edit, Options& options, const QString& name)
{
    const int i = options.indexOf(name);
    follow(edit, options, name,
           [edit, &options, i] { edit->setDate(toDate(options.value(i).toDouble())); });
    QObject::connect(edit, &QDateEdit::dateChanged, &options,
                     [&options, i](const QDate& d) { options.set(i, toDayCount(d)); });
}

void bindLineEdit(QLineEdit* edit, Options& options, const QString& name)
{
    const int i = options.indexOf(name);
    follow(edit, options, name, [edit, &options, i] {
        const QString text = options.value(i).toString();
        if (edit->text() != text) edit->setText(text);
    });
    QObject::connect(edit, &QLineEdit::textEdited, &options,
                     [&options, i](const QString& t) { options.set(i, t); });
}

void bindRadioGroup(RadioGroup* group, Options& options, const QString& name)
{
    const int i = options.indexOf(name);
    follow(group, options, name,
           [group, &options, i] { group->setItemIndex(options.value(i).toInt()); });
    QObject::connect(group, &RadioGroup::itemIndexChanged, &options,
                     [&options, i](int v) { options.set(i, v); });
}

} // namespace zw::gui
