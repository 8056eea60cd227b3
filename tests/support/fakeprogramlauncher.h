#pragma once

#include "platform/programlauncher.h"

#include <QStringList>

namespace platform {

// Records the paths it is asked to start and answers with a configured result, by default a
// successful start with pid 4242.
class FakeProgramLauncher : public ProgramLauncher {
public:
    void setResult(const LaunchResult &result) { m_result = result; }

    LaunchResult start(const QString &path) override;

    const QStringList &startedPaths() const { return m_paths; }

private:
    LaunchResult m_result{true, 4242, {}};
    QStringList m_paths;
};

} // namespace platform
