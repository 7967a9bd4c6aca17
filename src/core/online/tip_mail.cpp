#include "online/tip_mail.h"
#include "app/formats.h"
#include "app/session.h"
#include "app/web_addresses.h"

namespace zw {

QString evaluationQuery(const TipGrid& grid)
{
    QStringList pairs;
    for (int row = 0; row < TipRows; ++row)
        for (int position = 0; position < TipPositions; ++position)
            pairs << QStringLiteral("Z%1_%2=%3")
                         .arg(row + 1)
                         .arg(position + 1)
                         .arg(grid.field(row, position));
    return pairs.join(u'&');
}

QString evaluationLink(const TipGrid& grid)
{
    return evaluationPage() + QStringLiteral("?Programm=Tombara&") + evaluationQuery(grid);
}

TipMail prepareTipMail(const Session& session)
{
    TipMail mail;
    mail.subject =
        QStringLiteral("Veldmark Ziehwerk Tipp vom ") + formatDate(session.clock().today());
    const TipGrid& grid = session.grid;
    for (int row = 0; row < TipRows; ++row) {
        if (grid.field(row, 0).isEmpty()) continue;
        QStringList texts;
        for (int position = 0; position < TipPositions; ++position)
            texts << grid.field(row, position);
        mail.body << texts.join(u',');
    }
    mail.body << QStringLiteral(" ") << QStringLiteral(" ")
              << QStringLiteral("Web-Link für Online Auswertung:") << evaluationLink(grid);
    return mail;
}

QString textToHtml(const QString& plainText)
{
    QString html = QStringLiteral("<html><body>") + plainText + QStringLiteral("</body></html>");
    html.replace(u'\n', QStringLiteral("\n<br>"));
    html.replace(u' ', QStringLiteral(" &nbsp;"));
    return html;
}

} // namespace zw
