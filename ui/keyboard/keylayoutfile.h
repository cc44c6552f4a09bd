#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

struct cJSON;

// One key or side-light item of a layout file, with the caption already formed.
struct keyLayoutItem
{
    int column = 0;
    int posX = 0;
    int posY = 0;
    int width = 0;
    int height = 0;
    int dec = 0;
    int qtDec = 0;
    QString caption;
    int index = 0;        // side lights: segment number
    int validStatus = 0;  // side lights: 1 real segment, 0 free slot
    int sidePosition = 0; // side lights: 0 none, 1 left, 2 right, 3 top, 4 bottom
};

// Reads the JSON text of a key layout file (the keyboard picture's, the on-screen keyboard's and the
// photo tool's common ground). The text is read the lenient way the layout files are written in:
// leading zeros in numbers, member names in any letter case (first duplicate wins), and only the first
// JSON value of the text counts.
class keyLayoutFile
{
public:
    static constexpr int rowCount = 6;
    static constexpr int columnCount = 22;
    // Positions and sizes lie within +-coordinateLimit (sizes from 0): far beyond any picture, far from
    // the ends of int.
    static constexpr int coordinateLimit = 100000;

    // Reads ":/images/configDir/<fileName>" (or any other path); empty with ok = false on failure.
    static QByteArray readFile(const QString &path, bool *ok);

    // False when the text is not JSON; nothing is kept then.
    bool parse(const char *text);

    bool hasHeader() const { return m_hasHeader; }
    bool hasSideLights() const { return m_sideLightHave == 1; }
    bool hasSpecialEnter() const { return m_specialEnterKey == 1; }
    int specialEnterShape() const { return m_specialEnterShape; }
    int deviceType() const { return m_deviceType; }

    // Key rows 0-5 (file rows 1-6). A missing row, or a refused one, is absent.
    bool hasRow(int row) const { return m_rowPresent.value(row, false); }
    QList<keyLayoutItem> row(int row) const { return m_rows.value(row); }
    QList<keyLayoutItem> segments() const { return m_segments; }

    // The caption rule: the printed JSON text of the node, from the local 8-bit code page, every
    // quotation mark removed (so an inner quotation mark leaves its escaping backslash behind).
    static QString captionOf(cJSON *characterNode);

private:
    void readHeader(cJSON *header);
    bool readKeyRow(cJSON *array, QList<keyLayoutItem> *out, int fileRow);
    void readSegments(cJSON *array);

    bool m_hasHeader = false;
    int m_sideLightHave = 0;
    int m_specialEnterKey = 0;
    int m_specialEnterShape = 0;
    int m_deviceType = 0;
    QVector<QList<keyLayoutItem>> m_rows = QVector<QList<keyLayoutItem>>(rowCount);
    QVector<bool> m_rowPresent = QVector<bool>(rowCount, false);
    QList<keyLayoutItem> m_segments;
};
