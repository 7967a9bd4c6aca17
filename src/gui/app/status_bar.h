#pragma once
// The two panels at the bottom of the main window: the first 150 pixels wide,
// the second taking the rest. Hints of the control under the mouse go into the
// second one.
#include <QStatusBar>
#include <array>

class QLabel;

namespace zw::gui {

class TwoPanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TwoPanelStatusBar(QWidget* parent = nullptr);

    void setPanelText(int panel, const QString& text);
    QString panelText(int panel) const;
    QLabel* panel(int panel) const { return panels_[std::size_t(panel)]; }

private:
    std::array<QLabel*, 2> panels_{};
};

// Watches every widget of the program: entering a control that has a hint
// writes the hint into the second panel.
class HintRelay : public QObject {
    Q_OBJECT
public:
    explicit HintRelay(TwoPanelStatusBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TwoPanelStatusBar* bar_;
};

} // namespace zw::gui
