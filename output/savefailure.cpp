#include "savefailure.h"

#include <QDir>

namespace output {

street::Failure SaveFailure(street::FailureKind kind, const QString &path, const QString &outcome,
                            const QString &reason)
{
    const QString description =
        QStringLiteral("the file %1 %2 (%3)").arg(QDir::toNativeSeparators(path), outcome, reason);
    return street::Failure(kind, description.toStdString());
}

} // namespace output
