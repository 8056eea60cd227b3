#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

namespace output {

// A file of a database folder: its name in the folder and its bytes.
struct DatabaseFile {
    QString name;
    std::string bytes;
};

// The files of a LevelDB database holding `entries` (key and value), made by the LevelDB library in
// a temporary folder and compacted, so every entry lies in a table file: the folder a reader opens
// as it is. The library's own log of what it did and its lock are left out; a reader makes them.
// Throws street::Failure(Platform) when the library cannot make or read back the database.
std::vector<DatabaseFile> LevelDbFiles(const std::map<std::string, std::string> &entries);

} // namespace output
