#include "orvane/applicationversion.h"
#include "picturemodule.h"
#include "tooloptions.h"
#include "toolrun.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Whether the command line asks for a PDF (the street's or its who's who), whose painted text
// needs fonts and so a GUI application from the start: read before the options are.
bool PaintsText(int argc, char *argv[])
{
    for (int index = 1; index < argc; ++index) {
        for (const char *option : {"--pdf", "--who"}) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[index], option, length) == 0 &&
                (argv[index][length] == '\0' || argv[index][length] == '='))
                return true;
        }
    }
    return false;
}

// The picture module, or nothing with the reason told on standard error.
StreetPictures *PictureModule()
{
    const std::variant<StreetPictures *, std::string> loaded = LoadStreetPictures();
    if (const std::string *reason = std::get_if<std::string>(&loaded)) {
        std::fprintf(stderr, "orvane-street: cannot load the picture module: %s\n",
                     reason->c_str());
        return nullptr;
    }
    return std::get<StreetPictures *>(loaded);
}

} // namespace

int main(int argc, char *argv[])
{
    // A plain core application unless text is painted: Qt GUI is loaded only for pictures.
    StreetPictures *pictures = nullptr;
    if (PaintsText(argc, argv) && !(pictures = PictureModule()))
        return 1;
    const std::unique_ptr<QCoreApplication> app =
        pictures ? pictures->makeApplication(argc, argv)
                 : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-street"));
    QCoreApplication::setApplicationVersion(ApplicationVersion());

    // The bundled data file lies beside the program, as for the window.
    const QString bundled =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("city.dat"));
    const ParsedCommandLine parsed = ParseToolOptions(QCoreApplication::arguments(), bundled);
    switch (parsed.outcome) {
    case ParsedCommandLine::Outcome::Help:
        std::fputs(parsed.text.toLocal8Bit().constData(), stdout);
        return 0;
    case ParsedCommandLine::Outcome::Version:
        std::printf("orvane-street %s\n", qPrintable(ApplicationVersion()));
        return 0;
    case ParsedCommandLine::Outcome::UsageError:
        return ReportUsageError(parsed.text);
    case ParsedCommandLine::Outcome::Run:
        break;
    }
    if (WritesPictures(parsed.options) && !pictures && !(pictures = PictureModule()))
        return 1;
    return RunTool(parsed.options, pictures);
}
