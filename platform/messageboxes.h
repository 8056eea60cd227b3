#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class MessageIcon { None, Exclamation };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with an OK button only, titled "Orvane".
    virtual void show(QWidget *parent, const QString &text, MessageIcon icon) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void show(QWidget *parent, const QString &text, MessageIcon icon) override;
};

} // namespace platform
