// Paints the map's icon sheet and the window icon and writes them as PNG files:
// iconsheet.png (indexed, 256-colour palette), road.png (indexed, 16 colours) and the road icon
// enlarged for the desktop menu as orvane-64.png, orvane-128.png and orvane-256.png.

#include "iconsheetpainter.h"
#include "indexedimage.h"
#include "roadiconpainter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

// Prints the message on standard error under the tool's name and gives exit status 1, so callers
// can return it directly.
int fail(const QString &message)
{
    QTextStream(stderr) << "orvane-iconpainter: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paints Orvane's map icons and window icon."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"),
                                 QStringLiteral("Where the PNG files are written."));
    parser.process(application);
    // Anything other than exactly one folder prints the help and exits with status 2.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const QDir folder(parser.positionalArguments().constFirst());
    if (!folder.exists())
        return fail(QStringLiteral("no folder %1").arg(folder.path()));

    // Both pictures are checked before any file is written, so a palette overflow leaves the
    // folder untouched.
    const QImage sheet = toIndexed(paintIconSheet(), 256);
    const QImage road = toIndexed(paintRoadIcon(), 16);
    if (sheet.isNull() || road.isNull())
        return fail(QStringLiteral("a picture has more colours than its palette holds"));

    // The desktop icons are the 32 x 32 road at factors 2, 4 and 8, giving 64, 128 and 256 pixels
    // per side.
    const QList<std::pair<QString, QImage>> files = {
        {QStringLiteral("iconsheet.png"), sheet},
        {QStringLiteral("road.png"), road},
        {QStringLiteral("orvane-64.png"), enlarged(road, 2)},
        {QStringLiteral("orvane-128.png"), enlarged(road, 4)},
        {QStringLiteral("orvane-256.png"), enlarged(road, 8)},
    };
    // Files are written in this order, and the first failure stops the run; the files already
    // written stay.
    for (const auto &[name, picture] : files) {
        const QString error = savePng(picture, folder.filePath(name));
        if (!error.isEmpty())
            return fail(QStringLiteral("cannot write %1: %2").arg(folder.filePath(name), error));
    }
    return 0;
}
