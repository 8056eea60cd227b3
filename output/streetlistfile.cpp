#include "streetlistfile.h"

#include "pendingfile.h"

void WriteStreetListFile(const QString &path, const std::string &bytes)
{
    SaveBytes(path, bytes);
}
