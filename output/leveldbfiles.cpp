#include "leveldbfiles.h"

#include "street/failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <leveldb/db.h>
#include <leveldb/write_batch.h>
#include <memory>

namespace output {

namespace {

[[noreturn]] void Fail(const std::string &what)
{
    throw street::Failure(street::FailureKind::Platform,
                          "the compendium database could not be made: " + what);
}

void Check(const leveldb::Status &status)
{
    if (!status.ok())
        Fail(status.ToString());
}

void WriteDatabase(const QString &folder, const std::map<std::string, std::string> &entries)
{
    leveldb::Options options;
    options.create_if_missing = true;
    options.error_if_exists = true;
    leveldb::DB *opened = nullptr;
    Check(leveldb::DB::Open(options, QFile::encodeName(folder).toStdString(), &opened));
    const std::unique_ptr<leveldb::DB> database(opened);
    leveldb::WriteBatch batch;
    for (const auto &[key, value] : entries)
        batch.Put(key, value);
    leveldb::WriteOptions sync;
    sync.sync = true;
    Check(database->Write(sync, &batch));
    // Moves every entry from the write-ahead log into a sorted table, as a packed compendium has
    // them.
    database->CompactRange(nullptr, nullptr);
}

} // namespace

std::vector<DatabaseFile> LevelDbFiles(const std::map<std::string, std::string> &entries)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        Fail(scratch.errorString().toStdString());
    const QString folder = scratch.filePath(QStringLiteral("pack"));
    WriteDatabase(folder, entries);
    std::vector<DatabaseFile> files;
    const QStringList left = {QStringLiteral("LOCK"), QStringLiteral("LOG"),
                              QStringLiteral("LOG.old")};
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        if (left.contains(name))
            continue;
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            Fail(file.errorString().toStdString());
        files.push_back({name, file.readAll().toStdString()});
    }
    return files;
}

} // namespace output
