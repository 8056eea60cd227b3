#pragma once

#include "street/failure.h"

#include <QString>

namespace output {

// A failure naming the file: "the file PATH OUTCOME (REASON)", the path in native separators.
street::Failure SaveFailure(street::FailureKind kind, const QString &path, const QString &outcome,
                            const QString &reason);

} // namespace output
