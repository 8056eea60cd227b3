#include "fakemessageboxes.h"

namespace platform {

void FakeMessageBoxes::show(QWidget *parent, const QString &text, MessageIcon icon)
{
    m_shown.append({parent, text, icon});
}

} // namespace platform
