#include "fakehelpviewer.h"

namespace platform {

void FakeHelpViewer::showContents(QWidget *parent, const QString &helpFileName)
{
    m_shown.append({parent, helpFileName});
}

} // namespace platform
