#include "windowfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString WindowFamily()
{
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString &candidate :
             {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
              QStringLiteral("Arial")})
            if (families.contains(candidate, Qt::CaseInsensitive))
                return candidate;
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

} // namespace

QFont WindowFont(qreal pointSize, bool bold)
{
    QFont font(WindowFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
