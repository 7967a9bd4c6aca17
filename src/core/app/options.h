#pragma once
// Every parameter the user sets on the pages, by its control name. The controls
// are views of this model; operations read a value each time they need it, so a
// change takes effect at the next use. The settings store saves and restores
// the values by the same names.
#include "draws/day_count.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <vector>

namespace zw {

enum class OptionType { Bool, Int, Text, Date };

struct OptionDecl {
    QString name; // control name, "CheckBox16", "UpDown8", "ProxyPortEdit"
    OptionType type;
    QVariant design; // value on the window as designed
    int minimum = 0; // spinner range
    int maximum = 0;
};

class Options : public QObject {
    Q_OBJECT
public:
    explicit Options(QObject* parent = nullptr);

    static const std::vector<OptionDecl>& declarations();

    bool has(const QString& name) const { return index_.contains(name); }
    // Position of a value, for callers that read it very often.
    int indexOf(const QString& name) const;
    const OptionDecl& decl(int index) const { return declarations()[std::size_t(index)]; }

    QVariant value(int index) const { return values_[std::size_t(index)]; }
    QVariant value(const QString& name) const { return value(indexOf(name)); }
    bool checked(const QString& name) const { return value(name).toBool(); }
    int integer(const QString& name) const { return value(name).toInt(); }
    QString text(const QString& name) const { return value(name).toString(); }
    DayCount date(const QString& name) const { return value(name).toDouble(); }

    // Sets a value; spinner values are kept within their range. Emits changed()
    // when the value differs.
    void set(int index, const QVariant& value);
    void set(const QString& name, const QVariant& value) { set(indexOf(name), value); }
    void resetToDesign();

signals:
    void changed(const QString& name);

private:
    QHash<QString, int> index_;
    std::vector<QVariant> values_;
};

} // namespace zw
