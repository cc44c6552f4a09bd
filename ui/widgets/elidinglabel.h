#pragma once

#include <QLabel>

// A one-line label for texts that may be longer than its room (names chosen by users or vendors): the text
// is cut with an ellipsis at the label's width, and the whole text is the tool tip while it is cut.
class ElidingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }

    // Layouts give it the whole text's width when they can, and may shrink it down to an ellipsis.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    QString m_fullText;
};
