#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <filesystem>

// A file's bytes, or a text naming the file when it cannot be read, so that a missing file never
// equals an empty one or another missing one.
inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll()
                                          : QStringLiteral("<cannot read %1>").arg(path).toUtf8();
}

inline QByteArray ReadFile(const std::filesystem::path &path)
{
    return ReadFile(QString::fromStdString(path.string()));
}
