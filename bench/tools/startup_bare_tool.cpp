// The floor for the tool's start-up: a bare Qt command-line program that reads one option.
#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption roll(QStringLiteral("roll"), QStringLiteral("A dice expression."),
                                  QStringLiteral("EXPR"));
    parser.addOption(roll);
    parser.process(app);
    return parser.value(roll).isEmpty() ? 1 : 0;
}
