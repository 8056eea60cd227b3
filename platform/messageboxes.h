#pragma once

#include <QString>

class QWidget;

namespace platform {

enum class MessageIcon { None, Exclamation };
enum class UnsavedChanges { Save, Discard, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with an OK button only, titled "Orvane".
    virtual void show(QWidget *parent, const QString &text, MessageIcon icon) = 0;
    // A modal box asking what becomes of unsaved changes, with Save, Discard and Cancel buttons,
    // titled "Orvane"; closing it cancels.
    virtual UnsavedChanges askAboutChanges(QWidget *parent, const QString &text) = 0;
    // A modal question with Yes and No buttons, titled "Orvane"; No is the default, and closing it
    // answers No. True for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void show(QWidget *parent, const QString &text, MessageIcon icon) override;
    UnsavedChanges askAboutChanges(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
};

} // namespace platform
