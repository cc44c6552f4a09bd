#pragma once

#include <QList>
#include <QMap>
#include <QWidget>

class SoftKeyboardButCustom;
class keyLayoutFile;

namespace Ui {
class DSoftKeyboardPage;
}

// The on-screen keyboard: keys from an embedded layout file; clicks become key codes, and in combination
// mode keys stay held (at most two modifiers). Loading it fills the data hub's key-name and host-key tables,
// unless asked to leave them: key capture and the macro editor read those tables long before anyone opens an
// on-screen keyboard, so the tables are filled on their own (publishKeyTables) and a keyboard built later
// must not replace what the hub has added to them since (a model's extra host keys).
class DSoftKeyboardPage : public QWidget
{
    Q_OBJECT

public:
    enum TablePublishing { PublishTables, KeepHubTables };

    explicit DSoftKeyboardPage(QWidget *parent = nullptr);
    ~DSoftKeyboardPage() override;

    // The hub's tables from the layout of `modelId`, without building a key.
    static void publishKeyTables(const QString &modelId);

    void loadKeyboardInfo(const QString &modelId, TablePublishing publishing = PublishTables);
    void parseKeyboardInfo(const char *text);
    void setInputMode(int mode);
    void setKeySelectEnabled(bool enabled);
    void markKeySelected(int keyDec);
    void clearSelectedKeys();
    void applyThemeStyle();

    SoftKeyboardButCustom *keyButton(int keyDec) const { return m_buttonMap.value(keyDec); }
    QList<SoftKeyboardButCustom *> heldKeys() const { return m_heldKeys; }
    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    QMap<int, int> hostKeyMap() const { return m_hostKeyMap; }

signals:
    void sigSoftKeyboardClicked(int keyDec, QString keyCharacter);
    void sigSoftKeyboardAlreadyLoad();

public slots:
    void onKeyButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QByteArray readLayout(const QString &modelId, int *layoutNum);
    static QString captionFor(int layoutNum, int keyDec, const QString &printed);
    static void fillTables(const keyLayoutFile &layout, int layoutNum, QMap<int, QString> *names,
                           QMap<int, int> *hostKeys);
    void holdKey(SoftKeyboardButCustom *key);

    Ui::DSoftKeyboardPage *ui;
    int m_inputMode = -1;
    bool m_keySelectEnabled = false;
    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_hostKeyMap;
    QList<SoftKeyboardButCustom *> m_heldKeys;
    int m_modifierCount = 0;
    QMap<int, SoftKeyboardButCustom *> m_buttonMap;
    QString m_selectedColor = QStringLiteral("255,49,53");
    QString m_textColor = QStringLiteral("30,30,30");
    QString m_backgroundColor = QStringLiteral("75,75,75");
    int m_layoutNum = 31;
    TablePublishing m_publishing = PublishTables;
};
