/*
 * Handles the key reports of one keyboard along two separate paths. A host key press looks up the
 * key's function in the profile store, then types a text, emits a profile change or starts a
 * program. A relay report is compared with the previous one; the differences update an outgoing
 * key report, which passes the key locks in relay mode and goes back through the writer callback.
 * That outgoing report and its fill position are shared state, accessed under m_outKeyLock. The
 * profile store must be set before either path can find the user's settings.
 */
#include "device/hostkeyactions.h"

#include "device/hostapplicationlauncher.h"
#include "platform/input/clipboardtextpaster.h"
#include "tovrelxml.h"

#include <QDebug>
#include <QFile>
#include <QMutexLocker>
#include <algorithm>
#include <cstring>

namespace {

// Report layout.
constexpr int OffsetReportId = 0;
constexpr int OffsetCommand = 1;
constexpr int OffsetLength = 5;
constexpr int OffsetPayload = 6;
constexpr int OffsetHostKeyCode = 9;
constexpr int OffsetHostKeyPressed = 10;
constexpr unsigned char CommandReportId = 0x01;

constexpr unsigned char AnswerKeyRelay = 0x03;
constexpr unsigned char AnswerKeyRelayLength = 0x09;
constexpr unsigned char AnswerFullKeyRelay = 0x04;
constexpr unsigned char AnswerFullKeyRelayLength = 0x15;
constexpr int FullKeyRelayBytes = 13;
constexpr int InputKeyRelayKind = 0x04;

// Key report layout: modifier bits, a reserved byte, six key slots.
constexpr int SlotModifiers = 0;
constexpr int FirstKeySlot = 2;
constexpr int LastKeySlot = 7;
constexpr int FirstModifierUsage = 224;
constexpr int LastModifierUsage = 231;
// Each mask joins the left and right key of a pair: 0x08 is usage 227 and 0x80 is usage 231.
constexpr unsigned char BitsGui = 0x08 | 0x80;
constexpr unsigned char BitsAlt = 0x04 | 0x40;
constexpr unsigned char BitsShift = 0x02 | 0x20;
constexpr int UsageTab = 0x2B;
constexpr int UsageF4 = 0x3D;

// Operate types of a key's stored function.
constexpr int OperateText = 6;
constexpr int OperateSwitchProfile = 7;
constexpr int OperateLaunchApplication = 8;

template <std::size_t N>
void presetText(char (&field)[N], const char *text)
{
    std::strncpy(field, text, N - 1);
    field[N - 1] = '\0';
}

// strnlen stops at the field's width, so a field without a closing zero byte is not read past its
// end.
template <std::size_t N>
QByteArray fieldBytes(const char (&field)[N])
{
    return QByteArray(field, static_cast<int>(strnlen(field, N)));
}

// The comparison is exact: "1" is on, while "0", "-1" and an empty field are off.
template <std::size_t N>
bool isOn(const char (&field)[N])
{
    return fieldBytes(field) == "1";
}

bool isModifier(int usage)
{
    return usage >= FirstModifierUsage && usage <= LastModifierUsage;
}

// Looks through slots 2 to 7; the + 1 is there because the end of a search range is exclusive. The
// modifier byte is left out, since its bits are not usages.
bool holdsKey(const unsigned char *keyReport, int usage)
{
    return std::find(keyReport + FirstKeySlot, keyReport + LastKeySlot + 1, usage) !=
           keyReport + LastKeySlot + 1;
}

} // namespace

HostKeyActions::HostKeyActions(ReportWriter writeReport, QObject *parent)
    : QObject(parent)
    , m_writeReport(std::move(writeReport))
{}

// Defined here because destroying the unique_ptr needs the complete ClipboardTextPaster, which the
// header only declares.
HostKeyActions::~HostKeyActions() = default;

void HostKeyActions::setProfileStore(const QString &profileXmlPath, int profileIndex)
{
    m_profileXmlPath = profileXmlPath;
    m_profileIndex = profileIndex;
}

void HostKeyActions::setRelayMode(bool on)
{
    m_relayMode = on;
}

bool HostKeyActions::relayMode() const
{
    return m_relayMode;
}

void HostKeyActions::runHostKeyAction(const unsigned char *report)
{
    const int hostKey = report[OffsetHostKeyCode];
    // The release takes the key out of the set of held keys, which arms it for its next press.
    if (report[OffsetHostKeyPressed] == 0) {
        m_keysDown.remove(hostKey);
        return;
    }
    if (m_keysDown.contains(hostKey))
        return;
    m_keysDown.insert(hostKey);

    keyOperateInfo info;
    // Fields the lookup leaves untouched keep "-1", which matches no operate type, so such a key
    // does nothing.
    for (char *field : {info.keyIndex, info.keyName, info.type, info.param1, info.param2, info.value})
        std::strcpy(field, "-1");
    const QByteArray keyCode = QByteArray::number(hostKey);
    CTovrelXML_SelectProFileKeyOperateInfo(QFile::encodeName(m_profileXmlPath).constData(),
                                           QByteArray::number(m_profileIndex).constData(),
                                           keyCode.constData(), &info);
    const int type = fieldBytes(info.type).toInt();
    const QString value = QString::fromUtf8(fieldBytes(info.value));

    switch (type) {
    case OperateText:
        typeText(value);
        break;
    case OperateSwitchProfile:
        switchProfile(value);
        break;
    case OperateLaunchApplication:
        launchApplication(hostKey, value);
        break;
    default:
        break; // no function, Disable, or a function the keyboard carries out itself
    }
}

void HostKeyActions::launchApplication(int keyCode, const QString &program)
{
    // The first use of a key inserts an invalid timer, so the first press passes the check below.
    QElapsedTimer &last = m_lastLaunch[keyCode];
    if (last.isValid() && !last.hasExpired(launchIntervalMs)) {
        qDebug() << "Launch Application key" << keyCode << "pressed again within" << launchIntervalMs
                 << "ms; not started again";
        return;
    }
    // Restarted only for a press that is let through, so ignored presses do not prolong the wait.
    // Presses at 0, 600 and 1100 ms start the program, are ignored, and start it again. A launch
    // that is then refused also uses up the interval.
    last.start();
    HostApplicationLauncher::launch(program);
}

void HostKeyActions::typeText(const QString &text)
{
    if (text.isEmpty())
        return;
    // Created at the first text that is not empty and reused afterwards, so a keyboard without
    // text keys never creates one.
    if (!m_textPaster)
        m_textPaster = std::make_unique<ClipboardTextPaster>(SyntheticInput::create());
    m_textPaster->pasteText(text);
}

void HostKeyActions::switchProfile(const QString &value)
{
    bool ok = false;
    const int profileIndex = value.toInt(&ok);
    // toInt() returns 0 on failure, which would look like profile number 0; the flag tells the two
    // apart.
    if (!ok) {
        qDebug().noquote() << "Switch Profile key with an unreadable profile number:" << value;
        return;
    }
    emit sigCustomEventChangProfile(profileIndex);
}

void HostKeyActions::handleKeyRelayReport(const unsigned char *report)
{
    const unsigned char *newReport = report + OffsetPayload;
    // The comparison needs the previous report, so the new one is stored only afterwards. The
    // other way round, no press or release would ever be found.
    emitKeyChanges(newReport);
    std::memcpy(m_lastKeyReport, newReport, keyReportSize);

    if (m_relayMode)
        applyKeyLocks(readKeyLocks());

    // The answer is built from a copy, so the writer callback runs without the mutex held.
    unsigned char outgoing[keyReportSize];
    {
        QMutexLocker locker(&m_outKeyLock);
        std::memcpy(outgoing, m_outKeyReport, keyReportSize);
    }
    writeReport(AnswerKeyRelay, AnswerKeyRelayLength, outgoing, keyReportSize);
}

// Reports presses first and releases second, modifiers before other keys in both. If the last
// report held usage 4 and the new one holds 5, then 5 is pressed before 4 is released. Keys are
// compared by presence, not by slot, so a key that merely moved to another slot causes no event.
void HostKeyActions::emitKeyChanges(const unsigned char *newReport)
{
    const unsigned char newModifiers = newReport[SlotModifiers];
    const unsigned char oldModifiers = m_lastKeyReport[SlotModifiers];
    for (int bit = 0; bit < 8; ++bit) {
        if ((newModifiers & (1 << bit)) && !(oldModifiers & (1 << bit)))
            onRelayKeyEvent(InputKeyRelayKind, -1, m_modifierUsages.at(bit), true);
    }
    for (int slot = FirstKeySlot; slot <= LastKeySlot; ++slot) {
        const int usage = newReport[slot];
        if (usage != 0 && !holdsKey(m_lastKeyReport, usage))
            onRelayKeyEvent(InputKeyRelayKind, -1, usage, true);
    }
    for (int bit = 0; bit < 8; ++bit) {
        if (!(newModifiers & (1 << bit)) && (oldModifiers & (1 << bit)))
            onRelayKeyEvent(InputKeyRelayKind, -1, m_modifierUsages.at(bit), false);
    }
    for (int slot = FirstKeySlot; slot <= LastKeySlot; ++slot) {
        const int usage = m_lastKeyReport[slot];
        if (usage != 0 && !holdsKey(newReport, usage))
            onRelayKeyEvent(InputKeyRelayKind, -1, usage, false);
    }
}

void HostKeyActions::onRelayKeyEvent(int, int, int usage, bool pressed)
{
    // The outgoing report follows the keyboard's keys, so that the answer carries them (less what the
    // profile's key locks take out).
    updateOutgoingKeyReport(usage, pressed);
}

HostKeyActions::KeyLocks HostKeyActions::readKeyLocks() const
{
    profileFunctionInfo info;
    // The locks start as off, so one that the store does not fill in blocks nothing.
    for (char *field : {info.altTab, info.altF4, info.shiftTab, info.winKey})
        std::strcpy(field, "0");
    CTovrelXML_GetProFileFunctionInfo(QFile::encodeName(m_profileXmlPath).constData(),
                                      QByteArray::number(m_profileIndex).constData(), &info);
    return KeyLocks{isOn(info.altTab), isOn(info.altF4), isOn(info.shiftTab), isOn(info.winKey)};
}

// Removes blocked keys from the outgoing report itself, not just from one answer. With Alt+Tab
// locked, Tab is taken out while Alt is held. If Alt is then released with Tab still down, Tab
// stays out, because emitKeyChanges() sees no new press for it.
void HostKeyActions::applyKeyLocks(const KeyLocks &locks)
{
    unsigned char modifiers;
    {
        // The lock ends with this block because updateOutgoingKeyReport() takes the same mutex,
        // which is not recursive; calling it with the mutex held would deadlock. The tests further
        // down use the copied modifier byte.
        QMutexLocker locker(&m_outKeyLock);
        modifiers = m_outKeyReport[SlotModifiers];
        if (modifiers & BitsGui) {
            if (locks.win)
                m_outKeyReport[SlotModifiers] &= static_cast<unsigned char>(~BitsGui);
            return; // with a Windows key held, no other lock applies
        }
    }
    if (modifiers & BitsAlt) {
        if (locks.altTab)
            updateOutgoingKeyReport(UsageTab, false);
        if (locks.altF4)
            updateOutgoingKeyReport(UsageF4, false);
    }
    if ((modifiers & BitsShift) && locks.shiftTab)
        updateOutgoingKeyReport(UsageTab, false);
}

void HostKeyActions::handleFullKeyRelayReport(const unsigned char *report)
{
    // The bytes are sent back as they came; neither the key locks nor the outgoing key report play
    // a part here.
    writeReport(AnswerFullKeyRelay, AnswerFullKeyRelayLength, report + OffsetPayload, FullKeyRelayBytes);
}

// m_outKeyCount is the index of the next free slot, not the number of keys. It runs from 2 with no
// key held to 8 with six, and the used slots have no gaps between them. A press of a held key and
// a release of one that is not held change nothing.
void HostKeyActions::updateOutgoingKeyReport(int usage, bool pressed)
{
    QMutexLocker locker(&m_outKeyLock);
    if (isModifier(usage)) {
        // Usage 225 gives 1 << 1, which is bit 0x02.
        const auto bit = static_cast<unsigned char>(1 << (usage - FirstModifierUsage));
        if (pressed)
            m_outKeyReport[SlotModifiers] |= bit;
        else
            m_outKeyReport[SlotModifiers] &= static_cast<unsigned char>(~bit);
        return;
    }
    // 0 marks an empty slot, and a usage above 255 does not fit into a slot's single byte.
    if (usage <= 0 || usage > 0xFF)
        return;
    unsigned char *keysBegin = m_outKeyReport + FirstKeySlot;
    unsigned char *keysEnd = m_outKeyReport + m_outKeyCount;
    const bool held = std::find(keysBegin, keysEnd, usage) != keysEnd;
    if (pressed) {
        // With all six slots taken, a further key is dropped.
        if (!held && m_outKeyCount <= LastKeySlot)
            m_outKeyReport[m_outKeyCount++] = static_cast<unsigned char>(usage);
        return;
    }
    if (!held)
        return;
    // Closes the gap and clears the tail, which std::remove leaves with stale bytes. Removing 5
    // from the keys 4, 5, 6 leaves 4, 6 and then zeros, and the fill position goes from 5 to 4.
    unsigned char *kept = std::remove(keysBegin, keysEnd, usage);
    std::fill(kept, m_outKeyReport + keyReportSize, 0);
    m_outKeyCount = static_cast<int>(kept - m_outKeyReport);
}

int HostKeyActions::modifierBitToUsage(unsigned char modifierByte)
{
    for (int bit = 0; bit < 8; ++bit) {
        if (modifierByte == (1 << bit))
            return FirstModifierUsage + bit;
    }
    return -1;
}

QByteArray HostKeyActions::outgoingKeyReport() const
{
    QMutexLocker locker(&m_outKeyLock);
    // QByteArray copies the bytes here, so the result stays valid after the mutex is released.
    return QByteArray(reinterpret_cast<const char *>(m_outKeyReport), keyReportSize);
}

void HostKeyActions::writeReport(unsigned char command, unsigned char lengthByte,
                                 const unsigned char *payload, int payloadSize)
{
    // Bytes that are not set below stay 0. The payload starts at byte 6, so it may hold at most 58
    // bytes; the callers pass 8 and 13.
    unsigned char report[reportSize] = {};
    report[OffsetReportId] = CommandReportId;
    report[OffsetCommand] = command;
    report[OffsetLength] = lengthByte;
    std::memcpy(report + OffsetPayload, payload, static_cast<std::size_t>(payloadSize));
    // An empty callback is tested first, since calling an empty std::function throws. A failed
    // write is only logged, and the callers are not told.
    if (!m_writeReport || m_writeReport(report, reportSize) < 0)
        qDebug() << "USB serial port [Write Key] Failed ...";
}
