#pragma once
// A titled group of radio buttons addressed by item index; the language files
// replace its items.
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace zw::gui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Replaces the items; the chosen index stays, limited to the last item.
    void setItems(const QStringList& items);
    QStringList items() const;

    int itemIndex() const { return index_; }
    void setItemIndex(int index);

signals:
    void itemIndexChanged(int index);

private:
    void checkCurrent();

    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    int index_ = -1;
};

} // namespace zw::gui
