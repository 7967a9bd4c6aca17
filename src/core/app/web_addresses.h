#pragma once
// The maker's addresses this edition links to.
#include <QString>

namespace zw {

inline QString makerHomePage()
{
    return QStringLiteral("http://www.veldmark.example");
}
inline QString productPage()
{
    return QStringLiteral("http://www.veldmark.example/ziehwerk");
}
// Captions naming the partner broker open the partner page, not the caption itself.
inline QString partnerPage()
{
    return QStringLiteral("http://www.veldmark.example/partner");
}

// Where a click on a link label with this caption leads.
inline QString linkLabelTarget(const QString& caption)
{
    return caption.contains(QLatin1String("lottobay")) ? partnerPage() : caption.trimmed();
}

} // namespace zw
