#pragma once

#include <QRadioButton>

// A radio button whose caption breaks into lines at the button's width: a long translation in a narrow
// column takes more height instead of pushing the column wider than its box.
class WrappingRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit WrappingRadioButton(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }

    // Layouts give it the whole caption on one line when they can, and may narrow it down to its longest word.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QSize hintFor(const QString &caption) const;
    // The caption broken into the lines a button of this width has room for.
    QString wrappedFor(int width) const;
    void refresh();

    QString m_fullText;
};
