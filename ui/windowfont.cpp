#include "windowfont.h"

#include <QStringList>

QFont WindowFont(qreal pointSize, bool bold)
{
    // The faces we want, best first: the font system takes the first it has when the text is
    // first drawn, so start-up never asks for a face that is missing.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
