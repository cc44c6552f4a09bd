#pragma once

#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionstore.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

// One page of the key-assignment page's stacked area: it edits one kind of function of the key last
// clicked in the keyboard picture and stores it as that key's record in the profile in use. The host
// builds every page once and calls loadKeyFunction() each time it shows the page for a key.
class DKeyFunctionSubPage : public QWidget
{
    Q_OBJECT
public:
    // Error indexes of sigCustomKeyInfoSaveFailed beyond the empty text (0); a store that could not save
    // is told through sigStoreSaveFailed.
    enum SaveError { NoKey = 0, NotAnApplication = 2, NoMacro = 3 };

    DKeyFunctionSubPage(int operateType, QWidget *parent);

    virtual void retranslate() = 0;
    virtual void applyTheme() {}
    // Takes the clicked key, the profile and the store file from the data hub and shows the key's
    // stored function when it is one of this page's kind. Never writes.
    virtual void loadKeyFunction() = 0;

    int operateType() const { return m_operateType; }
    int keyCode() const { return m_keyCode; }

signals:
    // The key with this code has a new function (889900: a limit refused it and nothing was stored).
    void sigShoudUpdateKeyboard(int keyDec);
    void sigCustomKeyInfoSaveSuccessful();
    void sigCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    // The store could not save the key's function; the page shows the stored one again.
    void sigStoreSaveFailed(const QString &text);
    void sigClickedCancel();
    void sigMesgStartOrStopHook(bool isStartHook);

protected:
    static constexpr int LimitRefused = 889900;

    void takeKeyFromHub();
    DKeyFunctionStore store() const { return DKeyFunctionStore(m_xmlProfilePath, m_profileIndex); }
    // The key's record when it is one of this page's type.
    bool readOwnRecord(keyOperateInfo *record) const;
    // Delete then Add of the key's record, then the signals: the refresh and the success, or the failure.
    bool saveRecord(const QByteArray &param1, const QByteArray &param2, const QByteArray &value)
    {
        return saveRecord(m_operateType, param1, param2, value);
    }
    // The same for pages that write several operate types.
    bool saveRecord(int type, const QByteArray &param1, const QByteArray &param2, const QByteArray &value);
    // Right after the store call that failed: tells why and shows the key's stored function again.
    void reportStoreFailure();

    int m_keyCode = -1;
    QString m_keyName;
    int m_profileIndex = 1;
    QByteArray m_xmlProfilePath;

private:
    int m_operateType;
};
