/*
 * Converts macro events between the store's fixed-width character records and Qt strings, and
 * works out free macro indexes and valid delays. The private helpers keep each read and write
 * within its field's width, and toItem() either fills the whole record or leaves it zeroed.
 */
#include "dmacroevent.h"

#include <QByteArray>

#include <cstring>

namespace {

// Stops at the first zero byte or at the field's end, so a field filled to its last byte needs no
// terminator.
QString field(const char *text, std::size_t width)
{
    return QString::fromUtf8(text, int(strnlen(text, width)));
}

bool copyField(char *target, std::size_t width, const QByteArray &bytes)
{
    // A text as long as the field is refused too, since one byte must remain for the terminator.
    if (std::size_t(bytes.size()) >= width)
        return false;
    std::memcpy(target, bytes.constData(), std::size_t(bytes.size()));
    target[bytes.size()] = '\0';
    return true;
}

// Cuts UTF-8 text to fit the field, never inside a character.
QByteArray fitUtf8(const QString &text, std::size_t width)
{
    QByteArray bytes = text.toUtf8();
    if (std::size_t(bytes.size()) < width)
        return bytes;
    // Steps back from a continuation byte to the start of its character and drops that character
    // whole. With width 4, "abé" takes 4 bytes; cut goes from 3 to 2 and "ab" remains.
    int cut = int(width) - 1;
    while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    return bytes.left(cut);
}

} // namespace

DMacroEvent DMacroEvent::fromItem(const keyOrMouseEventItem &item)
{
    return {field(item.mark, sizeof item.mark),
            field(item.delay, sizeof item.delay),
            field(item.type, sizeof item.type),
            field(item.keyCode, sizeof item.keyCode),
            field(item.codeName, sizeof item.codeName),
            field(item.operateExplain, sizeof item.operateExplain)};
}

bool DMacroEvent::toItem(keyOrMouseEventItem *item) const
{
    std::memset(item, 0, sizeof *item);
    const bool fits = copyField(item->mark, sizeof item->mark, mark.toLatin1()) &&
                      copyField(item->delay, sizeof item->delay, delay.toLatin1()) &&
                      copyField(item->type, sizeof item->type, type.toLatin1()) &&
                      copyField(item->keyCode, sizeof item->keyCode, keyCode.toLatin1()) &&
                      copyField(item->codeName, sizeof item->codeName, fitUtf8(codeName, sizeof item->codeName)) &&
                      copyField(item->operateExplain, sizeof item->operateExplain, operateExplain.toLatin1());
    // A later field may fail after earlier ones were copied, so the half-filled record is wiped.
    if (!fits)
        std::memset(item, 0, sizeof *item);
    return fits;
}

std::list<DMacroEvent> DMacroEvent::fromItems(const std::list<keyOrMouseEventItem> &items)
{
    std::list<DMacroEvent> events;
    for (const keyOrMouseEventItem &item : items)
        events.push_back(fromItem(item));
    return events;
}

// Looks for the first gap and relies on ascending order: indexes 1, 2, 4 give 3, a list starting
// at 2 gives 1, and 1, 2, 3 give 4. An empty list gives 1.
int DMacroEvent::lowestFreeIndex(const std::vector<macroNodeInfo> &macros)
{
    int candidate = 0;
    bool first = true;
    for (const macroNodeInfo &macro : macros) {
        const int value = QString::fromStdString(macro.index).toInt();
        if (first && value != 1)
            return 1;
        if (!first && value - candidate > 1)
            return candidate + 1;
        candidate = value;
        first = false;
    }
    return candidate + 1;
}

// Compares in 64 bits before narrowing, so a huge delay becomes 65535 instead of wrapping.
int DMacroEvent::clampDelay(qint64 delay)
{
    if (delay < 0)
        return 0;
    return delay > maxDelay ? maxDelay : int(delay);
}
