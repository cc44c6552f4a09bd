// Recording from the real keyboard and mouse, and key capture for the two key fields.
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "app/windowshookinterface.h"
#include "dcatchkeyandmouseitem.h"
#include "dmacropage.h"
#include "dmacropageform.h"
#include "ui/widgets/dcaptureidlenote.h"
#include "ui/widgets/descapecloses.h"
#include "ui/widgets/dthemedicon.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Compared with the delivered code before hostCode translates it.
constexpr int kVirtualKeyEscape = 27;
// The two bounds enclose the left, right and middle button messages. The double-click messages 515
// and 518 lie between them too and are dropped by their empty name.
constexpr int kMouseLeftDown = 513;
constexpr int kMouseMiddleUp = 520;

// The keypad's keys with Num Lock off arrive as navigation keys without the extended flag.
int keypadCode(int keyCode)
{
    // Insert (45) becomes keypad 0 (96) and End (35) becomes keypad 1 (97), so a keypad key is
    // recorded as the same key whatever the state of Num Lock.
    static const QMap<int, int> keypad = {{45, 96}, {35, 97}, {40, 98}, {34, 99},  {37, 100}, {12, 101},
                                          {39, 102}, {36, 103}, {38, 104}, {33, 105}, {46, 110}};
    // A code that is not in the table comes back unchanged, so 65 stays 65.
    return keypad.value(keyCode, keyCode);
}

// The host code of the key tables for a delivered virtual-key code; the press flag may change with it.
int hostCode(int keyCode, int scCode, int hookFlag, int *flag)
{
    // In the hook flag, 1 marks an extended key, 32 a held Alt and 128 a release. The cases
    // compare whole values, so a combination they do not list falls through to the plain code.
    switch (keyCode) {
    case 13:
        // Both Enter keys arrive as 13 and only the extended bit tells them apart. A flag of 129
        // is the keypad's Enter going up: the press flag becomes 0 and the result is 998. A flag
        // of 0 is the main Enter going down: 1 and 999.
        if (hookFlag == 0 || hookFlag == 128 || hookFlag == 1 || hookFlag == 129) {
            *flag = (hookFlag & 128) ? 0 : 1;
            return (hookFlag & 1) ? 998 : 999;
        }
        return keyCode;
    case 255:
    case 193:
    case 235:
        if (hookFlag == 0 || hookFlag == 128)
            *flag = hookFlag == 0 ? 1 : 0;
        if (keyCode == 193)
            return 984;
        if (keyCode == 235)
            return 986;
        // These keys share the virtual code 255, so the scan code has to separate them; an unknown
        // scan code keeps 255.
        return scCode == 0x7D ? 981 : scCode == 0x79 ? 987 : scCode == 0x70 ? 988 : 255;
    default:
        // These four values lack the extended bit. Insert with flag 0 therefore comes from the
        // keypad and turns into 96, while the separate Insert key, with flag 1, stays 45.
        if (hookFlag == 0 || hookFlag == 128 || hookFlag == 32 || hookFlag == 160)
            return keypadCode(keyCode);
        return keyCode;
    }
}

QString mouseName(int message)
{
    // A press and its release share one name, so both rows of a click read alike. The empty string
    // for other messages is what onMouseRecviveStream uses to reject them.
    switch (message) {
    case 513:
    case 514:
        return QStringLiteral("Left Click");
    case 516:
    case 517:
        return QStringLiteral("Right Click");
    case 519:
    case 520:
        return QStringLiteral("Center Click");
    default:
        return QString();
    }
}

} // namespace

// When the event being recorded happened: the display server's time of the key or click, so that a
// recording keeps the delays the user typed however late each event reaches this window's thread; the
// editor's own clock only for a source that does not know it.
quint32 DMacroPage::tickNow() const
{
    // A time of 0 counts as not known and falls through to the clock.
    if (const quint32 time = WindowsHookInterface::eventTime())
        return time;
    // Cut to 32 bits like the server's time, because recordPress and recordRelease subtract the
    // ticks as quint32.
    return quint32(m_clock->elapsed());
}

bool DMacroPage::eventFilter(QObject *watched, QEvent *event)
{
    // While the pointer is over the record frame the guard keeps clicks out of the macro, so the
    // click that stops a recording is not recorded. A press made while the capture was idle is
    // remembered, and its release is then swallowed once instead of toggling the recording.
    if (watched == ui->frame_Record) {
        if (event->type() == QEvent::Enter)
            m_mouseGuard = true;
        else if (event->type() == QEvent::Leave)
            m_mouseGuard = false;
        else if (event->type() == QEvent::MouseButtonPress)
            m_recordPressWhileIdle = m_captureIdle;
        else if (event->type() == QEvent::MouseButtonRelease && !std::exchange(m_recordPressWhileIdle, false))
            toggleRecording();
    } else if (watched == ui->lineEdit_EnterKey || watched == ui->lineEdit_PressKey) {
        if (event->type() == QEvent::FocusIn) {
            m_mouseGuard = true;
            DDataManager *hub = DDataManager::instance();
            // A running recording already has the hook, so a key field starts it only outside a
            // recording.
            if (!m_isRecording && hub->startOrStopMacroRecordHook(true, this) && hub->isMacroRecordKeyboardWaiting())
                tellKeyboardWaiting(true);
        } else if (event->type() == QEvent::FocusOut) {
            // Losing the focus must not stop the hook under a running recording.
            if (!m_isRecording)
                DDataManager::instance()->startOrStopMacroRecordHook(false);
        }
    }
    // The filter only observes: the events still go on to the base class.
    return QDialog::eventFilter(watched, event);
}

void DMacroPage::setRecordLook(bool recording)
{
    // Waiting for the keyboard or not listening, the button says so and does not look as if it recorded.
    const bool idle = recording && m_captureIdle;
    // Idle wins over waiting, and waiting over recording. With both flags set during a recording,
    // the label reads "Go on recording" and the colours are those of a stopped one.
    const bool waiting = recording && m_waitingForKeyboard && !idle;
    // From here on the parameter means that events are really being taken, which is what the
    // colours and the icon below depend on.
    recording = recording && !waiting && !idle;
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    m_recordFont = DDataManager::instance()->getThemeFont(0);
    m_recordFont.setPointSize(13);
    ui->label->setFont(m_recordFont);
    ui->label->setStyleSheet(QStringLiteral("QLabel#label{color: rgb(%1);}")
                                 .arg(recording ? theme.TextCheckedColor : theme.TextDefaultColor));
    ui->frame_Record->setStyleSheet(
        QStringLiteral("QFrame#frame_Record{ border-radius: 8px; border: 2px solid rgb(%1);\t}\t\t\t\t\t"
                       "QFrame#frame_Record:hover{ border: 2px solid rgb(%2); }\t\t\t\t")
            .arg(recording ? theme.TextCheckedColor : theme.MacroBorderColor, theme.TextCheckedColor));
    DThemedIcon::showOnFrame(ui->frame_RecordIco,
                             recording ? QStringLiteral(":/images/macro/recordSel.png")
                                       : QStringLiteral(":/images/macro/recordDef.png"),
                             DThemeColor::color(theme.MacroLeftBgColor),
                             DThemeColor::color(recording ? theme.TextCheckedColor : theme.TextDefaultColor));
    ui->label->setText(idle        ? QObject::tr("Go on recording")
                       : waiting   ? QObject::tr("Waiting for the keyboard")
                       : recording ? QObject::tr("Stop record")
                                   : QObject::tr("Start record"));
}

void DMacroPage::toggleRecording()
{
    DDataManager *hub = DDataManager::instance();
    // frame_Record is not in this list, because it has to take the click that ends the recording.
    QFrame *areas[] = {ui->frame_Right, ui->frame_Center, ui->frame_29, ui->frame_34};
    if (!m_isRecording) {
        // Without a selected macro the hook is not even asked for, and if it fails to start,
        // nothing of the editor's state has changed yet.
        if (!m_currentMacroItem || !hub->startOrStopMacroRecordHook(true, this))
            return;
        showEventsPage(ui->page_catchList);
        // Set before the frames are disabled below: if that takes the focus from a key field,
        // eventFilter sees a recording under way and leaves the hook running.
        m_isRecording = true;
        m_waitingForKeyboard = hub->isMacroRecordKeyboardWaiting();
        m_eventList.clear();
        // A release whose press an earlier recording saw must not pair with this one's events.
        m_pendingPressMarks.clear();
        // Continues after the marks already stored for this macro. With a largest stored mark of 4
        // the counter becomes 5, and since recordPress counts up first, the first press gets 6.
        m_markCounter = nextEventMark();
        setRecordLook(true);
        if (m_waitingForKeyboard)
            tellKeyboardWaiting(true);
        else
            notice(QT_TR_NOOP("Start record macro"));
        // The first event has no predecessor to measure from, so its measured delay is 0.
        m_hasLastEvent = false;
        m_lastEventTick = 0;
        m_lastDelay = 0;
        updateTotalTime();
        for (QFrame *area : areas)
            area->setEnabled(false);
        return;
    }
    // If the hook does not stop, the recording goes on with its state untouched.
    if (!hub->startOrStopMacroRecordHook(false))
        return;
    m_isRecording = false;
    m_waitingForKeyboard = false;
    setRecordLook(false);
    notice(QT_TR_NOOP("Stop record macro"));
    // Has to come before the list is cleared, since it stores m_eventList.
    saveRecordedEvents();
    m_eventList.clear();
    for (QFrame *area : areas)
        area->setEnabled(true);
    emitMacroListChanged();
}

void DMacroPage::stopRecordingUnsaved()
{
    // Drops the events and the open presses without storing them. The hook, the look of the button
    // and the disabled frames are not touched here, so a caller that keeps the dialog open has to
    // see to them.
    if (!m_isRecording)
        return;
    m_isRecording = false;
    m_waitingForKeyboard = false;
    m_eventList.clear();
    m_pendingPressMarks.clear();
}

void DMacroPage::saveRecordedEvents()
{
    if (!storeEvents(m_currentMacroIndex, m_eventList)) {
        reportStoreFailure(QStringLiteral("Macro editor: the recorded events of macro %1").arg(m_currentMacroIndex));
        return;
    }
    // Selects the macro again as a click on it would, now with the new events stored. After a
    // failed store this is skipped.
    onMacroItemMouseClicked(m_currentMacroIndex, m_currentMacroName);
}

int DMacroPage::nextEventMark() const
{
    // Starting at -1 makes a macro without events return 0. Marks 1, 1 and 2 return 3, as a press
    // and its release carry the same mark.
    int largest = -1;
    for (const DMacroEvent &event : storedEvents(m_currentMacroIndex))
        largest = qMax(largest, event.mark.toInt());
    return largest + 1;
}

// Another program took the keyboard from the recording or a key field, or let it go and the hook took it.
void DMacroPage::onMacroRecordKeyboardWaiting(bool waiting)
{
    // The hook also serves the key fields, so its state matters in either case and is ignored in
    // any other.
    const bool keyField = ui->lineEdit_EnterKey->hasFocus() || ui->lineEdit_PressKey->hasFocus();
    if (!m_isRecording && !keyField)
        return;
    if (m_isRecording) {
        m_waitingForKeyboard = waiting;
        // Passing true is right even while waiting: setRecordLook works out the look from
        // m_waitingForKeyboard, which must be updated first.
        setRecordLook(true);
    }
    tellKeyboardWaiting(waiting);
}

void DMacroPage::onMacroRecordCaptureIdle(bool idle)
{
    // Stored first, because both calls below read it.
    m_captureIdle = idle;
    if (m_isRecording)
        setRecordLook(true);
    showCaptureIdle();
}

void DMacroPage::showCaptureIdle()
{
    // This note belongs to a recording and the two field notes to key capture outside one. As only
    // one field can have the focus, at most one of the three is visible.
    ui->label_RecordIdleNote->setVisible(m_captureIdle && m_isRecording);
    const std::pair<QLineEdit *, DCaptureIdleNote *> fields[] = {
        {ui->lineEdit_EnterKey, ui->label_EnterKeyIdleNote},
        {ui->lineEdit_PressKey, ui->label_PressKeyIdleNote}};
    for (const auto &[field, note] : fields) {
        const bool idle = m_captureIdle && !m_isRecording && field->hasFocus();
        if (idle)
            note->showBelow(field);
        else
            note->hide();
        // The keys typed meanwhile reach the field as Qt's own: they would edit the key's name shown.
        field->setReadOnly(idle);
    }
}

void DMacroPage::tellKeyboardWaiting(bool waiting)
{
    // QT_TR_NOOP only marks the texts for translation, so notice receives the untranslated source
    // text.
    if (m_isRecording)
        notice(waiting ? QT_TR_NOOP("Another program holds the keyboard: the recording starts once it lets go")
                       : QT_TR_NOOP("The keyboard is free: recording"));
    else
        notice(waiting ? QT_TR_NOOP("Another program holds the keyboard: keys are taken once it lets go")
                       : QT_TR_NOOP("The keyboard is free: press a key"));
}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    // The hook withholds every key from this dialog too: a recording's Escape is no event of the macro but
    // the dialog's, which it closes, the recording unsaved. A key field takes Escape as any other key.
    if (m_isRecording && keyCode == kVirtualKeyEscape) {
        // Only the press closes the dialog. The release is dropped, so that one stroke does not
        // deliver Escape twice.
        if (flag == 1)
            DEscapeCloses::deliver(this);
        return;
    }
    // Has to precede the tests of flag below, as it may correct the flag for Enter and the special
    // keys.
    const int code = hostCode(keyCode, scCode, hookFlag, &flag);
    // Only presses count against the limit: a release still passes, so a key held when it is
    // reached gets its closing event.
    if (m_keyDownCount >= DMacroEvent::maxPresses && flag == 1) {
        notice(QT_TR_NOOP("The record of events has reached the limit"));
        return;
    }
    // Two lookups: the host code gives the table code, and that gives the name. A host code
    // missing from the map becomes -1.
    const int tableCode = m_hostKeyMap.value(code, -1);
    const QString name = m_keyNameMap.value(tableCode);
    if (!m_isRecording) {
        m_captureKeyName = name;
        m_captureKeyCode = tableCode;
        // With the focus in neither field, the key goes to lineEdit_PressKey.
        QLineEdit *field = ui->lineEdit_EnterKey->hasFocus() ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
        // QLineEdit cuts its text to the maximum length, so the limit must fit the name before the
        // text is set.
        field->setMaxLength(qMax(1, name.length()));
        field->setText(name);
        return;
    }
    if (flag == 1) {
        ++m_keyDownCount;
        recordKeyDown(name, tableCode);
        return;
    }
    // A key already held when the recording began has no press here, so its release is left out.
    if (!m_pendingPressMarks.contains(tableCode))
        return;
    recordRelease(QStringLiteral("key"), name, tableCode, m_pendingPressMarks.take(tableCode));
}

void DMacroPage::onMouseRecviveStream(int, quintptr wParam, qintptr)
{
    // The hook reports clicks from anywhere, so those on the record frame have to be filtered out
    // by the guard.
    if (!m_isRecording || m_mouseGuard)
        return;
    const int message = int(wParam);
    const QString name = mouseName(message);
    if (name.isEmpty() || message < kMouseLeftDown || message > kMouseMiddleUp)
        return;
    const bool press = message == 513 || message == 516 || message == 519;
    if (press)
        recordMouseDown(name, message);
    else
        recordMouseUp(name, message);
}

void DMacroPage::recordKeyDown(const QString &name, int code)
{
    recordPress(QStringLiteral("key"), name, code);
}

void DMacroPage::recordMouseDown(const QString &name, int message)
{
    recordPress(QStringLiteral("mouse"), name, message);
}

void DMacroPage::recordMouseUp(const QString &name, int message)
{
    // A button's release message is its press message plus one: 514 looks up 513, and 520 looks up
    // 519. A release without a recorded press is ignored.
    if (!m_pendingPressMarks.contains(message - 1))
        return;
    recordRelease(QStringLiteral("mouse"), name, message, m_pendingPressMarks.take(message - 1));
}

void DMacroPage::recordPress(const QString &type, const QString &name, int code)
{
    // A press gets a new mark and leaves it under its code, where the matching release picks it
    // up. If a key repeats while held, the newer mark replaces the older, and the release pairs
    // with the last press.
    ++m_markCounter;
    m_pendingPressMarks[code] = m_markCounter;
    const quint32 now = tickNow();
    // The unsigned subtraction survives a wrap of the 32-bit tick: from 4294967290 to 10 it gives
    // 16.
    if (m_hasLastEvent)
        m_lastDelay = DMacroEvent::clampDelay(qint64(quint32(now - m_lastEventTick)));
    m_hasLastEvent = true;
    m_lastEventTick = now;
    appendEventRow(QString::number(m_markCounter), m_lastDelay, type, code, name, QStringLiteral("down"));
}

void DMacroPage::recordRelease(const QString &type, const QString &name, int code, int mark)
{
    const quint32 now = tickNow();
    // A delay is the time since the event before, of whatever key or button, so for a simple key
    // stroke it is how long the key was held.
    m_lastDelay = m_hasLastEvent ? DMacroEvent::clampDelay(qint64(quint32(now - m_lastEventTick))) : 0;
    m_hasLastEvent = true;
    m_lastEventTick = now;
    appendEventRow(QString::number(mark), m_lastDelay, type, code, name, QStringLiteral("up"));
}

void DMacroPage::appendEventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                const QString &codeName, const QString &operateExplain)
{
    // New rows go in before the layout's last item, which is not an event. A count of maxEvents +
    // 1 therefore already means maxEvents rows.
    if (m_eventLayout->count() > DMacroEvent::maxEvents) {
        notice(QT_TR_NOOP("The record of events has reached the limit"));
        return;
    }
    if (ui->radioButton_NoDelay->isChecked())
        delay = 0;
    else if (ui->radioButton_DefaultDelay->isChecked())
        delay = ui->lineEdit_DefaultDelayNum->text().toInt();
    // Clamped again because the default delay is typed by the user; text that is no number has
    // become 0 by now.
    delay = DMacroEvent::clampDelay(delay);
    const DMacroEvent event{mark, QString::number(delay), type, QString::number(keyCode), codeName, operateExplain};
    // The list is what saveRecordedEvents stores, and the row inserted below is only its display,
    // so both have to receive the event.
    m_eventList.push_back(event);
    m_totalTime += delay;
    updateTotalTime();
    insertEventRow(event, m_eventLayout->count() - 1);
    QScrollBar *bar = ui->scrollArea_3->verticalScrollBar();
    bar->setValue(bar->maximum() + 40);
}
