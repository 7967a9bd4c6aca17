#pragma once
// The controls of the twelve tips on the "Lottotipp" page, as views of the
// session's tip grid: row caption (click toggles the lock), six number fields,
// the row's edit button and the hits and sum labels. While the generator runs,
// changed rows are shown when the window next handles its events.
#include <QLineEdit>
#include <array>

class QLabel;
class QToolButton;

namespace zw {
class Session;
}

namespace zw::gui {

class ClickLabel;

// A tip field that reports leaving it, changed or not.
class TipFieldEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

class TipGridView : public QObject {
    Q_OBJECT
public:
    // Creates the rows on the page; row 1 starts at (left, top).
    TipGridView(Session& session, QWidget* page, int left, int top);

    static constexpr int RowStep = 23;
    static constexpr int Width = 338;

    QLineEdit* field(int row, int position) const
    {
        return rows_[std::size_t(row)].fields[std::size_t(position)];
    }
    ClickLabel* caption(int row) const { return rows_[std::size_t(row)].caption; }
    QToolButton* editButton(int row) const { return rows_[std::size_t(row)].edit; }

private:
    struct RowControls {
        ClickLabel* caption = nullptr;
        std::array<TipFieldEdit*, 6> fields{};
        QToolButton* edit = nullptr;
        QLabel* hits = nullptr;
        QLabel* sum = nullptr;
    };

    void createRow(QWidget* page, int row, int left, int y);
    void fieldEdited(int row, int position);
    void showField(int row, int position);
    void showMark(int row, int position);
    void showLock(int row);
    void showLabels(int row);
    bool deferred(int row);
    void showStaleRows();

    Session& session_;
    std::array<RowControls, 12> rows_{};
    std::array<bool, 12> stale_{};
    bool refreshQueued_ = false;
};

} // namespace zw::gui
