#pragma once

#include <QObject>

// The application-wide key rule: Space, Return and Enter never press a button or close a dialog. They
// reach a widget only when it takes typed text (an editable line edit, text edit or spin box), since what
// the user types there is data. A field that does not use the key (a line edit's Return) hands it on to
// its parents, where it is dropped like anywhere else. Installed on the application object it sees each
// step of that hand-over.
class DTypedKeyFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static bool isFilteredKey(const QEvent *event);
    static bool takesTypedKeys(const QObject *receiver);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
