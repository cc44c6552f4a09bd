#pragma once

#include "dsoftkeyboardpage.h"

#include <QWidget>

namespace Ui {
class DVirtualKeyboardTool;
}

// The "Virtual Keyboard" panel of the key-assignment pages: a title bar over the on-screen keyboard.
// Input mode 0 picks single keys, 1 builds key combinations.
class DVirtualKeyboardTool : public QWidget
{
    Q_OBJECT

public:
    explicit DVirtualKeyboardTool(int inputMode, QWidget *parent = nullptr,
                                  DSoftKeyboardPage::TablePublishing tables = DSoftKeyboardPage::PublishTables);
    ~DVirtualKeyboardTool() override;

    void retranslatePage();
    void applyThemeStyle();
    void setKeySelectEnabled(bool enabled);
    void markKeySelected(int keyDec);
    void clearSelectedKeys();
    // Puts `widget` into the title bar, right of the title, taking the room left there.
    void addToTitleBar(QWidget *widget);

    DSoftKeyboardPage *keyboardPage() const { return m_page; }

signals:
    void sigSoftKeyboardClicked_VirtualKB(int keyDec);

private slots:
    void onSoftKeyboardClicked(int keyDec, QString keyCharacter);

private:
    Ui::DVirtualKeyboardTool *ui;
    DSoftKeyboardPage *m_page = nullptr;
};
