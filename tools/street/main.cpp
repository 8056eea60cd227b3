#include "orvane/version.h"
#include "tooloptions.h"
#include "toolrun.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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
