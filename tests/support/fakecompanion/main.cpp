// orvane-fake-companion: stands in for the companion program in tests (see fakecompanion.h).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

int main(int argc, char *argv[])
{
    QStringList line{QString::number(QCoreApplication::applicationPid()), QDir::currentPath()};
    for (int i = 1; i < argc; ++i)
        line.append(QString::fromLocal8Bit(argv[i]));
    QFile log(qEnvironmentVariable("ORVANE_FAKE_COMPANION_LOG"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        log.write((line.join(u'\t') + u'\n').toUtf8());
    log.close();

    if (qEnvironmentVariable("ORVANE_FAKE_COMPANION_WINDOW") != QLatin1String("1"))
        return 0;
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Fake Companion"));
    window.setWindowTitle(QStringLiteral("Fake Companion"));
    window.resize(240, 80);
    window.show();
    return app.exec();
}
