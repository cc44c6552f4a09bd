/*
 * Writes one macro to an XML file and reads such a file back as events. Writing builds the whole
 * document in memory before it replaces the target. Reading collects events in a local list and
 * hands them over only after validate() has accepted them, so a failed read leaves the caller's
 * list empty. Both directions take the attribute names from one table.
 */
#include "dmacrofile.h"

#include "tovreldatafile.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QDebug>
#include <cerrno>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The order is shared with the value arrays in write() and read() and with the member order of
// DMacroEvent; changing one alone would put texts in the wrong fields.
const char *const kFields[] = {"mark", "delay", "type", "keyCode", "codeName", "operateExplain"};

// Accepts only the plain spelling of a number by turning the value back into text: "7" passes,
// while "007", "+7" and "-0" are refused.
bool isDecimal(const QString &text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && !text.startsWith(QLatin1Char('+')) && value >= low && value <= high &&
           text == QString::number(value);
}

// Returns the reason for the first fault, or an empty string for a good event. Quoted values are
// cut to 20 characters to keep messages short.
QString checkEvent(const DMacroEvent &event)
{
    if (!isDecimal(event.mark, 0, 999999))
        return QStringLiteral("bad mark \"%1\"").arg(event.mark.left(20));
    if (!isDecimal(event.delay, 0, DMacroEvent::maxDelay))
        return QStringLiteral("bad delay \"%1\"").arg(event.delay.left(20));
    if (event.type != QLatin1String("key") && event.type != QLatin1String("mouse"))
        return QStringLiteral("bad type \"%1\"").arg(event.type.left(20));
    if (event.operateExplain != QLatin1String("down") && event.operateExplain != QLatin1String("up"))
        return QStringLiteral("bad operation \"%1\"").arg(event.operateExplain.left(20));
    if (!isDecimal(event.keyCode, -1, 65535))
        return QStringLiteral("bad key code \"%1\"").arg(event.keyCode.left(20));
    // Checked apart from the trial conversion below, because toItem() shortens a long name instead
    // of failing. 63 bytes of UTF-8 pass, 64 do not.
    if (event.codeName.toUtf8().size() >= 64)
        return QStringLiteral("name too long");
    // A trial conversion whose record is thrown away; only whether the fields fit matters.
    keyOrMouseEventItem item;
    if (!event.toItem(&item))
        return QStringLiteral("field too wide");
    return QString();
}

} // namespace

QString DMacroFile::fileNameFor(const QString &macroName)
{
    QString name;
    for (const QChar c : macroName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        name.append(c);
    }
    // One pass is not enough: "...." becomes ".." and only the second pass leaves ".". A name of
    // "../a" loses its slash first and ends as ".a.xml".
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QLatin1String("."));
    name = name.trimmed();
    // A name with nothing usable left becomes "Macro.xml".
    if (name.isEmpty() || name == QLatin1String("."))
        name = QStringLiteral("Macro");
    return name + QStringLiteral(".xml");
}

QString DMacroFile::xmlText(const QString &text)
{
    // XML 1.0 has no way to write the other control characters, nor unpaired surrogates and the two
    // non-characters at the end of the plane; a name taken from a file name can hold any of them.
    QString kept;
    kept.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair is one character, so both halves are kept and the index moves
        // past the second. A lone half falls through to the test below and is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c);
            kept.append(text.at(++i));
            continue;
        }
        const ushort u = c.unicode();
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && !c.isSurrogate() && u < 0xFFFE);
        if (allowed)
            kept.append(c);
    }
    return kept;
}

bool DMacroFile::write(const QString &path, const QString &index, const QString &rawName,
                       const std::list<DMacroEvent> &events, QString *error, int *systemError)
{
    // Cleared at the start, so a failure before the file is touched reports 0.
    if (systemError)
        *systemError = 0;
    const QString name = xmlText(rawName);
    if (name != rawName)
        qWarning() << "Macro file: characters XML cannot hold are left out of the name" << rawName;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("Parameters"));
    xml.writeAttribute(QStringLiteral("profileIndex"), QStringLiteral("1"));
    xml.writeStartElement(QStringLiteral("macro"));
    xml.writeAttribute(QStringLiteral("index"), index);
    xml.writeAttribute(QStringLiteral("name"), name);
    for (const DMacroEvent &event : events) {
        const QString values[] = {event.mark,    event.delay,    event.type,
                                  event.keyCode, event.codeName, event.operateExplain};
        xml.writeEmptyElement(QStringLiteral("item"));
        // Every value goes through xmlText(), since one forbidden character would make the file
        // unreadable as XML.
        for (int i = 0; i < 6; ++i)
            xml.writeAttribute(QLatin1String(kFields[i]), xmlText(values[i]));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError()) {
        *error = QStringLiteral("the XML writer refused the macro's text");
        return false;
    }
    // The file takes the old one's place only whole: a full disk can cut a write short without a word.
    errno = 0;
    if (!tovrel::sdk::DataFile::replace(QFile::encodeName(path).toStdString(), bytes.toStdString())) {
        // If the replacement fails without setting errno, EIO stands in, so the caller never gets
        // 0 for a failed write. That is also why errno is cleared just before the call.
        const int refused = errno != 0 ? errno : EIO;
        *error = QString::fromLocal8Bit(tovrel::sdk::DataFile::reasonOf(refused));
        if (systemError)
            *systemError = refused;
        return false;
    }
    return true;
}

bool DMacroFile::read(const QString &path, std::list<DMacroEvent> *events, QString *error)
{
    events->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open file: %1").arg(file.errorString());
        return false;
    }
    // Tested before parsing, so an oversized file costs no parsing time or memory.
    if (file.size() > maxFileSize) {
        *error = QStringLiteral("file too large");
        return false;
    }
    std::list<DMacroEvent> read;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // Events are recognised by their attributes, not by the element's name; the enclosing
        // Parameters and macro elements lack these two and are passed over.
        if (!attributes.hasAttribute(QLatin1String("mark")) || !attributes.hasAttribute(QLatin1String("type")))
            continue;
        // Tested before adding, so the 41st event ends the read at once.
        if (int(read.size()) >= DMacroEvent::maxEvents) {
            *error = QStringLiteral("more than %1 events").arg(DMacroEvent::maxEvents);
            return false;
        }
        QString values[6];
        // A missing attribute comes back as empty text. validate() refuses that for each field
        // except codeName, which may be empty.
        for (int i = 0; i < 6; ++i)
            values[i] = attributes.value(QLatin1String(kFields[i])).toString();
        read.push_back({values[0], values[1], values[2], values[3], values[4], values[5]});
    }
    // The loop also ends on a parse error, so a truncated file is told from a complete one only
    // here.
    if (xml.hasError()) {
        *error = QStringLiteral("error: %1").arg(xml.errorString());
        return false;
    }
    if (!validate(read, error))
        return false;
    *events = std::move(read);
    return true;
}

// Follows each mark from unused to open at its press and closed at its release. Different marks
// may overlap: down 1, down 2, up 1, up 2 passes, whereas up 1 before down 1 fails.
bool DMacroFile::validate(const std::list<DMacroEvent> &events, QString *error)
{
    if (int(events.size()) > DMacroEvent::maxEvents) {
        *error = QStringLiteral("more than %1 events").arg(DMacroEvent::maxEvents);
        return false;
    }
    // Points into the caller's list, which stays unchanged during the call, so no event is copied.
    QHash<QString, const DMacroEvent *> open;
    QHash<QString, bool> closed;
    for (const DMacroEvent &event : events) {
        const QString fault = checkEvent(event);
        if (!fault.isEmpty()) {
            *error = fault;
            return false;
        }
        // A closed mark may not return in either direction, so a second press or a second release
        // is refused here.
        if (closed.contains(event.mark)) {
            *error = QStringLiteral("mark %1 used twice").arg(event.mark);
            return false;
        }
        if (event.operateExplain == QLatin1String("down")) {
            if (open.contains(event.mark)) {
                *error = QStringLiteral("mark %1 used twice").arg(event.mark);
                return false;
            }
            open.insert(event.mark, &event);
            continue;
        }
        // value() gives a null pointer for a mark that is not open. The release must also agree
        // with its press in type and name.
        const DMacroEvent *press = open.value(event.mark);
        if (!press || press->type != event.type || press->codeName != event.codeName) {
            *error = QStringLiteral("release of mark %1 without its press").arg(event.mark);
            return false;
        }
        open.remove(event.mark);
        closed.insert(event.mark, true);
    }
    // Presses left open are kept: a recording stopped while a key is held ends that way.
    return true;
}
