#include "widgets/chart_icon.h"

#include <QPainter>
#include <QPixmap>

namespace zw::gui {

QIcon chartBarsIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(1, 7, 4, 9, QColor(0, 128, 0));
    p.fillRect(6, 2, 4, 14, QColor(255, 0, 0));
    p.fillRect(11, 5, 4, 11, QColor(0, 128, 0));
    return QIcon(pixmap);
}

} // namespace zw::gui
