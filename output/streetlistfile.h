#pragma once

#include <QString>
#include <string>

// Replaces the file at path with bytes in one step: a failed save leaves the earlier file whole
// (or no file). Throws street::Failure (FileCannotBeOpened or Platform) naming the file.
void WriteStreetListFile(const QString &path, const std::string &bytes);
