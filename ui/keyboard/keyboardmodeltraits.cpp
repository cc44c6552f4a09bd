/*
 * Answers per-model questions about the keyboard picture from two small built-in tables and the
 * JSON model table. Ids are compared exactly, letter case included, and an id without a row gets
 * the common notch, ordinary keycaps or a 0 x 0 picture. Nothing here depends on call order.
 */
#include "keyboardmodeltraits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

struct notchRow
{
    const char *modelId;
    int x;
    int y;
};

// Models whose layout has an L-shaped Enter key; the rest use the common notch.
constexpr notchRow notchTable[] = {
    {"TK98BT", 9, 30},
};
constexpr QPoint commonNotch(10, 30);

constexpr const char *roundKeycapModels[] = {"TK68HE"};

} // namespace

QPoint keyboardModelTraits::enterNotch(const QString &modelId)
{
    for (const notchRow &row : notchTable) {
        if (modelId == QLatin1String(row.modelId))
            return QPoint(row.x, row.y);
    }
    return commonNotch;
}

bool keyboardModelTraits::hasRoundKeycaps(const QString &modelId)
{
    for (const char *id : roundKeycapModels) {
        if (modelId == QLatin1String(id))
            return true;
    }
    return false;
}

QSize keyboardModelTraits::pictureSize(const QByteArray &modelTable, const QString &modelId)
{
    const QJsonArray models = QJsonDocument::fromJson(modelTable).object().value("models").toArray();
    for (const QJsonValue &value : models) {
        const QJsonObject model = value.toObject();
        // The first entry with the id wins; a size member that is missing or not a number reads as
        // 0.
        if (model.value("id").toString() == modelId)
            return QSize(model.value("pictureWidth").toInt(), model.value("pictureHeight").toInt());
    }
    return QSize(0, 0);
}

QSize keyboardModelTraits::pictureSize(const QString &modelId)
{
    // Read once, on the first call, and kept for the program's run; if opening fails the table
    // stays empty and sizes come out 0 x 0.
    static const QByteArray table = [] {
        QFile file(":/models/models.json");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return pictureSize(table, modelId);
}

bool keyboardModelTraits::isSafeModelId(const QString &modelId)
{
    static const QRegularExpression pattern("^[0-9A-Za-z_-]{1,32}$");
    return pattern.match(modelId).hasMatch();
}
