#pragma once

#include "tovrelstorelimits.h"
#include "tovrelxml.h"
#include "ui/mainwidget/snapTap/dsnaptappageform.h"
#include "ui/widgets/keptpopup.h"

#include <QDialog>
#include <QMap>

class CbNotice;
class DAllKeysShowPage;
class DSnapTapEventListItem;
class QLabel;
class QMovie;
class QTimer;
class QToolButton;
class QVBoxLayout;

// The SnapTap editor: lists the keyboard's key pairs from its SnapTap store, edits them in place (every
// change is stored at once), switches the keyboard's SnapTap function and asks the main window to save
// the pairs to the keyboard.
class DSnapTapPage : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxPairs = 20;
    static_assert(kMaxPairs <= tovrel::storelimits::snapTapPairs, "the store's read bound counts fewer pairs");
    // How long the keyboard has to confirm a switch before the dialog reports that it failed.
    static constexpr int kSwitchConfirmMs = 1500;

    explicit DSnapTapPage(QWidget *parent = nullptr);
    ~DSnapTapPage() override;

    Q_INVOKABLE void showSaveResult(int status);

    // Read by tests and screenshots.
    const Ui_DSnapTapPage &form() const { return ui; }
    QMap<int, DSnapTapEventListItem *> rows() const { return m_itemMap; }
    snapTapNodeInfo currentPair() const { return m_curNodeInfo; }
    bool isSnapTapOpen() const { return m_isSnapTapOpen; }
    bool isSaving() const { return m_isSaving; }
    DAllKeysShowPage *keyPicker() const { return m_allKeysPage; }
    QLabel *loadingLabel() const { return m_loadingLabel; }

signals:
    void sigSnapTapPageClose();
    void sigPrcsDataSaveToDevice();
    // A toast was shown with this text; tests and the log follow the dialog's messages through it.
    void sigNoticeShown(QString text);

public slots:
    void onScrollSheetSet();
    void onLoadDataPage();
    void onSelKeyChanged(int index);
    void onKeyListClicked(int keyDec, QString keyCharacter);
    void onDeleteSnapTapEventItem(int bindingIndex);
    void onSnapTapEventItemClick(int bindingIndex);
    void onSnapTapEventItemChangModle(int bindingIndex, int modeIndex);
    void onQuerySnaptapBindingKeyStatus_BackInfo(int statusNum, int bindingKeyCodeNum_01, int bindingKeyCodeNum_02);
    void on_pushButton_Close_clicked();
    void on_pushButton_NewCreate_clicked();
    void on_pushButton_SnapTapStatus_clicked();
    void on_pushButton_SaveToDevice_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum ReloadReason { FirstLoad = 0, Created = 1, SelectedDeleted = 2, OtherDeleted = 3 };

    void reloadSnapTapList(int reason);
    void clearAllRows();
    void showSnapTapPair(int id);
    void showModeExplainTip();
    void retranslatePage();
    void applyThemeStyle();

    void setupKeyChoice();
    void showStatusPicture(bool open);
    void showToggleKeys(int key1Code, int key2Code);
    void storeCurrentPair();
    // Right after a store change that failed: tells why and shows the pairs as stored.
    void reportStoreFailure(const QString &what);
    void onSwitchNotConfirmed();
    void showNotice(const QString &text);
    void announceClose();
    void flushPendingSave();

    Ui_DSnapTapPage ui;
    char m_xmlSnapTapPath[256] = {};
    QMap<int, snapTapNodeInfo> m_nodeMap;
    QMap<int, DSnapTapEventListItem *> m_itemMap;
    snapTapNodeInfo m_curNodeInfo{};
    DSnapTapEventListItem *m_curSelectedItem = nullptr;
    int m_selKeyIndex = 1;
    QToolButton *m_selKeyButton = nullptr;
    int m_hoverKeyIndex = -1;
    bool m_isSnapTapOpen = false;
    bool m_isSaving = false;
    bool m_closeAnnounced = false;
    // The state asked of the keyboard by the switch, -1 while no switch waits for the keyboard's answer.
    int m_pendingSwitch = -1;
    QTimer *m_switchTimer = nullptr;
    // Runs from Save until the save is asked of the main window; a close meanwhile asks at once.
    QTimer *m_saveTimer = nullptr;
    DAllKeysShowPage *m_allKeysPage = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    CbNotice *m_notice = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QMovie *m_loadingMovie = nullptr;
    // The explanation of the modes, kept for its button.
    KeptPopup m_explanation;
    QString m_scrollBarStyleSheet;
};
