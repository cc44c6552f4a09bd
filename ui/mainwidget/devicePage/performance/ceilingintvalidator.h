#pragma once

#include <QIntValidator>

// An integer field that takes plain digits and refuses every keystroke that would put the number above
// the top, also when it has no more digits than the top (QIntValidator lets 60001 through under a top of
// 60000 while the user types). A number below the bottom stays possible while typing, as with
// QIntValidator.
class ceilingIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    ceilingIntValidator(int bottom, int top, QObject *parent = nullptr);

    State validate(QString &input, int &position) const override;
};
