#include "windowfont.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {

namespace {

// The faces we want, best first, of those installed: the font system searches for the
// fallbacks of every face it is asked for, and a missing one would cost that search on every
// start. The installed families are listed once instead of asking for each face, which would
// run the font system's alias rules for it. With none of them installed the whole list is asked
// for, and a plain sans-serif face stands in.
const QStringList &WindowFamilies()
{
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial")};
        const QStringList present = QFontDatabase::families();
        QStringList installed;
        for (const QString &family : wanted)
            if (present.contains(family, Qt::CaseInsensitive))
                installed.append(family);
        return installed.isEmpty() ? wanted : installed;
    }();
    return families;
}

} // namespace

QFont WindowFont(qreal pointSize, bool bold)
{
    QFont font;
    font.setFamilies(WindowFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace ui
