/*
 * Runs one keyboard: opens its HID device on an I/O thread, settles the serial number that names
 * its data folder, and turns input reports into kept values, signals and profile writes. Reports
 * enter through onHidDataArrived, which owns the buffer, and the command byte picks the parser.
 * Parsers keep what the keyboard tells and pass it to the shared DDataManager only while this
 * keyboard is the one shown. The first queries wait for the serial, and values to be stored wait
 * for a profile path. One-key answers name no key, so OneKeyQuestions matches them by the count of
 * written commands.
 */
#include "device/ddevicekeyboardlink.h"

#include "app/ddatamanager.h"
#include "device/ddevicehidcmdsend.h"
#include "device/devicemodeltable.h"
#include "device/hidinputdecoder.h"
#include "device/hostkeyactions.h"
#include "device/keybitmap.h"
#include "device/mainhidinterface.h"
#include "device/toldvaluereads.h"
#include "tovrelprotocol.h"
#include "tovrelstoreflush.h"
#include "tovrelxml.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace p = tovrel::protocol;

namespace {

// Per-key switch types come in packets of 58, 58 and 16 cells, dead zones in packets of 29, 29, 29, 29
// and 16 (top, bottom) pairs: 132 cells each.
const QVector<int> SwitchTypePackets{58, 58, 16};
// These sizes are bytes, not pairs: 58 bytes hold 29 pairs, and 4 x 58 + 32 = 264 bytes make the
// 132 pairs.
const QVector<int> DeadZonePackets{58, 58, 58, 58, 32};
constexpr int PayloadStart = p::kPayloadStart;
constexpr int CustomLightEffect = p::light::CustomEffect;
// The fifth field of the identity text is the model id.
constexpr int IdentityModelField = 4;
// Relay mode 1: the keyboard sends its keys for the host to filter.
constexpr int RelayModeOn = 1;
// Counted in bytes of the local encoding, so a path with accented letters can reach it with fewer
// characters.
constexpr int ProfilePathLimit = 255;

colorInfoData toColorInfo(const std::array<int32_t, 14> &values)
{
    // The copy goes by position, so the order of the integers must be the order of the struct's
    // fields. The assertion stops the build when the sizes part, but it cannot notice two fields
    // that changed places.
    static_assert(sizeof(colorInfoData) == sizeof(values), "a light configuration is 14 integers");
    colorInfoData info;
    std::memcpy(&info, values.data(), sizeof(info));
    return info;
}

int bit(int value, int index)
{
    // For the value 10, binary 1010, index 3 gives 1 and index 2 gives 0.
    return (value >> index) & 1;
}

} // namespace

// The key actions, the questions and the timer are children of the link and go with it. The I/O
// object and the command sender are made later, in openDevice, have no parent and are deleted in
// the destructor.
DDeviceKeyboardLink::DDeviceKeyboardLink(QObject *parent)
    : QObject(parent)
    , m_axialTypeAnswer(SwitchTypePackets)
    , m_deadZoneAnswer(DeadZonePackets)
    , m_hostKeyActions(new HostKeyActions(
          [this](const unsigned char *report, int length) { return writeHostKeyReport(report, length); },
          this))
    , m_serialReadBackTimer(new QTimer(this))
{
    connect(m_hostKeyActions, &HostKeyActions::sigCustomEventChangProfile, this,
            &DDeviceKeyboardLink::sigCustomEventChangProfile);
    OneKeyQuestions::Writer writer;
    // The callbacks test their pointers at each call because they are bound before openDevice has
    // made the objects. Ticket 0 then tells the questions that nothing was queued.
    writer.send = [this](int row, int column) { return m_cmdSend ? m_cmdSend->queryOneKeyTrigger(row, column) : 0; };
    // The travel query is answered in order with the one-key queries, by another kind of answer.
    writer.sendFence = [this] { return m_cmdSend ? m_cmdSend->queryMagneticAxisTravel() : 0; };
    writer.written = [this] { return m_hidInterface ? m_hidInterface->commandsWritten() : 0; };
    writer.deliverInput = [this] {
        if (m_hidInterface)
            m_hidInterface->deliverInputNow();
    };
    writer.watchNextReport = [this] {
        if (m_hidInterface)
            m_hidInterface->handOnNextReport();
    };
    m_oneKeyQuestions = new OneKeyQuestions(writer, this);
    connect(m_oneKeyQuestions, &OneKeyQuestions::unanswered, this, &DDeviceKeyboardLink::noteUnanswered);
    connect(m_oneKeyQuestions, &OneKeyQuestions::answeringAgain, this,
            &DDeviceKeyboardLink::sigKeyQuestionsAnsweredAgain);
    connect(m_oneKeyQuestions, &OneKeyQuestions::chanceToAsk, this, &DDeviceKeyboardLink::sigKeyQuestionsMayBeAnswered);
    // Each serial write starts the timer again, and a running timer is one of the two signs by
    // which onHidSNDataArrived knows that a write is under way.
    m_serialReadBackTimer->setSingleShot(true);
    m_serialReadBackTimer->setInterval(SerialReadBackTimeoutMs);
    connect(m_serialReadBackTimer, &QTimer::timeout, this, &DDeviceKeyboardLink::onSerialReadBackTimeout);
}

DDeviceKeyboardLink::~DDeviceKeyboardLink()
{
    // The I/O thread must be finished before its object goes; the process never ends with a writer
    // thread still running.
    m_closing = true;
    if (m_hidInterface) {
        // The order counts: the thread is told to close and quit, then waited for. Only after
        // wait() can it post no further report, so the delivery below catches the last one, and
        // only then may the object be deleted.
        m_hidInterface->closeHid();
        m_hidInterface->quit();
        m_hidInterface->wait();
        // Reports the thread queued before it ended carry buffers only their slots free: deliver them,
        // unread (the slots see m_closing), instead of dropping the events with the buffers inside.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        delete m_hidInterface;
    }
    // The sender only borrows the I/O object and does not touch it while being destroyed.
    delete m_cmdSend;
}

// To be called once for each link: a second call would replace the I/O object and the sender
// without ending the first ones.
void DDeviceKeyboardLink::openDevice(int threadIndex, hidStructInfoAll hidInfo)
{
    m_hidInfo = hidInfo;
    // The name may fill its array without a closing zero, so the search for the end is bounded by
    // the array's size.
    m_hidName = QString::fromLatin1(m_hidInfo.hidName,
                                    static_cast<int>(qstrnlen(m_hidInfo.hidName, sizeof(m_hidInfo.hidName))));
    // Looked up once: the status report that asks comes every second.
    m_reportsWorkingMode = deviceModelTable::reportsWorkingMode(m_hidName);
    m_hidInterface = new MainHidInterFace(threadIndex, m_hidName);
    // A first value from the model table; parseModeList sets it again once the keyboard has listed
    // its side light modes.
    m_hidInterface->setLightFramePackets(
        deviceModelTable::lightFramePackets(m_hidName, deviceModelTable::hasSideLights(m_hidName)));
    // Connected before the thread starts, so that its first signal already has a receiver.
    connect(m_hidInterface, SIGNAL(sigOpenHidSuccessful()), this, SLOT(onOpenHidSuccessful()));
    connect(m_hidInterface, SIGNAL(sigHidDataArrived(unsigned char *, int, int)), this,
            SLOT(onHidDataArrived(unsigned char *, int, int)));
    connect(m_hidInterface, SIGNAL(sigHidSnGetOver(unsigned char *, QString)), this,
            SLOT(onHidSNDataArrived(unsigned char *, QString)));
    connect(m_hidInterface, SIGNAL(sigUpdateAllKeysRgbTimeout()), this, SLOT(onUpdateAllKeysRgbTimeout()));
    connect(m_hidInterface, &MainHidInterFace::sigDeviceSilent, this, &DDeviceKeyboardLink::sigDeviceSilent);
    connect(m_hidInterface, &MainHidInterFace::sigDeviceAnswering, this, &DDeviceKeyboardLink::sigDeviceAnswering);
    connect(m_hidInterface, &MainHidInterFace::sigDeviceGone, this, &DDeviceKeyboardLink::sigConnectionLost);
    connect(m_hidInterface, &MainHidInterFace::sigCommandsTaken, this,
            &DDeviceKeyboardLink::sigCommandsTaken);

    // After a failure the I/O object stays but no sender is made. That is why the forwarders test
    // m_cmdSend, and why reachesKeyboard() asks whether the device is open instead of testing the
    // pointer alone.
    if (m_hidInterface->openHidPath(hidPath()) != 0) {
        qDebug() << "Open the device-failed";
        return;
    }
    // Reports from the thread are queued to the link's own thread, so their slots run only after
    // this method has returned and the sender below exists.
    m_hidInterface->start(QThread::InheritPriority);
    m_cmdSend = new DDeviceHidCmdSend;
    m_cmdSend->setHidInterFace(m_hidInterface);
}

QString DDeviceKeyboardLink::hidPath() const
{
    return QString::fromLatin1(m_hidInfo.hidPath,
                               static_cast<int>(qstrnlen(m_hidInfo.hidPath, sizeof(m_hidInfo.hidPath))));
}

QByteArray DDeviceKeyboardLink::profileText() const
{
    // The store functions take the profile as text, so index 2 becomes "2".
    return QByteArray::number(m_profileIndex);
}

// ---- serial number ----------------------------------------------------------------------------------

void DDeviceKeyboardLink::onHidSNDataArrived(unsigned char *data, QString strHidName)
{
    Q_UNUSED(strHidName)
    const std::unique_ptr<unsigned char[]> owner(data);
    // Tested after the owner has taken the buffer, so that it is freed even when the link is
    // closing and the data stays unread.
    if (m_closing)
        return;
    const QString reported = hidInputDecoder::serialText(data);
    if (!m_cmdSend)
        return;
    // Either sign means that an answer belongs to a read-back. settleSerial ends both at once, so
    // an answer that comes later falls into the next branch.
    const bool writing = m_serialReadBackTimer->isActive() || !m_serialWritten.isEmpty();
    // The serial names the keyboard's data folder for the session: an answer that comes in after it was
    // settled (a query of the read-back answered late) changes nothing.
    if (!writing && !m_currentSN.isEmpty()) {
        qDebug() << "Keyboard" << m_hidName << "told its serial again after it was settled; kept as it was";
        return;
    }
    if (!writing) {
        // The first answer decides: a usable serial is settled at once, any other makes the link
        // write a fresh random one and count its attempts from zero.
        if (hidInputDecoder::isAcceptableSerial(reported)) {
            settleSerial(reported);
            return;
        }
        qDebug() << "Keyboard serial not usable, writing a new one; reported length:" << reported.size();
        m_reportedSerial = reported;
        m_serialWrites = 0;
        writeSerialAndReadBack(DDeviceHidCmdSend::makeSerialNumber());
        return;
    }
    // Only the exact text that was written proves that the keyboard kept it. Any other answer
    // counts as a failed attempt, just as silence until the timeout does.
    if (reported == m_serialWritten) {
        settleSerial(m_serialWritten);
        return;
    }
    retryOrKeepReportedSerial();
}

void DDeviceKeyboardLink::writeSerialAndReadBack(const QString &serial)
{
    // The write goes out before the query, so that the answer reads back the new serial. The
    // returned text is kept for the comparison in onHidSNDataArrived, and the timer starts last to
    // cover this attempt alone.
    m_serialWritten = m_cmdSend->writeSerialNumber(serial);
    ++m_serialWrites;
    m_hidInterface->querySerialNumber();
    m_serialReadBackTimer->start();
}

void DDeviceKeyboardLink::onSerialReadBackTimeout()
{
    retryOrKeepReportedSerial();
}

// Reached from a wrong answer and from the timeout alike; the timer is stopped first so that a
// wrong answer is not followed by a timeout for the same attempt.
void DDeviceKeyboardLink::retryOrKeepReportedSerial()
{
    m_serialReadBackTimer->stop();
    // The count was raised with each write, so the first write is included in SerialWriteAttempts.
    // The same serial is written again, not a new one, so a late answer to an earlier attempt
    // still matches.
    if (m_serialWrites < SerialWriteAttempts) {
        writeSerialAndReadBack(m_serialWritten);
        return;
    }
    // A valid serial the keyboard reports keeps it with its profiles; one it refused to replace by a valid
    // one cannot name a data folder, so the written serial serves for this session.
    if (hidInputDecoder::isAcceptableSerial(m_reportedSerial)) {
        qWarning() << "Keyboard" << m_hidName << "does not keep a new serial number after" << m_serialWrites
                   << "writes; using the serial it reports for this session";
        settleSerial(m_reportedSerial);
        return;
    }
    qWarning() << "Keyboard" << m_hidName << "does not keep a new serial number after" << m_serialWrites
               << "writes and reports none usable; using the written one for this session";
    settleSerial(m_serialWritten);
}

// Taken by value because callers pass m_serialWritten itself, which is cleared here before the
// serial is stored; through a reference an empty text would be stored.
void DDeviceKeyboardLink::settleSerial(QString serial)
{
    m_serialReadBackTimer->stop();
    m_serialWritten.clear();
    // Set before the calls below: the repeated status carries it, and no profile is asked for
    // while it is empty.
    m_currentSN = std::move(serial);
    // The gauge takes a status only with the serial it knows the keyboard by.
    repeatLastStatus();
    startFirstQueries();
    // Its data folder is named after the serial: what the keyboard told before can be stored only now.
    askForProfileIfHolding();
}

void DDeviceKeyboardLink::startFirstQueries()
{
    // The sender is not tested here: a serial is settled only on paths that have already found or
    // used it.
    m_cmdSend->queryKeyboardLightConfig();
    m_cmdSend->querySideLightConfig();
    // Its answer starts a chain in parseModeList: the key light modes lead to the side light
    // query, and that answer leads to the layout query.
    m_cmdSend->queryLightMode();
    if (deviceModelTable::isMagnetic(m_hidName)) {
        m_cmdSend->queryMagneticAxisTravel();
        m_cmdSend->queryKeyAntiShake();
        m_cmdSend->queryRateOfReturn();
    }
}

// ---- input reports ----------------------------------------------------------------------------------

void DDeviceKeyboardLink::onHidDataArrived(unsigned char *data, int length, int threadIndex)
{
    Q_UNUSED(threadIndex)
    const std::unique_ptr<unsigned char[]> owner(data);
    if (m_closing)
        return;
    // The parsers read at fixed positions without looking at the length, so a report of another
    // size must not get past this point.
    if (length != hidInputDecoder::ReportSize) {
        // A report too short to have a command byte is logged with kind -1 instead of being read
        // past its end.
        m_badReportWarning.note(QStringLiteral("Input report of the wrong length ignored; kind %1 bytes %2")
                                    .arg(length > 1 ? data[p::kCommandByte] : -1)
                                    .arg(length));
        return;
    }
    // A one-key answer is credited by its own parser, so it must not count a second time as a mere
    // sign of life below.
    const bool oneKeyAnswer =
        data[p::kCommandByte] == p::in::TriggerAnswer && data[p::trigger::AnswerSelector] == p::trigger::KeyQuery;
    // A slot called during the dispatch may delete the link. The guarded pointer is then null, and
    // it is tested before any member is read again.
    const QPointer<DDeviceKeyboardLink> self(this);
    dispatchReport(data);
    // Anything the keyboard sends tells it is there: after a question went unanswered, a chance to ask again.
    if (self && !oneKeyAnswer && !m_closing)
        m_oneKeyQuestions->keyboardReported();
}

void DDeviceKeyboardLink::dispatchReport(const unsigned char *report)
{
    const int subCommand = report[p::kSubCommandByte];
    switch (report[p::kCommandByte]) {
    case p::in::Status:
        // A status with length zero is dropped whole, so the last status and the values taken from
        // it stay.
        if (report[p::kLengthByte] != 0)
            parseStatus(report);
        break;
    case p::in::SideModeList:
    case p::in::KeyModeList:
        parseModeList(report);
        break;
    case p::in::KeyReport:
    case p::in::FullKeyReport:
    case p::in::HostKey:
        forwardToHostKeyActions(report);
        break;
    case p::in::KeyLightConfig:
    case p::in::SideLightConfig:
        parseLightConfig(report);
        break;
    case p::in::CustomSlot:
        parseCustomLightIndex(report);
        break;
    case p::in::ChipNotice:
        emit sigQN9080Recv0x0bCmd(subCommand);
        break;
    case p::in::IdentityText:
        parseIdentity(report);
        break;
    case p::in::LayoutBitmap:
        parseLayout(report);
        break;
    case p::in::SleepAnswer:
        // Sub-command 0 confirms that times were set, SleepQuery brings the times themselves, and
        // others are ignored.
        if (subCommand == 0)
            emit sigSleepTimeSetSuccessful();
        else if (subCommand == p::device::SleepQuery)
            parseSleepTimes(report);
        break;
    case p::in::KeyTableAck:
        emit sigRuningOnboard0x18Cmd(subCommand, report[p::kPacketByte]);
        break;
    case p::in::MacroAck:
        emit sigRuningOnboard0x19Cmd(subCommand, report[p::kPacketByte]);
        break;
    case p::in::TriggerAnswer:
        parseSwitchAnswer(report);
        break;
    case p::in::SnapTapAnswer:
        if (subCommand == p::onboard::SnapTapStore)
            emit sigRuningOnboard0x24Cmd(subCommand, report[p::kPacketByte]);
        else if (subCommand == p::onboard::SnapTapStatusQuery)
            parseSnapTapStatus(report);
        break;
    case p::in::SwitchTypeAnswer:
        parseSwitchTypes(report);
        break;
    case p::in::DeadZoneAnswer:
        if (subCommand == p::tables::Query)
            parseDeadZones(report);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::parseStatus(const unsigned char *report)
{
    // The first bytes are kept raw, so that repeatLastStatus and setDongleMonitoring can work from
    // them without waiting for the next report.
    std::copy(report, report + m_lastStatus.size(), m_lastStatus.begin());
    m_relayMode = report[p::status::RelayMode] == RelayModeOn;
    m_hostKeyActions->setRelayMode(m_relayMode);
    emitBatteryStatus(report);
    if (m_dongleMonitoring)
        noteReceiverReach(report);
    if (report[p::status::DownloadStatus] != 0)
        emit sigRuningOnboardDownloadStatus(report[p::status::DownloadStatus]);
    if (m_reportsWorkingMode) {
        const int mode = report[p::status::WorkingMode];
        // m_statusByte15 is assigned only further down, so while it is still -1 a status emits no
        // mode. With both values at -1, statuses with modes 1, 1, 2 emit nothing, then 1, then 2.
        // Moving that assignment above this test would make the very first status announce a mode.
        if ((m_lastKeyboardMode == -1 || m_lastKeyboardMode != mode) && m_statusByte15 != -1) {
            emit sigTheKeyboardModeChanged(mode);
            m_lastKeyboardMode = mode;
        }
    }
    m_statusByte15 = report[p::status::SnapTap];
    // Kept for any keyboard, so that applyToHub can hand the bits over later; the hub gets them
    // here only for the shown one.
    m_featureBits = report[p::status::Features];
    if (isShownKeyboard())
        applyFeatureBitsToHub();
}

void DDeviceKeyboardLink::emitBatteryStatus(const unsigned char *report)
{
    // m_currentSN is empty until the serial is settled, which is why settleSerial has the last
    // status sent again.
    emit sigSendChargingStatusAndElectricity(report[p::status::Charging], report[p::status::Battery],
                                             report[p::status::Connection],
                                             report[p::status::ReceiverOutOfReach], m_currentSN);
}

void DDeviceKeyboardLink::noteReceiverReach(const unsigned char *report)
{
    // Out of reach means something only while the keyboard runs over its receiver: a status that says
    // USB says the keyboard is reachable, so one that went out of reach is usable again, whatever the
    // receiver's byte still holds.
    const bool overReceiver = report[p::status::Connection] == 1;
    const int outOfReach = overReceiver ? report[p::status::ReceiverOutOfReach] : 0;
    // Over the receiver any change is told. Over USB only the end of an out-of-reach state is:
    // after a 1 from the receiver, a USB status counts as 0 and emits 0, while after any other
    // value it is merely recorded.
    if (outOfReach != m_last24GValid && (overReceiver || m_last24GValid == 1))
        emit sigDongleStatus(outOfReach, hidPath(), m_hidName);
    m_last24GValid = outOfReach;
}

bool DDeviceKeyboardLink::hasStatus() const
{
    // The command byte of the kept copy serves as the mark that a status has been taken.
    return m_lastStatus[p::kCommandByte] == p::in::Status;
}

void DDeviceKeyboardLink::repeatLastStatus()
{
    // Repeats the battery signal alone; the mode, the reach and the feature bits are not evaluated
    // again.
    if (hasStatus() && !m_closing)
        emitBatteryStatus(m_lastStatus.data());
}

DDataManager *DDeviceKeyboardLink::hubIfShown() const
{
    // Null means that another keyboard is shown. Parsers first keep their value in the link and
    // then use this pointer only for passing it on.
    return isShownKeyboard() ? DDataManager::instance() : nullptr;
}

bool DDeviceKeyboardLink::isShownKeyboard() const
{
    // The model alone does not tell two keyboards of one model apart; the path does, once it is known.
    const DDataManager *hub = DDataManager::instance();
    const QString shownPath = hub->getCurrentHidPath();
    return m_hidName == hub->getCurrentHidName() && (shownPath.isEmpty() || shownPath == hidPath());
}

int DDeviceKeyboardLink::getFeatureBits() const
{
    return m_featureBits;
}

void DDeviceKeyboardLink::applyToHub()
{
    // Does not ask whether this keyboard is the one shown; the caller decides that.
    applyFeatureBitsToHub();
    DDataManager *hub = DDataManager::instance();
    // Handed over even when empty, so that the list of another keyboard does not remain in the
    // hub.
    hub->setAxialTypeIdList(m_switchTypeIds);
    // A negative value means the keyboard has not told it yet; the hub then keeps what it has. The
    // same holds for the two values below.
    if (m_reportRate >= 0)
        hub->setKeyRateOfReturnNum(m_reportRate);
    if (m_antiShake >= 0)
        hub->setKeyAntiShakeNum(m_antiShake);
    if (m_noSleep >= 0)
        hub->setProhibitSleep(m_noSleep);
}

void DDeviceKeyboardLink::applyFeatureBitsToHub()
{
    // Negative until a status has brought the bits.
    if (m_featureBits < 0)
        return;
    const int bits = m_featureBits;
    DDataManager *hub = DDataManager::instance();
    // Each bit is one switch. The value 20, binary 10100, turns on bits 2 and 4, so switch types
    // and dead zones are supported and the other three are set to 0.
    hub->setStatusFeatureFlag0(bit(bits, 0));
    hub->setStatusFeatureFlag1(bit(bits, 1));
    hub->setSupportAxialType(bit(bits, 2));
    hub->setSupportRateOfReturn(bit(bits, 3));
    hub->setSupportDeadZone(bit(bits, 4));
    // Set here and not in parseStatus: it says that the bits have reached the hub, not just that a
    // status came in.
    m_featureBitsReported = true;
}

void DDeviceKeyboardLink::parseModeList(const unsigned char *report)
{
    const lightModeSupportInfo info = hidInputDecoder::modeList(report);
    // The lists are asked one after the other: the key list's answer sends the side light query
    // and ends here, and only the side list goes on to the code below.
    if (report[p::kCommandByte] == p::in::KeyModeList) {
        m_keyboardLightSupport = info;
        if (m_cmdSend)
            m_cmdSend->querySideLightMode();
        return;
    }
    m_sideLightSupport = info;
    // An empty list means the keyboard has no side lights. The keyboard's own word then replaces
    // the model table's, for the hub as well as for the number of light frame packets.
    const bool sideLights = !info.lightModes.isEmpty();
    if (DDataManager *hub = hubIfShown())
        hub->setHaveSideLight(sideLights);
    if (m_hidInterface)
        m_hidInterface->setLightFramePackets(deviceModelTable::lightFramePackets(m_hidName, sideLights));
    // So the open reply counts as received only once the second list is in.
    m_openReplyReceived = true;
    if (m_cmdSend)
        m_cmdSend->checkLayoutSupportCustom();
}

void DDeviceKeyboardLink::parseLightConfig(const unsigned char *report)
{
    // 0 stands for the key lights and 1 for the side lights, the same numbers the store takes as
    // hidType.
    const int target = report[p::kCommandByte] == p::in::KeyLightConfig ? 0 : 1;
    (target == 0 ? m_keyboardLightConfig : m_sideLightConfig) = hidInputDecoder::lightConfig(report, target);
    (target == 0 ? m_keyboardLightConfigReceived : m_sideLightConfigReceived) = true;
    // Index 1 holds the effect. A report with any other effect ends the custom state that
    // parseCustomLightIndex may have set.
    if (target == 0)
        m_customLightShown = m_keyboardLightConfig[1] == CustomLightEffect;
    // Until saving is armed a configuration is only kept. It is armed by
    // requeryLightConfigAndLayout or by a first call of saveLightConfigToProfile that finds a
    // profile and a reported configuration.
    if (m_saveLightConfigArmed)
        saveLightConfigToProfile(target);
}

void DDeviceKeyboardLink::saveLightConfigToProfile(int hidType)
{
    // Without a report for this target there would be only starting values to write over the
    // profile's own.
    if (!(hidType == 0 ? m_keyboardLightConfigReceived : m_sideLightConfigReceived))
        return;
    // A keyboard not opened yet has no profile: it keeps what it reported, stored when it is opened.
    if (!hasProfile())
        return;
    const std::array<int32_t, 14> &config = hidType == 0 ? m_keyboardLightConfig : m_sideLightConfig;
    const int ledType = config[1];
    // Copied into locals because the functions below outlive this call: a refused value carries
    // them in its signal, and by then the link may have another path, profile or configuration.
    const QByteArray path = m_profileXmlPath;
    const QByteArray profile = profileText();
    const colorInfoData told = toColorInfo(config);
    const auto read = [path, profile, hidType, ledType] {
        return ToldValueReads::lights(path, profile, hidType, ledType);
    };
    const ToldValue::Kind kind = hidType == 0 ? ToldValue::KeyLights : ToldValue::SideLights;
    // Whether a record exists is asked inside the write, so running it a second time changes the
    // record instead of adding another. The effect is marked as in use last, when its record is
    // already there, and end() gives the error for storeTold.
    storeTold(kind, read, [path, profile, hidType, ledType, told] {
        tovrel::StoreFlushBatch oneWrite;
        if (CTovrelXML_IsProFileAlreadyHaveLightInfo(path.constData(), profile.constData(), hidType, ledType))
            CTovrelXML_ModifyProFileLightInfoItem(path.constData(), profile.constData(), hidType, ledType, told);
        else
            CTovrelXML_AddProFileLightInfoItem(path.constData(), profile.constData(), told);
        CTovrelXML_ModifyProFileMouseLightUsingIndex(path.constData(), profile.constData(), hidType, ledType);
        return oneWrite.end();
    });
    // The keyboard switched to a custom table after it last told its key lights.
    if (hidType == 0 && m_customLightShown && ledType != CustomLightEffect)
        storeCustomLightInUse();
    // The flag is set only after this test, so the call that arms saving stores without announcing
    // it; later ones emit the signal.
    if (m_saveLightConfigArmed)
        emit sigLightConfigHaveChanged_HidSend(hidType, ledType);
    m_saveLightConfigArmed = true;
}

void DDeviceKeyboardLink::storeTold(ToldValue::Kind kind, const ToldValue::Read &read,
                                    const ToldValue::Write &write)
{
    // The write runs at once. When it is refused, the signal carries the write, the read and what
    // the read finds now, so a receiver can compare and try again. On success the kind, path and
    // profile alone identify the value.
    const int error = write();
    if (error != 0)
        emit sigToldValueRefused(
            ToldValue{kind, QFile::decodeName(m_profileXmlPath), m_profileIndex, write, read, read()}, error);
    else
        emit sigToldValueStored(ToldValue{kind, QFile::decodeName(m_profileXmlPath), m_profileIndex, {}, {}, {}});
}

void DDeviceKeyboardLink::parseCustomLightIndex(const unsigned char *report)
{
    m_customLightIndex = report[p::kSubCommandByte];
    m_customLightShown = true;
    // The slot is marked as waiting before the store is tried. With a profile the next call clears
    // the mark; without one it stays, and askForProfileIfHolding asks for a profile because of it.
    m_customSlotToStore = true;
    storeCustomLightInUse();
    askForProfileIfHolding();
    emit sigCustomLight_ConfigHaveChanged_HidSend0x09(0, CustomLightEffect, m_customLightIndex);
}

void DDeviceKeyboardLink::storeCustomLightInUse()
{
    if (!hasProfile())
        return;
    // Read and cleared in one step, so each told slot is taken for storing once. The functions
    // below keep the old state of the mark, so a repeated write still includes the slot, while a
    // call without a new slot changes only the effect in use.
    const bool slotToStore = std::exchange(m_customSlotToStore, false);
    const QByteArray path = m_profileXmlPath;
    const QByteArray profile = profileText();
    const int slot = m_customLightIndex;
    // The effect in use always has a configuration in the profile. A keyboard switched to its custom table by
    // its own key tells the table only: until it tells its key lights again, the custom effect takes the
    // brightness and speed it last told (the profile's own record, when it has one, stays).
    colorInfoData custom = m_keyboardLightConfigReceived ? toColorInfo(m_keyboardLightConfig) : colorInfoData{};
    // The copied configuration may belong to the side of another effect, so the target and the
    // effect are overwritten; only the rest, such as brightness and speed, is taken over.
    custom.hidType = 0;
    custom.ledType = CustomLightEffect;
    const auto read = [path, profile, slotToStore] {
        return ToldValueReads::customLightInUse(path, profile, slotToStore);
    };
    storeTold(ToldValue::CustomLightInUse, read, [path, profile, slotToStore, slot, custom] {
        tovrel::StoreFlushBatch oneWrite;
        if (!CTovrelXML_IsProFileAlreadyHaveLightInfo(path.constData(), profile.constData(), 0, CustomLightEffect))
            CTovrelXML_AddProFileLightInfoItem(path.constData(), profile.constData(), custom);
        CTovrelXML_ModifyProFileMouseLightUsingIndex(path.constData(), profile.constData(), 0, CustomLightEffect);
        // The keyboard does not tell its slot when it is asked: the profile is where the page learns it.
        if (slotToStore)
            CTovrelXML_ModifyProFileCustomLightSlotShown(path.constData(), profile.constData(), slot);
        return oneWrite.end();
    });
}

bool DDeviceKeyboardLink::hasProfile() const
{
    // Also false after setProfileXmlPath has refused a path that was too long.
    return !m_profileXmlPath.isEmpty();
}

void DDeviceKeyboardLink::storeHeldReports()
{
    // Sleep times test their own mark. The custom slot is tested here instead, because
    // storeCustomLightInUse without a waiting slot would still switch the profile to the custom
    // effect.
    storeSleepTimes();
    if (m_customSlotToStore)
        storeCustomLightInUse();
}

void DDeviceKeyboardLink::askForProfileIfHolding()
{
    // Asks only when something waits and the serial is known. A value that came in before the
    // serial is not lost: settleSerial calls this again.
    if (!hasProfile() && !m_currentSN.isEmpty() && (m_sleepTimesToStore || m_customSlotToStore))
        emit sigProfileWanted();
}

void DDeviceKeyboardLink::parseLayout(const unsigned char *report)
{
    // Each answer describes the whole keyboard, so it replaces what an earlier one said.
    m_layoutColumnBits = hidInputDecoder::columnBits(report, PayloadStart);
    // Derived from the map just replaced, so the two describe the same answer.
    m_customKeyPositions = hidInputDecoder::cellsOf(m_layoutColumnBits);
}

void DDeviceKeyboardLink::parseSleepTimes(const unsigned char *report)
{
    // Both times travel in seconds and are kept in seconds.
    m_lightSleepSeconds = hidInputDecoder::word(report, p::device::LightSleepHigh);
    m_keyboardSleepSeconds = hidInputDecoder::word(report, p::device::KeyboardSleepHigh);
    // The profile gets the two times only; this flag is kept in the link and passed to the hub.
    m_noSleep = report[p::device::NoSleep];
    // Set before the store is tried: with a profile the mark is cleared at once, otherwise it
    // makes askForProfileIfHolding emit its signal.
    m_sleepTimesToStore = true;
    if (DDataManager *hub = hubIfShown())
        hub->setProhibitSleep(m_noSleep);
    storeSleepTimes();
    askForProfileIfHolding();
}

void DDeviceKeyboardLink::storeSleepTimes()
{
    // A keyboard never opened has no profile yet: the times wait for the one the page gives it.
    if (!m_sleepTimesToStore || !hasProfile())
        return;
    // Cleared before the write, so a refused write is not tried again from here; it goes out with
    // sigToldValueRefused instead.
    m_sleepTimesToStore = false;
    const QByteArray path = m_profileXmlPath;
    const QByteArray profile = profileText();
    const int light = m_lightSleepSeconds;
    const int keyboard = m_keyboardSleepSeconds;
    const auto read = [path, profile] { return ToldValueReads::sleepTimes(path, profile); };
    storeTold(ToldValue::SleepTimes, read, [path, profile, light, keyboard] {
        tovrel::StoreFlushBatch oneWrite;
        CTovrelXML_SetProFileIntoSleepTimeInfo(path.constData(), profile.constData(), light, keyboard);
        return oneWrite.end();
    });
}

void DDeviceKeyboardLink::parseIdentity(const unsigned char *report)
{
    emit sigWaitForDataReturn_0x0d(hidPath(), hidInputDecoder::identityField(report, IdentityModelField));
}

void DDeviceKeyboardLink::parseSnapTapStatus(const unsigned char *report)
{
    // Nothing is kept in the link, so the answer of a keyboard that is not shown is dropped.
    if (DDataManager *hub = hubIfShown())
        hub->emitQuerySnaptapBindingKeyStatus_BackInfo(report[p::kPayloadStart], report[p::onboard::SnapTapToggleKey1],
                                                       report[p::onboard::SnapTapToggleKey2]);
}

void DDeviceKeyboardLink::parseSwitchAnswer(const unsigned char *report)
{
    namespace t = p::trigger;
    // What this keyboard says is its own; the hub and the pages hear it only while it is the one shown.
    DDataManager *hub = hubIfShown();
    switch (report[t::AnswerSelector]) {
    case t::AnswerLiveTravel:
        // Live travel is a momentary value, so it is passed on and not kept.
        if (hub)
            hub->emitBackDynamicDisplaySensitivityNum(report[t::LiveRow], report[t::LiveColumn],
                                                      report[t::LiveDepth]);
        break;
    case t::TravelQuery: {
        // The old limits are set aside so that the signal below goes out only when one of the four
        // has changed; an equal answer to a repeated query stays silent.
        const int told[] = {m_maxTravel, m_travelUnit, m_thirdTravelValue, m_minTravel};
        m_maxTravel = hidInputDecoder::splitWord(report, t::TravelMaxLow, t::TravelMaxHigh);
        // A reported unit of 0 is taken as 10, so the accessor does not return 0 once an answer
        // has come.
        m_travelUnit = report[t::TravelUnit] == 0 ? 10 : report[t::TravelUnit];
        m_thirdTravelValue = report[t::TravelThird];
        m_minTravel = report[t::TravelMinimum];
        // Crediting the fence may run slots that delete the link, so the pointer is tested before
        // the members are compared. The limits are assigned beforehand, so that such slots already
        // see the new ones.
        const QPointer<DDeviceKeyboardLink> self(this);
        // The travel query is also the fence of the one-key questions.
        m_oneKeyQuestions->fenceAnswered(m_hidInterface ? m_hidInterface->commandsWrittenBeforeInput()
                                                        : std::numeric_limits<quint64>::max());
        // However late the answer came: the page may have been built without it.
        if (self && (told[0] != m_maxTravel || told[1] != m_travelUnit || told[2] != m_thirdTravelValue ||
                     told[3] != m_minTravel))
            emit sigTravelLimitsTold();
        break;
    }
    case t::KeyQuery:
        parseOneKeyTrigger(report);
        break;
    case t::CalibrateKey:
        if (hub)
            hub->emitTheMagneticKeyboardCalibrationStatusBack(report[t::CalibrationStatus]);
        break;
    case t::CalibrateAll:
    case t::CalibratePressedStart:
        parseCalibration(report);
        break;
    case t::ReportRate:
        // The byte that tells asking from setting in the command holds the value in the answer. It
        // is kept even when the keyboard is not shown, for applyToHub.
        m_reportRate = report[t::QueryOrSet];
        if (hub)
            hub->setKeyRateOfReturnNum(m_reportRate);
        break;
    case t::AntiShake:
        m_antiShake = report[t::QueryOrSet];
        if (hub)
            hub->setKeyAntiShakeNum(m_antiShake);
        break;
    default:
        break;
    }
}

void DDeviceKeyboardLink::parseOneKeyTrigger(const unsigned char *report)
{
    namespace t = p::trigger;
    // The low bytes of the four values stand in one block and the high bytes in another; index 2
    // takes the third byte of each.
    const auto value = [report](int index) {
        return hidInputDecoder::splitWord(report, t::KeyValuesLow + index, t::KeyValuesHigh + index);
    };
    const int mode = report[t::KeyMode];
    const int press = value(0);
    const int release = value(1);
    const int quickPress = value(2);
    const int quickRelease = value(3);
    const auto display = [this, mode, press, release, quickPress, quickRelease] {
        if (DDataManager *hub = hubIfShown())
            hub->emitQueryDynamicDisplaySensitivityBackInfo(mode, press, release, quickPress, quickRelease);
    };
    // The keyboard's answer names no key: it is the open question's, or no key's.
    const quint64 written =
        m_hidInterface ? m_hidInterface->commandsWrittenBeforeInput() : std::numeric_limits<quint64>::max();
    // The count of commands written before this input shows which question the answer can belong
    // to. Without an I/O object the largest number is used, so no question is ruled out as not yet
    // written.
    const std::optional<OneKeyQuestions::Question> asked = m_oneKeyQuestions->credit(written);
    if (!asked)
        return;
    // Questions for the display are answered whether or not a read is armed, and they never enter
    // the read's results.
    if (asked->forDisplay) {
        display();
        emit sigShownKeyAnswered(asked->row, asked->column, mode, press, release, quickPress, quickRelease);
        return;
    }
    // A question of an earlier read tells a value of the world that read was asked in.
    if (!m_oneKeyQueryArmed || asked->read != m_oneKeyRead)
        return;
    m_oneKeyResults << oneKeyTriggerRecord{asked->keyCode, asked->row, asked->column, mode,        press,
                                           release,        quickPress,  quickPress,    quickRelease};
    // Emitted after the record was added, so a receiver already finds it in getOneKeyQueryResults.
    emit sigQueryMagneticAxisOneKeyDataBack();
}

void DDeviceKeyboardLink::noteUnanswered(const OneKeyQuestions::Question &question)
{
    // The read goes on with its next key; the key is left without an answer.
    if (!question.forDisplay && m_oneKeyQueryArmed && question.read == m_oneKeyRead)
        emit sigQueryMagneticAxisOneKeyDataBack();
}

void DDeviceKeyboardLink::parseCalibration(const unsigned char *report)
{
    const int status = report[p::trigger::CalibrationStatus];
    // Emptied for each answer: a status that is neither done nor running leaves no columns behind.
    m_calibratedColumns.clear();
    if (status == p::trigger::CalibrationDone || status == p::trigger::CalibrationRunning) {
        const QMap<int, int> columns = hidInputDecoder::columnBits(report, p::trigger::CalibrationBitmap);
        // Columns without a set bit are left out, so a column missing from the map has no
        // calibrated key in this answer.
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            if (it.value() != 0)
                m_calibratedColumns.insert(it.key(), it.value());
    }
    if (DDataManager *hub = hubIfShown())
        hub->emitMagneticKeyboardAllKeysCalibrationStatusBack(status);
}

void DDeviceKeyboardLink::parseSwitchTypes(const unsigned char *report)
{
    namespace t = p::tables;
    if (report[p::kSubCommandByte] == t::Query) {
        // The number comes from the keyboard and is capped, so that the loop stays within the
        // list's part of the report.
        const int count = qMin<int>(report[t::TypeCount], t::MaxSwitchTypes);
        QList<int> ids;
        for (int i = 0; i < count; ++i)
            ids << report[t::TypeList + i];
        m_switchTypeIds = ids;
        if (DDataManager *hub = hubIfShown())
            hub->setAxialTypeIdList(ids);
        // A new list of types makes the table of single keys outdated. It is emptied, the
        // collector is reset so that packets of an earlier answer do not count, and the table is
        // asked again.
        m_axialTypes.clear();
        m_axialTypesComplete = false;
        m_axialTypeAnswer.reset();
        if (m_cmdSend)
            m_cmdSend->queryMixKeys(t::KeyTypesQuery);
        return;
    }
    if (report[p::kSubCommandByte] != t::KeyTypesQuery)
        return;
    // The packet number tells the collector where the cells belong; a number it does not know is
    // logged and leaves the collected table as it is.
    const int packet = report[p::kPacketByte];
    if (!m_axialTypeAnswer.addPacket(packet, report + PayloadStart)) {
        qWarning() << "Switch-type answer with unknown packet" << packet << "ignored";
        return;
    }
    // The table is published only as a whole, so readers see an empty list or all cells, never a
    // part.
    if (m_axialTypeAnswer.isComplete()) {
        m_axialTypes.clear();
        // A plain char may be signed: without the cast the byte 200 would enter the list as -56.
        for (char type : m_axialTypeAnswer.bytes())
            m_axialTypes << static_cast<unsigned char>(type);
        m_axialTypesComplete = true;
    } else if (m_axialTypeAnswer.isLastPacket(packet)) {
        // A last packet with gaps before it is only logged. Nothing is reset, so the packets
        // collected so far stay until the next query.
        qWarning() << "Switch-type answer incomplete; missing packets" << m_axialTypeAnswer.missingPackets();
    }
}

void DDeviceKeyboardLink::parseDeadZones(const unsigned char *report)
{
    const int packet = report[p::kPacketByte];
    if (!m_deadZoneAnswer.addPacket(packet, report + PayloadStart)) {
        qWarning() << "Dead-zone answer with unknown packet" << packet << "ignored";
        return;
    }
    // Works as the switch types do, with two bytes for a key.
    if (m_deadZoneAnswer.isComplete()) {
        const QByteArray bytes = m_deadZoneAnswer.bytes();
        m_deadZones.clear();
        // Takes the bytes two by two, top then bottom, so 264 bytes give 132 pairs. Testing i + 1
        // keeps the second read within the data.
        for (int i = 0; i + 1 < bytes.size(); i += 2)
            m_deadZones << qMakePair<int, int>(static_cast<unsigned char>(bytes[i]),
                                               static_cast<unsigned char>(bytes[i + 1]));
        m_deadZonesComplete = true;
    } else if (m_deadZoneAnswer.isLastPacket(packet)) {
        qWarning() << "Dead-zone answer incomplete; missing packets" << m_deadZoneAnswer.missingPackets();
    }
}

void DDeviceKeyboardLink::forwardToHostKeyActions(const unsigned char *report)
{
    switch (report[p::kCommandByte]) {
    case p::in::HostKey:
        m_hostKeyActions->runHostKeyAction(report);
        break;
    case p::in::KeyReport:
        m_hostKeyActions->handleKeyRelayReport(report);
        break;
    case p::in::FullKeyReport:
        m_hostKeyActions->handleFullKeyRelayReport(report);
        break;
    default:
        break;
    }
}

int DDeviceKeyboardLink::writeHostKeyReport(const unsigned char *report, int length)
{
    // Returns -1, the same value a failed send gives, so the key actions have one failure to
    // handle.
    if (!m_cmdSend || length != hidInputDecoder::ReportSize)
        return -1;
    // The report is already complete and goes out unchanged, past the sender. The I/O object needs
    // no test of its own, because a sender exists only when openDevice has made both.
    return m_hidInterface->hidApi_Write(report);
}

// ---- slots without work ----------------------------------------------------------------------------

void DDeviceKeyboardLink::onOpenHidSuccessful() {}

void DDeviceKeyboardLink::onHidWriteErrorInfo(QString errorInfo)
{
    Q_UNUSED(errorInfo)
}

void DDeviceKeyboardLink::onUpdateAllKeysRgbTimeout()
{
    if (m_closing)
        return;
    DDataManager::instance()->emitUpdateAllKeysRgbTimeout_NextSend();
}

// ---- forwarders ------------------------------------------------------------------------------------

void DDeviceKeyboardLink::requeryLightConfigAndLayout()
{
    if (!m_cmdSend)
        return;
    m_cmdSend->queryKeyboardLightConfig();
    m_cmdSend->querySideLightConfig();
    m_cmdSend->checkLayoutSupportCustom();
    // The light answers to these queries are then written to the profile and announced, not just
    // kept.
    m_saveLightConfigArmed = true;
}

void DDeviceKeyboardLink::resetKeyboard()
{
    // Behind a receiver that reported the keyboard gone the report would reach no keyboard.
    if (m_last24GValid == 1) {
        qWarning() << "---------- *** [Reset] refused: the keyboard is out of the receiver's reach *** ----------";
        return;
    }
    // The refusal above relies on the last noted reach, which is updated only while dongle
    // monitoring is on.
    if (m_cmdSend)
        m_cmdSend->resetKeyboard();
}

void DDeviceKeyboardLink::checkSleepTime()
{
    if (m_cmdSend)
        m_cmdSend->checkSleepTime();
}

int DDeviceKeyboardLink::setGamePadMode(int mode)
{
    return m_cmdSend ? m_cmdSend->setGamePadMode(mode) : -1;
}

void DDeviceKeyboardLink::setSleepTime(int lightSeconds, int keyboardSeconds, int prohibitSleep)
{
    if (m_cmdSend)
        m_cmdSend->setSleepTime(lightSeconds, keyboardSeconds, prohibitSleep);
}

int DDeviceKeyboardLink::setLockWin(int feature1, int feature2, int feature3, int feature4)
{
    return m_cmdSend ? m_cmdSend->setLockWin(feature1, feature2, feature3, feature4) : -1;
}

void DDeviceKeyboardLink::queryMixKeys(int part)
{
    if (!m_cmdSend)
        return;
    // A table asked again is complete only once this question's answer is.
    m_axialTypes.clear();
    m_axialTypesComplete = false;
    m_axialTypeAnswer.reset();
    // When the part asks for the list of types, parseSwitchTypes sends the query for the single
    // keys itself once the list arrives.
    m_cmdSend->queryMixKeys(part);
}

void DDeviceKeyboardLink::queryDeadZone(int part)
{
    if (!m_cmdSend)
        return;
    // The old table goes when the question is asked, not when the answer comes, so a complete
    // table belongs to the latest query. Without a sender the method returns earlier and the old
    // table stays.
    m_deadZones.clear();
    m_deadZonesComplete = false;
    m_deadZoneAnswer.reset();
    m_cmdSend->queryDeadZone(part);
}

// ---- setters and accessors -------------------------------------------------------------------------

void DDeviceKeyboardLink::setProfileIndex(int index)
{
    // Set the index before the path when both change: setProfileXmlPath stores waiting reports at
    // once, under the index valid at that moment. This method stores nothing.
    m_profileIndex = index;
    m_hostKeyActions->setProfileStore(QString::fromLocal8Bit(m_profileXmlPath), m_profileIndex);
}

void DDeviceKeyboardLink::setProfileXmlPath(const QString &path)
{
    const QByteArray local = path.toLocal8Bit();
    // A cut path would name another file: the store's writes would go astray silently.
    if (local.size() > ProfilePathLimit) {
        qDebug() << "Profile store path too long for the keyboard link, ignored:" << local.size() << "bytes";
        // Cleared instead of keeping the former path, so reports wait as they do for a keyboard
        // without a profile and do not land in the wrong one.
        m_profileXmlPath.clear();
    } else {
        m_profileXmlPath = local;
    }
    m_hostKeyActions->setProfileStore(QString::fromLocal8Bit(m_profileXmlPath), m_profileIndex);
    // Reports that came before the path was known are stored now; with a refused path they go on
    // waiting.
    storeHeldReports();
}

void DDeviceKeyboardLink::setDongleMonitoring(bool on)
{
    // Only the change from off to on looks at the last status; turning it on twice queues nothing
    // more.
    const bool starts = on && !m_dongleMonitoring;
    m_dongleMonitoring = on;
    // Told from the event loop, as a status report would be: the page starts watching in the middle of
    // its listing, which must not be re-entered.
    if (starts)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Tested again when the call runs, because monitoring may have been turned off or
                // the link may have begun to close since it was queued.
                if (m_dongleMonitoring && hasStatus() && !m_closing)
                    noteReceiverReach(m_lastStatus.data());
            },
            Qt::QueuedConnection);
}

MainHidInterFace *DDeviceKeyboardLink::getHidInterface() const
{
    // Null before openDevice. The link keeps ownership, so the pointer must not be used after the
    // link is gone.
    return m_hidInterface;
}

bool DDeviceKeyboardLink::isConnectionLost() const
{
    // A link that has not made its I/O object yet counts as not lost; use reachesKeyboard() to
    // learn whether there is a connection at all.
    return m_hidInterface && m_hidInterface->isDeviceGone();
}

bool DDeviceKeyboardLink::reachesKeyboard() const
{
    return m_hidInterface && m_hidInterface->isHidOpen() && !m_hidInterface->isDeviceGone();
}

bool DDeviceKeyboardLink::isBeingMade() const
{
    // True between the opening of the device and the settling of the serial; a device that failed
    // to open is not being made.
    return reachesKeyboard() && m_currentSN.isEmpty();
}

QString DDeviceKeyboardLink::getCurrentSN() const
{
    return m_currentSN;
}

bool DDeviceKeyboardLink::getOpenReplyFlag() const
{
    return m_openReplyReceived;
}

lightModeSupportInfo DDeviceKeyboardLink::getKeyboardLightSupport() const
{
    return m_keyboardLightSupport;
}

lightModeSupportInfo DDeviceKeyboardLink::getSideLightSupport() const
{
    return m_sideLightSupport;
}

QList<QPair<int, int>> DDeviceKeyboardLink::getCustomKeyPositions() const
{
    return m_customKeyPositions;
}

int DDeviceKeyboardLink::getReportedMaxTravel() const
{
    // 0 means that the keyboard has not told its limits; askTravelLimitsIfNotTold relies on that.
    return m_maxTravel;
}

bool DDeviceKeyboardLink::askTravelLimitsIfNotTold()
{
    // False means that no query was sent, because the limits are known, there is no sender, or the
    // model has no magnetic switches. After a true the limits are still missing: they come with
    // the answer, and sigTravelLimitsTold announces them.
    if (m_maxTravel != 0 || !m_cmdSend || !deviceModelTable::isMagnetic(m_hidName))
        return false;
    qDebug() << "Keyboard" << m_hidName << "has not told its travel limits; they are asked again";
    m_cmdSend->queryMagneticAxisTravel();
    return true;
}

int DDeviceKeyboardLink::getReportedTravelUnit() const
{
    return m_travelUnit;
}

int DDeviceKeyboardLink::getReportedThirdTravelValue() const
{
    return m_thirdTravelValue;
}

int DDeviceKeyboardLink::getReportedMinTravel() const
{
    return m_minTravel;
}

int DDeviceKeyboardLink::getStatusByte15() const
{
    return m_statusByte15;
}

bool DDeviceKeyboardLink::isFeatureBitsReported() const
{
    return m_featureBitsReported;
}

QMap<int, int> DDeviceKeyboardLink::getCalibratedColumns() const
{
    return m_calibratedColumns;
}

bool DDeviceKeyboardLink::askOneKey(int keyCode, int row, int column)
{
    // The question carries the number of the current read, by which parseOneKeyTrigger later
    // recognises an answer to an older read and ignores it.
    return askKey({keyCode, row, column, false, m_oneKeyRead});
}

bool DDeviceKeyboardLink::askKeyForDisplay(int row, int column)
{
    // The key code is 0 because the answer for the display is told by row and column only. The
    // read number has no effect on such a question.
    return askKey({0, row, column, true, m_oneKeyRead});
}

bool DDeviceKeyboardLink::askKey(const OneKeyQuestions::Question &question)
{
    if (!KeyBitmap::isInMatrix(question.row, question.column)) {
        qWarning() << "Trigger: no key query for the position" << question.row << question.column
                   << "outside the key matrix";
        return false;
    }
    // A keyboard without magnetic switches has no key to ask: a question would only go unanswered.
    if (!deviceModelTable::isMagnetic(m_hidName)) {
        qWarning() << "Trigger: no key query for the" << m_hidName << ", which has no magnetic switches";
        return false;
    }
    // Without a keyboard the question still opens (an answer fed to the link takes it); the caller is told.
    m_oneKeyQuestions->ask(question);
    // Unlike the two refusals above, false here comes with a question that was handed on: it tells
    // only that no open device stands behind it.
    return m_hidInterface && m_hidInterface->isHidOpen();
}

void DDeviceKeyboardLink::setOneKeyQueryArmed(bool armed)
{
    if (armed) {
        // A new read starts with an empty list and its own number, so answers to questions of
        // earlier reads no longer match. The number must be raised before the first askOneKey of
        // the read.
        m_oneKeyResults.clear();
        ++m_oneKeyRead;
    } else {
        // Ends the questions still waiting for this read. The results stay, so they can be fetched
        // after the read is disarmed.
        m_oneKeyQuestions->dropWaitingReads();
    }
    m_oneKeyQueryArmed = armed;
}

QList<oneKeyTriggerRecord> DDeviceKeyboardLink::getOneKeyQueryResults() const
{
    return m_oneKeyResults;
}

QList<int> DDeviceKeyboardLink::getSwitchTypeIds() const
{
    return m_switchTypeIds;
}

int DDeviceKeyboardLink::getKeyboardMode() const
{
    return m_lastKeyboardMode;
}

QList<int> DDeviceKeyboardLink::getAxialTypeList() const
{
    // Empty from the moment a query is sent until the last missing packet has arrived, so test
    // isAxialTypeListComplete before using it.
    return m_axialTypes;
}

bool DDeviceKeyboardLink::isAxialTypeListComplete() const
{
    return m_axialTypesComplete;
}

QList<QPair<int, int>> DDeviceKeyboardLink::getDeadZoneList() const
{
    return m_deadZones;
}

bool DDeviceKeyboardLink::isDeadZoneListComplete() const
{
    return m_deadZonesComplete;
}

bool DDeviceKeyboardLink::isLightConfigSavedOnce() const
{
    // Kept for callers alone: no method of the link sets it by itself or decides anything by it.
    return m_lightConfigSavedOnce;
}

void DDeviceKeyboardLink::setLightConfigSavedOnce(bool saved)
{
    m_lightConfigSavedOnce = saved;
}
