#pragma once

#include <QRadioButton>

// A radio button whose caption may be longer than the room a grid column leaves (long translations): the
// caption is cut with an ellipsis at the button's width, and the whole caption is the tool tip while it is cut.
class ElidingRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit ElidingRadioButton(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }

    // Layouts give it the whole caption's width when they can, and may shrink it down to an ellipsis.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QSize hintFor(const QString &caption) const;
    void refresh();

    QString m_fullText;
};
