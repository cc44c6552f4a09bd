// The lighting engine's reports to the keyboard: the light-synchronous switch, wired colour frames,
// the receiver's light state and live custom table.

#include "app/ddatamanager.h"
#include "device/mainhidinterface.h"
#include "tovrelprotocol.h"
#include "tovrelsdk.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/mainwidget/devicePage/lightDeal/lightdealmain.h"
#include "ui/mainwidget/devicePage/lightDeal/lightframebuilder.h"
#include "ui/mainwidget/devicePage/lightDeal/lightrhythmfeed.h"
#include "ui/mainwidget/devicePage/lightDeal/updatelightmainthread.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>
#include <QVarLengthArray>

namespace p = tovrel::protocol;

namespace {
// The 6 by 22 grid of m_keyWidgets flattened row by row. Preview colours 0 to 131 belong to the
// keys and the side segments start at 132, so this number, the grid and SidePreviewStart have to
// change together.
constexpr int kKeyCells = 132;
constexpr int kColumns = 22;

void appendRgb(QList<int> &values, const QColor &c)
{
    values << c.red() << c.green() << c.blue();
}

QByteArray rgbBytes(const QColor &c)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(c.red()));
    bytes.append(static_cast<char>(c.green()));
    bytes.append(static_cast<char>(c.blue()));
    return bytes;
}
} // namespace

int lightDealMain::sideLedCount() const
{
    // The keyboard streamed to, not the hub's flag: with several keyboards attached that flag belongs to
    // whichever answered last. Kept from the model table when the model or its side lights change.
    return m_sideLeds;
}

// The frame timer's active state decides whether a call changes anything, so asking twice for the
// same mode sends no second report.
void lightDealMain::setLightSynchronousMode(bool on)
{
    if (on) {
        if (m_frameTimer->isActive())
            return;
        if (!m_hidInterface) {
            qWarning() << "[lightDealMain] no keyboard to stream colours to";
            return;
        }
        m_hidInterface->setLightOutputEnabled(true);
        // Set before the report goes out, because onSendLightSynchronize0x17Cmd reads the flag to
        // tell the keyboard on or off; queueColourPacket also drops packets while it is false.
        m_streaming = true;
        updateFrameClock();
        onSendLightSynchronize0x17Cmd();
        m_keepAliveTimer->start();
        m_frameTimer->start();
        return;
    }
    if (!m_frameTimer->isActive())
        return;
    // Without an interface the timers still stop and the flag is still cleared; only the calls to
    // the keyboard are left out.
    if (m_hidInterface)
        m_hidInterface->setLightOutputEnabled(false);
    m_frameTimer->stop();
    if (m_keepAliveTimer->isActive())
        m_keepAliveTimer->stop();
    m_streaming = false;
    updateFrameClock();
    onSendLightSynchronize0x17Cmd();
}

void lightDealMain::onSendLightSynchronize0x17Cmd()
{
    if (!m_hidInterface)
        return;
    const lightFrameBuilder::Report report = lightFrameBuilder::lightSyncReport(m_streaming);
    if (m_hidInterface->hidApi_Write(report.data()) < 0)
        qDebug() << "USB serial port [ Into Light Synchronous ] Failed ...";
}

void lightDealMain::onDviceUpdateAllKeyColorSendKeyboardHid()
{
    // The effects step before the send, so the frame carries the colours of this tick and not
    // those of the one before.
    if (m_streaming)
        stepForFrame();
    if (m_deviceRecord.is24G == 0)
        sendKeyboardColorFrame();
    else if (m_deviceRecord.is24G == 1)
        sendKeyboardLightState();
}

void lightDealMain::sendKeyboardColorFrame()
{
    // Drops a call that arrives while a frame is still being sent, so the packets of two frames
    // cannot interleave.
    if (m_frameBusy)
        return;
    m_frameBusy = true;
    // A packet the queue refuses ends the frame: should the queue empty meanwhile, the rest of the frame
    // would otherwise start a frame of its own in the middle and shift every later frame.
    if (sendColourLeds(p::kColourKeys, m_lightPreviewColors.data(), kKeyCells)) {
        const int leds = sideLedCount();
        // Room for 60 colours without a heap allocation; a model with more side LEDs still works,
        // the array then moves to the heap.
        QVarLengthArray<QColor, PreviewCount - SidePreviewStart> side(leds);
        for (int d = 0; d < leds; ++d) {
            // With 45 side LEDs the indexes run from 132 to 176. LED 60 would give 192, one past
            // the preview colours, which is why the bound is tested.
            const int index = SidePreviewStart + d;
            // A frame longer than the picture's 60 segments sends the missing LEDs dark.
            side[d] = index < PreviewCount ? m_lightPreviewColors[static_cast<std::size_t>(index)] : QColor(0, 0, 0);
        }
        sendColourLeds(p::kColourSide, side.constData(), leds);
    }
    m_frameBusy = false;
}

bool lightDealMain::sendColourLeds(uint8_t part, const QColor *leds, int count)
{
    constexpr int perPacket = lightFrameBuilder::LedsPerPacket;
    // The 132 key LEDs make packets 0 to 7, the last starting at LED 126 with 6 LEDs. A count of 0
    // sends nothing and succeeds.
    for (int packet = 0; packet * perPacket < count; ++packet) {
        const int first = packet * perPacket;
        if (!queueColourPacket(lightFrameBuilder::colourPacket(p::out::ColourPacket, part, static_cast<uint8_t>(packet),
                                                               leds + first, qMin(perPacket, count - first))))
            return false;
    }
    return true;
}

bool lightDealMain::sendKeyboardColorPacket(uint8_t part, uint8_t packet, const QList<int> &colours)
{
    return queueColourPacket(lightFrameBuilder::colourPacket(p::out::ColourPacket, part, packet, colours));
}

bool lightDealMain::queueColourPacket(const lightFrameBuilder::Report &report)
{
    // A packet dropped here is reported as taken, since false is kept for a refusal by the queue
    // and would end the frame.
    if (m_packetBusy || !m_streaming)
        return true;
    m_packetBusy = true;
    const int result = m_hidInterface ? m_hidInterface->hidApi_WriteLight(report.data()) : 0;
    if (result < 0)
        qDebug() << "USB serial port [Write keyboard Color] Failed ... USB";
    m_packetBusy = false;
    // Only the result 1 counts as a refusal. A negative result is logged, yet the frame goes on
    // with its next packet.
    return result != 1;
}

// Picks the extra bytes of the light-state report by key effect. An empty result leaves that part
// of the report zero. Not const, because reading a ripple point also uses it up.
QByteArray lightDealMain::keyStateBytes()
{
    switch (m_keyConfig.ledType) {
    case 100:
        return m_rhythmFeed ? m_rhythmFeed->rhythmStateBytes() : QByteArray();
    case 0:
    case 1:
    case 3:
        // The first key's preview colour stands for the whole keyboard in these effects.
        return rgbBytes(m_lightPreviewColors[0]);
    case 6:
    case 7:
    case 8:
    case 11:
    case 16: {
        // A negative coordinate means no key point is waiting since the last report.
        if (m_rippleX < 0 || m_rippleY < 0)
            return {};
        QByteArray bytes;
        bytes.append(static_cast<char>(m_rippleX));
        bytes.append(static_cast<char>(m_rippleY));
        bytes.append(rgbBytes(QColor(m_rippleRed, m_rippleGreen, m_rippleBlue)));
        m_rippleX = m_rippleY = -1; // sent once
        return bytes;
    }
    case 12: {
        if (m_speedRespondMap.isEmpty())
            return {};
        QByteArray bytes;
        // QMap keeps its keys sorted, so this is the entry with the highest key, not the one
        // inserted last.
        bytes.append(static_cast<char>(m_speedRespondMap.lastKey()));
        bytes.append(static_cast<char>(m_speedRespondMap.last()));
        return bytes;
    }
    case 14: {
        // The first cell's state flag gates the ripple data; at any value but 1 the report carries
        // only the effect number.
        if (m_keyCells[0].values[lightCellStateFlag] != 1)
            return {};
        const autoRippleLightConfigStu ripple = CTovrelHid_GetCurrentAutoRippleLightConfig();
        QByteArray bytes;
        for (int32_t v : ripple.values)
            bytes.append(static_cast<char>(v & 0xFF));
        return bytes;
    }
    default:
        return {};
    }
}

QByteArray lightDealMain::sideStateBytes() const
{
    switch (m_sideConfig.ledType) {
    case 0:
    case 1:
    case 4:
    case 5:
        return rgbBytes(m_lightPreviewColors[SidePreviewStart]);
    case 3: {
        const sideCollisionLightConfigStu collision = CTovrelHid_GetSideCollisionLightRuningConfig();
        // Copies the raw memory of the values, so the bytes outlive the local struct.
        // lightStateReport takes at most the first five.
        return QByteArray(reinterpret_cast<const char *>(collision.values), sizeof collision.values);
    }
    default:
        return {};
    }
}

void lightDealMain::sendKeyboardLightState()
{
    // Tested before the state is gathered: keyStateBytes clears a waiting ripple point, which
    // would otherwise be lost without being sent.
    if (!m_hidInterface)
        return;
    lightFrameBuilder::LightState state;
    state.nowMs = QDateTime::currentMSecsSinceEpoch();
    state.keyEffect = m_keyConfig.ledType;
    state.keyBytes = keyStateBytes();
    state.hasSideLights = m_hasSideLights;
    if (m_hasSideLights) {
        state.sideEffect = m_sideConfig.ledType;
        state.sideBytes = sideStateBytes();
    }
    const lightFrameBuilder::Report report = lightFrameBuilder::lightStateReport(state);
    if (m_hidInterface->hidApi_Write(report.data()) < 0)
        qDebug() << "USB serial port [Write keyboard Color] Failed ... 2.4G";
}

// Copies the key widgets' custom colours into the engine's cells on each call, but sends the table
// to the keyboard only for a whole-table change over the receiver.
void lightDealMain::writeCustomLedTable(int changeKind, int flagIndex)
{
    QList<int> colours;
    for (int i = 0; i < kKeyCells; ++i) {
        // Cell 25 is row 1, column 3. A grid place without a widget still fills its cell, with
        // black, so the LED numbering keeps its positions.
        keyboardButCustom *key = m_keyWidgets[static_cast<std::size_t>(i / kColumns)][static_cast<std::size_t>(i % kColumns)];
        const QColor c = key ? key->getCustomLightColor() : QColor(0, 0, 0);
        lightCellInfo &cell = m_keyCells[static_cast<std::size_t>(i)];
        // Clears the other values too, including the state flag that keyStateBytes reads, so
        // nothing of an earlier effect stays in the cell.
        std::fill(std::begin(cell.values), std::end(cell.values), 0);
        cell.values[lightCellRed] = c.red();
        cell.values[lightCellGreen] = c.green();
        cell.values[lightCellBlue] = c.blue();
        cell.values[lightCellIntensity] = 255;
        appendRgb(colours, c);
    }
    m_keyThread->poke();
    // Kind 0 is a whole-table change whatever the index; kind 1 is one only with index -1.
    const bool wholeTable = changeKind == 0 || (changeKind == 1 && flagIndex == -1);
    if (m_deviceRecord.is24G != 1 || !wholeTable)
        return;
    const QList<QList<int>> packets = lightFrameBuilder::splitLeds(colours);
    // 132 LEDs give 396 values, thus seven packets of 54 values and a last one of 18. The packet
    // number tells the keyboard which part of the table it holds.
    for (int packet = 0; packet < packets.size(); ++packet)
        sendCustomLedPacket(p::kCustomLiveTable, static_cast<uint8_t>(packet), packets[packet]);
}

// Writes directly instead of through queueColourPacket, so the table goes out even when no colours
// are streamed.
void lightDealMain::sendCustomLedPacket(uint8_t part, uint8_t packet, const QList<int> &colours)
{
    if (!m_hidInterface)
        return;
    const lightFrameBuilder::Report report = lightFrameBuilder::colourPacket(p::out::CustomColours, part, packet, colours);
    if (m_hidInterface->hidApi_Write(report.data()) < 0)
        qDebug() << "USB serial port [Write custom-Led] Failed ...";
}

// Keeps one point for the next light-state report; a second point before that report replaces the
// first. The wired path sends finished colours and has no use for it.
void lightDealMain::setRipplePoint(int x, int y)
{
    if (m_deviceRecord.is24G != 1)
        return;
    m_rippleX = x;
    m_rippleY = y;
    // The colour is read together with the point, so the report sends the colour of this moment
    // even if the engine's current one changes before the next tick.
    const rgbColorStu colour = CTovrelHid_GetCurrentRippleLightColor();
    m_rippleRed = colour.red;
    m_rippleGreen = colour.green;
    m_rippleBlue = colour.blue;
}
