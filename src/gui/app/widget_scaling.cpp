#include "app/widget_scaling.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <cmath>

namespace zw::gui {

namespace {

const char* const ExactGeometry = "zwExactGeometry";
const char* const ExactFontSize = "zwExactFontSize";

QRect rounded(const QRectF& r)
{
    return {qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())};
}

// Compound controls lay out their own parts.
bool scalesInside(const QWidget* w)
{
    return !(qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
             qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
             qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w));
}

bool placedByParent(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent) return true;
    if (qobject_cast<const QTabWidget*>(parent) || qobject_cast<const QStackedWidget*>(parent))
        return true;
    return parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

void scaleGeometry(QWidget* w, double factor)
{
    QRectF exact = w->property(ExactGeometry).toRectF();
    if (exact.isNull() || rounded(exact) != w->geometry()) exact = QRectF(w->geometry());
    exact = QRectF(exact.x() * factor, exact.y() * factor, exact.width() * factor,
                   exact.height() * factor);
    w->setProperty(ExactGeometry, exact);
    w->setGeometry(rounded(exact));
}

void scaleFont(QWidget* w, double factor)
{
    QFont font = w->font();
    const bool pixels = font.pixelSize() > 0;
    const double current = pixels ? font.pixelSize() : font.pointSizeF();
    bool known = false;
    double exact = w->property(ExactFontSize).toDouble(&known);
    const bool same = pixels ? qRound(exact) == font.pixelSize() : qFuzzyCompare(exact, current);
    if (!known || !same) exact = current;
    exact *= factor;
    w->setProperty(ExactFontSize, exact);
    if (pixels)
        font.setPixelSize(std::max(1, qRound(exact)));
    else
        font.setPointSizeF(exact);
    w->setFont(font);
}

// Children first: a control's font is taken while its parent still has the old
// one, so inherited and own fonts both grow exactly once.
void scaleSubtree(QWidget* w, double factor, bool geometry)
{
    if (scalesInside(w)) {
        for (QObject* o : w->children()) {
            auto* child = qobject_cast<QWidget*>(o);
            if (child && !child->isWindow()) scaleSubtree(child, factor, !placedByParent(child));
        }
    }
    if (geometry) scaleGeometry(w, factor);
    scaleFont(w, factor);
}

} // namespace

void scaleWidgetTree(QWidget* root, double factor)
{
    if (!root || !(factor > 0) || factor == 1.0) return;
    scaleSubtree(root, factor, false);
}

} // namespace zw::gui
