#pragma once

#include <QMap>
#include <QWidget>

class FlowLayout;
class QFrame;
class QLabel;

// The key picker of the advanced-key and SnapTap editors: the keys of the all-keys table as buttons in
// three flowing sections (modifiers, letters and digits, all others). A click reports the key's code and
// caption; the picker also names every key it shows, and 250 "FN".
class DAllKeysShowPage : public QWidget
{
    Q_OBJECT
public:
    enum FilterMode { AllKeys = 0, KeyboardKeys = 1 };
    static const char kTablePath[];

    // Loads the table at once: every button exists and the map is complete when this returns.
    explicit DAllKeysShowPage(int filterMode, QWidget *parent = nullptr, const QString &tablePath = kTablePath);

    QMap<int, QString> getDecKeyNameMap() const { return m_keyNames; }
    QMap<int, QString> getKeyNameMap() const { return m_keyNames; }
    // Read by tests: the flow layout of section 0..2.
    FlowLayout *section(int index) const { return index >= 0 && index < 3 ? m_sections[index] : nullptr; }

signals:
    void sigAllKeysInfoAlreadyLoadedA();
    void sigKeyListClicked(int keyDec, QString keyCharacter);

private slots:
    void onKeyButtonClicked();

private:
    void setupForm();
    void loadKeyboardInfo(const QString &tablePath);
    void parseKeyboardInfo(const QByteArray &text);
    void addKey(int section, int keyDec, const QString &keyCharacter);

    int m_filterMode;
    FlowLayout *m_sections[3] = {};
    QMap<int, QString> m_keyNames;
    QList<int> m_keyboardKeys;
    QLabel *label_15 = nullptr;
    QLabel *label_16 = nullptr;
    QLabel *label_17 = nullptr;
};
