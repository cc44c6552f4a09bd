#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace tovrel::test {

// The question box open now, or null. A question opens as it is asked and holds the program in no loop of
// its own: the call that asked has returned with the box open, and the test answers it from there.
inline QMessageBox *openQuestion()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// Answers the question box open now with the button of that caption, after keeping its text in `text`;
// false when no box is open or it has no such button. What the answer starts is under way once this returns.
inline bool answerOpenQuestion(const QString &caption, QString *text = nullptr)
{
    QMessageBox *box = openQuestion();
    if (!box)
        return false;
    if (text)
        *text = box->text();
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == caption) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace tovrel::test
