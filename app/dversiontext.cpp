/*
 * Pulls the runs of digits out of version texts and compares them field by field, the first
 * difference deciding. The form check is separate: comparing accepts any text, well formed or not.
 */
#include "app/dversiontext.h"

#include <QRegularExpression>
#include <QVector>

namespace {

QVector<qulonglong> numbersOf(const QString &version)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QVector<qulonglong> numbers;
    auto it = digits.globalMatch(version);
    while (it.hasNext()) {
        bool ok = false;
        const qulonglong n = it.next().captured().toULongLong(&ok);
        // A run too large for 64 bits counts as the largest value, not as the 0 that toULongLong()
        // gives on failure, so it sorts as newest.
        numbers << (ok ? n : ~0ULL);
    }
    return numbers;
}

} // namespace

bool DVersionText::isWellFormed(const QString &version)
{
    // "\z", not "$": "$" also matches before a final line feed.
    static const QRegularExpression form(QStringLiteral("^V_?\\d{1,4}(\\.\\d{1,4}){1,3}\\z"));
    return form.match(version).hasMatch();
}

int DVersionText::compare(const QString &a, const QString &b)
{
    const QVector<qulonglong> na = numbersOf(a);
    const QVector<qulonglong> nb = numbersOf(b);
    const int count = qMax(na.size(), nb.size());
    for (int i = 0; i < count; ++i) {
        // A missing trailing field counts as 0, so "V1.2" and "V1.2.0" are the same version.
        const qulonglong x = i < na.size() ? na[i] : 0;
        const qulonglong y = i < nb.size() ? nb[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Without digits on either side there are no fields to compare, so the texts decide.
    if (na.isEmpty() && nb.isEmpty())
        return QString::compare(a, b, Qt::CaseInsensitive);
    return 0;
}
