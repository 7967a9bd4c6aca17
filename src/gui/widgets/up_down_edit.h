#pragma once
// A number field with its spin buttons (the pair EditN / UpDownN of the pages).
// The spin buttons may be held to narrower limits than the field: couplings
// between two spinners act on the buttons only, typing stays unrestricted. A
// press and a release on the buttons are reported for those couplings.
#include <QSpinBox>
#include <optional>

namespace zw::gui {

class UpDownEdit : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    // Limits of the spin buttons (and arrow keys, wheel); at first the range.
    void setStepMinimum(int value) { stepMin_ = value; }
    void setStepMaximum(int value) { stepMax_ = value; }
    int stepMinimum() const { return stepMin_ ? *stepMin_ : minimum(); }
    int stepMaximum() const { return stepMax_ ? *stepMax_ : maximum(); }

    void stepBy(int steps) override;

    // Where the up or down button is drawn, in the field's coordinates.
    QRect buttonRect(bool up) const;

signals:
    // Before the press makes its first step.
    void buttonPressed();
    void buttonReleased();
    // A spin button, arrow key or wheel moved the value.
    void stepped();

protected:
    StepEnabled stepEnabled() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool onButtons(const QPoint& at) const;

    std::optional<int> stepMin_, stepMax_;
    bool pressed_ = false;
};

} // namespace zw::gui
