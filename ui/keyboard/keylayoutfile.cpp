/*
 * Turns the JSON text of a key layout into plain items that outlive the cJSON tree. The header is
 * read first because it decides whether row 0, the side-light segments, is read; key rows 1 to 6
 * follow. Numbers pass through one tolerant reader, and positions and sizes are also held within
 * limits. Captions are formed from the printed JSON of their node.
 */
#include "keylayoutfile.h"

#include <QDebug>
#include <QFile>
#include <cjson/cJSON.h>
#include <memory>

namespace {

struct jsonDeleter
{
    void operator()(cJSON *node) const { cJSON_Delete(node); }
};

// Numbers only: a member of another type reads as 0 rather than as garbage.
int intMember(cJSON *object, const char *name)
{
    cJSON *node = cJSON_GetObjectItem(object, name);
    // A missing member gives a null node, which is not a number either, so it also reads as 0.
    return cJSON_IsNumber(node) ? node->valueint : 0;
}

// A geometry member held within [low, keyLayoutFile::coordinateLimit]: the picture adds margins and
// offsets to these, which values near the ends of int would carry past them.
int geometryMember(cJSON *object, const char *name, int low)
{
    const int value = intMember(object, name);
    // With low 0, a Width of -5 becomes 0; with low -100000, a PosX of 250000 becomes 100000.
    const int held = qBound(low, value, keyLayoutFile::coordinateLimit);
    if (held != value)
        qWarning() << "key layout:" << name << value << "lies outside" << low << "..." << keyLayoutFile::coordinateLimit
                   << "- taken as" << held;
    return held;
}

// The members every item has: where it sits in its row and its rectangle.
keyLayoutItem placedItem(cJSON *item, int column)
{
    keyLayoutItem placed;
    placed.column = column;
    placed.posX = geometryMember(item, "PosX", -keyLayoutFile::coordinateLimit);
    placed.posY = geometryMember(item, "PosY", -keyLayoutFile::coordinateLimit);
    placed.width = geometryMember(item, "Width", 0);
    placed.height = geometryMember(item, "Height", 0);
    return placed;
}

} // namespace

QByteArray keyLayoutFile::readFile(const QString &path, bool *ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *ok = false;
        return {};
    }
    *ok = true;
    // Here ok tells only that the file opened: an empty file gives empty text with ok true.
    return file.readAll();
}

bool keyLayoutFile::parse(const char *text)
{
    // Owns the whole tree and frees it on every return; the nodes taken from it below are borrowed
    // and must not be deleted.
    std::unique_ptr<cJSON, jsonDeleter> root(cJSON_Parse(text));
    if (!root)
        return false;

    cJSON *header = cJSON_GetObjectItem(root.get(), "Keyboard");
    m_hasHeader = header != nullptr;
    if (header)
        readHeader(header);

    // Without a header the side-light flag keeps its default 0, so a row 0 in the text is ignored.
    if (hasSideLights()) {
        if (cJSON *array = cJSON_GetObjectItem(root.get(), "EveryKeyInfo_Row00"))
            readSegments(array);
    }
    for (int r = 1; r <= rowCount; ++r) {
        const QByteArray name = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(r);
        cJSON *array = cJSON_GetObjectItem(root.get(), name.constData());
        // File rows count from 1 and the stored ones from 0: EveryKeyInfo_Row01 fills m_rows[0].
        if (array)
            m_rowPresent[r - 1] = readKeyRow(array, &m_rows[r - 1], r);
    }
    return true;
}

void keyLayoutFile::readHeader(cJSON *header)
{
    m_sideLightHave = intMember(header, "sideLightHave");
    m_specialEnterKey = intMember(header, "specialEnterKey");
    if (m_specialEnterKey == 1)
        m_specialEnterShape = intMember(header, "specialEnterKeyShape");
    m_deviceType = intMember(header, "hidDeviceType");
}

bool keyLayoutFile::readKeyRow(cJSON *array, QList<keyLayoutItem> *out, int fileRow)
{
    const int count = cJSON_GetArraySize(array);
    // Checked before anything is appended, so a refused row stays empty: 22 items pass, 23 do not.
    if (count > columnCount) {
        // The key grid has 22 columns; surplus keys would have no cell, so the row is left out whole.
        qDebug() << "key layout row" << fileRow << "has" << count << "items, more than" << columnCount
                 << "- row refused";
        return false;
    }
    for (int i = 0; i < count; ++i) {
        cJSON *item = cJSON_GetArrayItem(array, i);
        // The column is the item's place in the array, not a value from the file.
        keyLayoutItem key = placedItem(item, i);
        key.dec = intMember(item, "Dec");
        key.qtDec = intMember(item, "qtDec");
        key.caption = captionOf(cJSON_GetObjectItem(item, "Character"));
        out->append(key);
    }
    return true;
}

void keyLayoutFile::readSegments(cJSON *array)
{
    const int count = cJSON_GetArraySize(array);
    for (int i = 0; i < count; ++i) {
        cJSON *item = cJSON_GetArrayItem(array, i);
        keyLayoutItem segment = placedItem(item, i);
        segment.index = intMember(item, "Index");
        segment.validStatus = intMember(item, "validStatus");
        segment.sidePosition = intMember(item, "SidePosition");
        m_segments.append(segment);
    }
}

QString keyLayoutFile::captionOf(cJSON *characterNode)
{
    if (!characterNode)
        return {};
    // Printing gives text for a node of any type: the string A arrives with its quotation marks,
    // the number 7 as a bare 7.
    char *printed = cJSON_Print(characterNode);
    if (!printed)
        return {};
    QString caption = QString::fromLocal8Bit(printed);
    // The buffer came from cJSON's allocator and goes back through it, once the QString holds its
    // own copy.
    cJSON_free(printed);
    caption.remove(QLatin1Char('"'));
    return caption;
}
