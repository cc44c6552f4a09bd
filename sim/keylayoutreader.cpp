/*
 * Turns a model's JSON key layout file into one flat list of key codes, one for each cell of the
 * key matrix. A caller gets the path from pathFor(), which builds on folder(), and hands it to
 * read(). That parses the text once and lets readRow() fill one matrix row at a time, stopping at
 * the first row that does not fit.
 */
#include "sim/keylayoutreader.h"

#include "tovrelbuildpaths.h"
#include "tovreldatafolder.h"
#include "tovrelprotocol.h"

#include <QDir>
#include <QFile>
#include <cjson/cJSON.h>
#include <memory>

namespace p = tovrel::protocol;

namespace {
struct JsonDeleter
{
    void operator()(cJSON *node) const { cJSON_Delete(node); }
};

// One key row ("EveryKeyInfo_Row0<fileRow>", file rows 1 ... 6 are matrix rows 0 ... 5) into `codes`.
bool readRow(cJSON *root, int fileRow, QVector<int> *codes, QString *error)
{
    const QByteArray name = QByteArrayLiteral("EveryKeyInfo_Row0") + QByteArray::number(fileRow);
    // The returned node still belongs to `root`, so it must not be deleted here.
    cJSON *row = cJSON_GetObjectItem(root, name.constData());
    if (!cJSON_IsArray(row)) {
        *error = QStringLiteral("%1 is missing or not a list").arg(QLatin1String(name));
        return false;
    }
    const int items = cJSON_GetArraySize(row);
    if (items != p::kColumns) {
        *error =
            QStringLiteral("%1 has %2 items, not %3").arg(QLatin1String(name)).arg(items).arg(p::kColumns);
        return false;
    }
    // The cell index is (fileRow - 1) * 22 + column: column 3 of file row 2 lands in cell 25.
    for (int column = 0; column < p::kColumns; ++column) {
        // A missing item, an item that is not an object and one without "Dec" all give null, which
        // cJSON_IsNumber() refuses, so one check covers them.
        cJSON *code = cJSON_GetObjectItem(cJSON_GetArrayItem(row, column), "Dec");
        if (!cJSON_IsNumber(code)) {
            *error =
                QStringLiteral("%1 item %2 has no numeric key code").arg(QLatin1String(name)).arg(column);
            return false;
        }
        (*codes)[(fileRow - 1) * p::kColumns + column] = code->valueint;
    }
    return true;
}
} // namespace

QString KeyLayoutReader::folder()
{
    // Beside the executable in a build tree, under <prefix>/share when installed.
    const std::string data = tovrel::sdk::programDataFolder();
    if (!data.empty()) {
        const QString installed = QString::fromStdString(data) + QStringLiteral("/keylayouts");
        if (!QDir(installed).entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files).isEmpty())
            return installed;
    }
    return QStringLiteral(TOVREL_KEY_LAYOUT_SOURCE_DIR);
}

QString KeyLayoutReader::pathFor(const QString &modelId)
{
    return folder() + QStringLiteral("/KeyInfo_") + modelId + QStringLiteral(".config");
}

bool KeyLayoutReader::read(const QString &path, QVector<int> *codes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray text = file.readAll();
    std::unique_ptr<cJSON, JsonDeleter> root(cJSON_Parse(text.constData()));
    if (!cJSON_IsObject(root.get())) {
        *error = QStringLiteral("not a JSON object");
        return false;
    }
    // Rows go into a local list first, so a failure in a later row leaves the caller's `codes`
    // untouched.
    QVector<int> read(p::kCells, 0);
    for (int fileRow = 1; fileRow <= p::kRows; ++fileRow) {
        if (!readRow(root.get(), fileRow, &read, error))
            return false;
    }
    *codes = read;
    return true;
}
