#include "app/fixed_formats.h"

#include <QFont>
#include <QLocale>

namespace zw::gui {

void installFixedFormats()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QFont programFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

} // namespace zw::gui
