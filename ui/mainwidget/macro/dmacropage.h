#pragma once

#include "dmacroevent.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"

#include <QDialog>
#include <QFont>
#include <QList>
#include <QMap>
#include <QString>

#include <list>
#include <functional>
#include <memory>

class CbNotice;
struct themeColorInfo;
class DCatchKeyAndMouseItem;
class DMacroListItem;
class DMacroPageForm;
class QElapsedTimer;
class QVBoxLayout;

// The macro editor: lists the macros of the macro store, shows and edits the events of one, records
// events from the real keyboard and mouse through the hub's hook relay, and exports and imports single
// macros. Every change of a macro's events is reported with sigMacroListHaveChanged.
class DMacroPage : public QDialog
{
    Q_OBJECT

public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    Q_INVOKABLE void setXmlPath(const char *path);

    DMacroPageForm *form() const { return ui.get(); }
    bool isRecording() const { return m_isRecording; }
    QString currentMacroIndex() const { return m_currentMacroIndex; }
    QString currentMacroName() const { return m_currentMacroName; }
    int totalTime() const { return m_totalTime; }
    QList<DCatchKeyAndMouseItem *> eventRowsInOrder() const;
    QList<DMacroListItem *> macroRows() const { return m_macroItems; }
    QString lastNotice() const;

    // The file dialogs' answers; tests and callers without a desktop replace them.
    void setFileChoosers(std::function<QString()> exportFolder, std::function<QString()> importFile,
                         std::function<bool(const QString &)> confirmReplace);

signals:
    void sigMacroPageClose();
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);

public slots:
    void onLoadMacroList();
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, quintptr wParam, qintptr lParam);
    void onMacroRecordKeyboardWaiting(bool waiting);
    void onMacroRecordCaptureIdle(bool idle);
    void toggleRecording();
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                QString operateExplain);
    void onDeleteKeyAndMouseEvent();

private slots:
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onModifyMacroItemNameFailed();
    void onScrollAreaValueChanged(int);
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void onScrollSheetSet();
    void on_pushButton_Close_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void translateTexts();
    void applyTheme();
    // The header's picture buttons, drawn in the theme's text colour where their grey does not read.
    void styleHeaderIcons(const themeColorInfo &t);
    void initButtonGroups();
    void loadMacroList();
    // Selects the row (when given) and shows that macro's stored events.
    void showMacro(DMacroListItem *row, const QString &strMacroIndex, const QString &strMacroName);
    // Right after a store change of `act` that failed: tells why and shows the macros as the store holds them.
    void reportStoreFailure(const QString &what,
                            DStoreSaveFailure::Act act = DStoreSaveFailure::Act::Setting);
    // The list and the shown macro's events as stored; the shown macro stays shown while it exists.
    void showStoredMacros();
    // Lists the macros; false, with the notice, when the store already holds the most it may.
    bool listMacrosBelowLimit(std::vector<macroNodeInfo> *macros);
    // The export and import once their file is chosen (and a file in the way may be replaced).
    void exportMacroTo(const QString &folder, const QString &macroIndex, const QString &macroName);
    void writeMacroFile(const QString &path, const QString &macroIndex, const QString &macroName);
    void importMacroFrom(const QString &file);
    void clearMacroListRows();
    void clearEventListRows();
    void showEmptyEvents();
    // Shows the events list or "Record is empty"; the focus never stays on a page that cannot show it.
    void showEventsPage(QWidget *page);
    DCatchKeyAndMouseItem *insertEventRow(const DMacroEvent &event, int position);
    void removeEventRow(DCatchKeyAndMouseItem *row);
    void emitMacroListChanged();
    void notice(const char *text);
    void noticeText(const QString &text);
    void updateTotalTime();
    std::list<DMacroEvent> storedEvents(const QString &index) const;
    bool storeEvents(const QString &index, const std::list<DMacroEvent> &events);
    bool rewriteShownMacro();

    // recording
    void setRecordLook(bool recording);
    void tellKeyboardWaiting(bool waiting);
    // The notes of a capture that let the keyboard go, on the recording or the key field in focus.
    void showCaptureIdle();
    void stopRecordingUnsaved();
    int nextEventMark() const;
    void recordKeyDown(const QString &name, int code);
    void recordMouseDown(const QString &name, int message);
    void recordMouseUp(const QString &name, int message);
    void recordPress(const QString &type, const QString &name, int code);
    void recordRelease(const QString &type, const QString &name, int code, int mark);
    void appendEventRow(const QString &mark, int delay, const QString &type, int keyCode, const QString &codeName,
                        const QString &operateExplain);
    void saveRecordedEvents();
    quint32 tickNow() const;

    // editing
    int rowPosition(DCatchKeyAndMouseItem *row) const;
    DCatchKeyAndMouseItem *rowAt(int position) const;
    int eventRowCount() const;
    void moveSelected(bool up);

    std::unique_ptr<DMacroPageForm> ui;
    QString m_fileDialogDir;
    char m_xmlPath[256] = {};
    QVBoxLayout *m_macroListLayout = nullptr;
    QVBoxLayout *m_eventLayout = nullptr;
    CbNotice *m_notice = nullptr;
    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_hostKeyMap;
    QFont m_recordFont;
    DMacroListItem *m_currentMacroItem = nullptr;
    QList<DMacroListItem *> m_macroItems;
    QList<DCatchKeyAndMouseItem *> m_eventItems;
    int m_keyDownCount = 0;
    int m_totalTime = 0;
    std::list<DMacroEvent> m_eventList;
    QString m_currentMacroIndex;
    QString m_currentMacroName;
    bool m_selectFirstOnLoad = false;
    bool m_isEventSelected = false;
    QString m_scrollStyleSheet;

    bool m_isRecording = false;
    // Recording was asked for, but another program holds the keyboard: nothing is recorded yet.
    bool m_waitingForKeyboard = false;
    // The recording or key field let the keyboard go at its bound: nothing is taken until a click.
    bool m_captureIdle = false;
    // The press on the record button came while the recording did not listen: it takes the keyboard
    // again, and its release does not stop the recording.
    bool m_recordPressWhileIdle = false;
    bool m_closing = false;
    int m_markCounter = 0;
    QMap<int, int> m_pendingPressMarks;
    bool m_hasLastEvent = false;
    quint32 m_lastEventTick = 0;
    int m_lastDelay = 0;
    bool m_mouseGuard = false;
    QString m_captureKeyName;
    int m_captureKeyCode = -1;
    std::unique_ptr<QElapsedTimer> m_clock;

    DCatchKeyAndMouseItem *m_selectedItem = nullptr;
    QString m_selectedMark;
    QString m_selectedOperateExplain;
    int m_selectedWhich = -1;
    int m_selectedIndex = 0;

    std::function<QString()> m_chooseExportFolder;
    std::function<QString()> m_chooseImportFile;
    std::function<bool(const QString &)> m_confirmReplace;
};
