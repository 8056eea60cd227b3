#pragma once

#include "orvane/version.h"

#include <QString>

// The application's version as the window shows it, e.g. "2.0.1".
inline QString ApplicationVersion()
{
    return QString::fromLatin1(kOrvaneVersion.data(),
                               static_cast<qsizetype>(kOrvaneVersion.size()));
}
