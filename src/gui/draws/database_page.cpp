#include "draws/database_page.h"
#include "app/session.h"
#include "widgets/controls.h"
#include "widgets/option_binding.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace zw::gui {

namespace {

QPushButton* command(QWidget* page, const QString& name, const QRect& place, const QString& caption,
                     const QString& hint)
{
    auto* b = control<QPushButton>(page, name, place, caption);
    setHint(b, hint);
    b->setEnabled(false); // the draw-file operations come with the draw database
    return b;
}

} // namespace

DatabasePage::DatabasePage(Session& session, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet4"));

    auto* end = control<QDateEdit>(this, QStringLiteral("DateTimePicker1"), QRect(8, 8, 110, 24));
    end->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    end->setMinimumDate(toDate(FirstDrawDay));
    end->setCalendarPopup(true);
    setHint(end,
            QStringLiteral(
                "Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen danach werden nicht "
                "berücksichtigt"));
    bindDateEdit(end, session.options, end->objectName());

    auto* evaluate =
        control<QToolButton>(this, QStringLiteral("SpeedButton5"), QRect(124, 8, 26, 24));
    evaluate->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    setHint(evaluate, QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"));
    evaluate->setEnabled(false);

    auto* drawLine = control<QLabel>(this, QStringLiteral("Label29"), QRect(160, 12, 420, 17));
    QFont bold = drawLine->font();
    bold.setBold(true);
    drawLine->setFont(bold);
    markNotTranslatable(drawLine);
    connect(&session.display, &DrawDisplay::changed, drawLine,
            [drawLine, &display = session.display] { drawLine->setText(display.drawLine()); });

    command(this, QStringLiteral("UpdateDatabaseButton"), QRect(8, 44, 200, 25),
            QStringLiteral("&Datenbank aktualisieren"), QString());
    auto* stop =
        control<QToolButton>(this, QStringLiteral("StopUpdateButton"), QRect(214, 44, 26, 25));
    stop->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    setHint(stop, QStringLiteral("Stoppt das Einlesen"));
    stop->hide(); // only while an update runs
    command(this, QStringLiteral("EnterDrawButton"), QRect(8, 75, 97, 25),
            QStringLiteral("Eingeben"), QStringLiteral("manuelle eingaben der Ziehungsdaten."));
    command(this, QStringLiteral("DeleteDrawButton"), QRect(111, 75, 97, 25),
            QStringLiteral("Löschen"), QStringLiteral("Löschen der aktuell angezeigten Ziehung"));
}

} // namespace zw::gui
