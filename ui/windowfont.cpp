#include "windowfont.h"

#include <QFontInfo>

namespace {

// The first of the faces we want that the font system really has; asking for each by name is
// cheaper at start-up than listing every installed family.
QString WindowFamily()
{
    static const QString family = [] {
        for (const QString &candidate :
             {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
              QStringLiteral("Arial")}) {
            if (QFontInfo(QFont(candidate)).family().compare(candidate, Qt::CaseInsensitive) == 0)
                return candidate;
        }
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
