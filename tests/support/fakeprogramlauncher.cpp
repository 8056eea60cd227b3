#include "fakeprogramlauncher.h"

namespace platform {

LaunchResult FakeProgramLauncher::start(const QString &path)
{
    m_paths.append(path);
    return m_result;
}

} // namespace platform
