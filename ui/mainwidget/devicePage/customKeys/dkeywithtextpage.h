#pragma once

#include "tovrelstorelimits.h"
#include "ui/mainwidget/devicePage/customKeys/dkeyfunctionsubpage.h"

class QLabel;
class QPushButton;
class QTextEdit;

// The "Text" function: the key types a text of up to 5000 characters (the host pastes it). The key's record
// keeps at most MaxTextBytes of UTF-8, fewer characters than that in most scripts other than Latin: a text
// that does not fit whole is told under the box as it is typed, and OK stores nothing of it.
class DKeyWithTextPage : public DKeyFunctionSubPage
{
    Q_OBJECT
public:
    static constexpr int MaxTextLength = 5000;
    static_assert(MaxTextLength <= tovrel::storelimits::textCharacters, "the store's read bound counts a shorter text");
    static constexpr int MaxTextBytes = int(tovrel::storelimits::valueBytes);

    explicit DKeyWithTextPage(QWidget *parent = nullptr);

    void retranslate() override;
    void applyTheme() override;
    void loadKeyFunction() override;

    QTextEdit *textEdit() const { return m_text; }
    QLabel *tooLongLabel() const { return m_tooLong; }

    // The characters (Unicode code points) at the start of `text` whose UTF-8 fits in MaxTextBytes.
    static int fittingCharacters(const QString &text);

signals:
    // OK was clicked on a text that does not fit: nothing was stored, and `text` tells why.
    void sigTextDoesNotFit(const QString &text);

private slots:
    void on_textEdit_keyText_textChanged();
    void onScrollSheetSet();

private:
    void saveKeyFunction();
    bool textFits() const;
    QString tooLongText() const;
    void showWhetherItFits();

    QLabel *m_title = nullptr;
    QTextEdit *m_text = nullptr;
    QLabel *m_tooLong = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QString m_keyText;
    QString m_scrollBarSheet;
};
