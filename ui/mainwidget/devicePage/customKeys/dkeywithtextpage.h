#pragma once

#include "tovrelstorelimits.h"
#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

class QLabel;
class QPushButton;
class QTextEdit;

// The "Text" function: the key types a text of up to 5000 characters (the host pastes it).
class DKeyWithTextPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    static constexpr int MaxTextLength = 5000;
    static_assert(MaxTextLength <= tovrel::storelimits::textCharacters, "the store's read bound counts a shorter text");

    explicit DKeyWithTextPage(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;

    QTextEdit *textEdit() const { return m_text; }

private slots:
    void on_textEdit_keyText_textChanged();
    void onScrollSheetSet();

private:
    void saveKeyFunction();

    QLabel *m_title = nullptr;
    QTextEdit *m_text = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_keyText;
    QString m_scrollBarSheet;
};
