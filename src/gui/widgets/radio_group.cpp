#include "widgets/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zw::gui {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { setItemIndex(id); });
}

void RadioGroup::setItems(const QStringList& items)
{
    for (auto* b : buttons_)
        delete b;
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_->addButton(b, i);
        layout()->addWidget(b);
        buttons_.push_back(b);
    }
    const int last = int(buttons_.size()) - 1;
    const int kept = std::min(index_, last);
    if (kept != index_) {
        index_ = kept;
        emit itemIndexChanged(index_);
    }
    checkCurrent();
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const auto* b : buttons_)
        texts << b->text();
    return texts;
}

void RadioGroup::setItemIndex(int index)
{
    index = std::clamp(index, -1, int(buttons_.size()) - 1);
    if (index == index_) return;
    index_ = index;
    checkCurrent();
    emit itemIndexChanged(index_);
}

void RadioGroup::checkCurrent()
{
    if (index_ >= 0) {
        buttons_[std::size_t(index_)]->setChecked(true);
    } else if (auto* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

} // namespace zw::gui
