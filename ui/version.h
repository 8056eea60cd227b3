#pragma once

#include <QString>

// The application's version as the user reads it, e.g. "2.0.1".
inline QString ApplicationVersion()
{
    return QStringLiteral("%1.%2.%3")
        .arg(ORVANE_VERSION_MAJOR)
        .arg(ORVANE_VERSION_MINOR)
        .arg(ORVANE_VERSION_PATCH);
}
