#include "orvane/version.h"
#include "tooloptions.h"
#include "toolrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Whether the command line asks for a file with painted text: the PDF, or the Markdown note with
// its numbered map. Read before the options are, since fonts need a GUI application from the start.
bool PaintsText(int argc, char *argv[])
{
    for (int index = 1; index < argc; ++index) {
        const char *argument = argv[index];
        if (std::strcmp(argument, "--pdf") == 0 || std::strncmp(argument, "--pdf=", 6) == 0 ||
            std::strcmp(argument, "--format=markdown") == 0 ||
            (std::strcmp(argument, "--format") == 0 && index + 1 < argc &&
             std::strcmp(argv[index + 1], "markdown") == 0))
            return true;
    }
    return false;
}

// Standard error carries the tool's own reports only: the platform's notes on a desktop session
// it does not use (no runtime folder, say) are dropped. Fatal messages still end the program.
void KeepPlatformNotesQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        std::fprintf(stderr, "orvane-street: %s\n", message.toLocal8Bit().constData());
}

// A plain core application unless text is painted: then a GUI one with fonts, on the offscreen
// platform, since the tool shows nothing and may run without a display.
std::unique_ptr<QCoreApplication> MakeApplication(int &argc, char *argv[])
{
    if (!PaintsText(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepPlatformNotesQuiet);
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-street"));
    QCoreApplication::setApplicationVersion(
        QString::fromLatin1(kOrvaneVersion.data(), static_cast<qsizetype>(kOrvaneVersion.size())));

    // The bundled data file lies beside the program, as for the window.
    const QString bundled =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("city.dat"));
    const ParsedCommandLine parsed = ParseToolOptions(QCoreApplication::arguments(), bundled);
    switch (parsed.outcome) {
    case ParsedCommandLine::Outcome::Help:
        std::fputs(parsed.text.toLocal8Bit().constData(), stdout);
        return 0;
    case ParsedCommandLine::Outcome::Version:
        std::printf("orvane-street %.*s\n", static_cast<int>(kOrvaneVersion.size()),
                    kOrvaneVersion.data());
        return 0;
    case ParsedCommandLine::Outcome::UsageError:
        std::fprintf(stderr,
                     "orvane-street: %s\nUsage: orvane-street [options]\n"
                     "Try 'orvane-street --help' for the options.\n",
                     parsed.text.toLocal8Bit().constData());
        return 2;
    case ParsedCommandLine::Outcome::Run:
        break;
    }
    return RunTool(parsed.options);
}
