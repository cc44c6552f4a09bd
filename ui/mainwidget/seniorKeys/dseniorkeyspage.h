#pragma once

#include "tovrelxml.h"
#include "ui/mainwidget/seniorKeys/dseniorkeyspageform.h"
#include "ui/mainwidget/seniorKeys/dstrokeconfigview.h"
#include "ui/mainwidget/seniorKeys/seniorkeycombination.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/keptpopup.h"

#include <QDialog>
#include <QMap>
#include <QPointer>

class CbNotice;
class DAllKeysShowPage;
class DDksShowWidget;
class DSeniorKeyEventListItem;

// The advanced-keys editor: lists the advanced keys of the store, creates (up to 40), deletes and
// selects them, and edits the selected one (keys, key combinations, hold duration, DKS actions and
// trigger points); every edit is stored at once. On closing after a create or a delete it tells the rest
// of the program that the list changed.
class DSeniorKeysPage : public QDialog
{
    Q_OBJECT
public:
    enum LoadMode { FirstLoad = 0, Created = 1, SelectedDeleted = 2, OtherDeleted = 3 };

    explicit DSeniorKeysPage(QWidget *parent = nullptr);
    ~DSeniorKeysPage() override;

    // Read by tests and screenshots.
    const Ui_DSeniorKeysPage &form() const { return ui; }
    QMap<int, DSeniorKeyEventListItem *> rows() const { return m_rowMap; }
    seniorKeyInfoItem currentRecord() const { return m_currentRecord; }
    DDksShowWidget *dksCanvas() const { return m_dksCanvas; }
    DAllKeysShowPage *allKeysPage() const { return m_allKeysPage; }
    DStrokeConfigView *strokeConfigView() const { return m_strokeView; }
    QWidget *strokeOverlay() const { return m_strokeOverlay; }
    // The explanation shown last, null before the first.
    ArrowWidget *explainPopup() const { return m_explainPopup; }
    int hoverSlot() const { return m_hoverSlot; }

signals:
    void sigSeniorKeysPageClose();
    // A toast was shown with this text; tests and the log follow the dialog's messages through it.
    void sigNoticeShown(QString text);

private slots:
    void onScrollSheetSet();
    void onLoadDksPage();
    void onDksPageMouseMovePointXY(int posX, int posY);
    void onTheSeniorKeyInfoStuNeedUpdate_DKS();
    void onOperateTypeChanged(int index);
    void onSksSelKeyChanged(int index);
    void onMtSelKeyChanged(int index);
    void onAllKeysInfoAlreadyLoaded();
    void onKeyListClicked(int keyDec, QString keyCharacter);
    void onDeleteSeniorKeyEventItem(int keyType, int bindingIndex);
    void onSeniorKeyEventItemClick(int bindingIndex);
    void onSliderHoldDurationValue(int HoldDurationValue);
    void onSliderHoldDurationReleased();
    void onLickActivited_Stroke01(QString str);
    void onLickActivited_Stroke04(QString str);
    void onTheDKSStrokeStuChanged();
    void on_pushButton_Close_clicked();
    void on_pushButton_NewCreate_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The list (dseniorkeyspage.cpp).
    void setupGroups();
    void loadSeniorKeyList(int mode);
    void clearSeniorKeyList();
    void showSeniorKeyInfo(int id);
    bool isBoundToKeys(int id);
    void showNotice(const char *text);
    void showNoticeText(const QString &text);
    // Right after a store change that failed: tells why and shows the advanced keys as stored.
    void reportStoreFailure(const QString &what);
    void showKeyModeExplainTip();
    void showTypeExplainTip();
    // `arrowX`: where the arrow's point sits, from the pop-up's left edge (from its right edge right to left).
    void showExplainTip(KeptPopup &kept, int page, QWidget *button, int arrowX);
    void announceClose();
    // Editing (dseniorkeyspageedit.cpp).
    void showTypePage(seniorKeyInfoItem record);
    QString keyFieldText(const QByteArray &field) const;
    void writeKeyField(const QByteArray &field);
    void addCombinationKey(int keyCode);
    void abandonCombination();
    void storeCurrentRecord();
    void showStrokes();
    QString strokeLinkText(const QString &millimetres) const;
    void showStrokeConfigView();
    // Theme (dseniorkeyspagetheme.cpp).
    void retranslatePage();
    void applyTheme();

    Ui_DSeniorKeysPage ui;
    CbNotice *m_notice = nullptr;
    char m_xmlPath[256] = {};
    bool m_listChanged = false;
    bool m_closeAnnounced = false;
    DDksShowWidget *m_dksCanvas = nullptr;
    DAllKeysShowPage *m_allKeysPage = nullptr;
    QToolButton *m_currentSlotButton = nullptr;
    seniorKeyInfoItem m_currentRecord{};
    int m_hoverSlot = -1;
    int m_selectedSlot = 1;
    int m_createType = 1;
    QMap<int, seniorKeyInfoItem> m_recordMap;
    QMap<int, DSeniorKeyEventListItem *> m_rowMap;
    QMap<int, QString> m_keyNameMap;
    DSeniorKeyEventListItem *m_currentRow = nullptr;
    seniorKeyCombination m_combination;
    // The explanations of the key-input modes and of the advanced-key types, each kept for its button.
    KeptPopup m_keyModeExplanation;
    KeptPopup m_typeExplanation;
    QPointer<ArrowWidget> m_explainPopup;
    QPointer<QWidget> m_strokeOverlay;
    QPointer<DStrokeConfigView> m_strokeView;
    QString m_scrollSheet;
    QString m_linkColor;
    QString m_linkFont;
};
