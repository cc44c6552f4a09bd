#include "ui/mainwidget/devicePage/customKeys/dmacrocmdpage.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "ui/mainwidget/devicePage/customKeys/customkeysformkit.h"
#include "ui/mainwidget/devicePage/customKeys/subpagestyle.h"
#include "ui/widgets/dcombopopupstyle.h"
#include "ui/widgets/wrappingradiobutton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>
#include <list>
#include <vector>

using namespace customkeysform;

namespace {
constexpr int kMacroType = 1;
constexpr int kRepeatedMode = 2;
const char *const kModeNames[4] = {"radioButton_playOne", "radioButton_playMany", "radioButton_playKeyPressRelStop",
                                   "radioButton_playWhellKeyPress"};
const char *const kModeCaptions[4] = {QT_TRANSLATE_NOOP("DMacroCmdPage", "Play once"),
                                      QT_TRANSLATE_NOOP("DMacroCmdPage", "Play multiple times"),
                                      QT_TRANSLATE_NOOP("DMacroCmdPage", "Continous playback on/off"),
                                      QT_TRANSLATE_NOOP("DMacroCmdPage", "Play while assigned key is pressed")};

// The page's room, measured so that all of it shows in the box a laptop's screen leaves it: between the
// play modes, between a title and the field beside it, at the panels' sides and above and below them.
constexpr int kModeGap = 4;
constexpr int kTitleGap = 10;
constexpr int kSide = 9;
constexpr int kModeEdge = 6;
constexpr int kRowEdge = 3;

QByteArray macroNodeName(int macroIndex)
{
    return "Macro" + QByteArray::number(macroIndex);
}
} // namespace

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : DKeyFunctionSubPage(kMacroType, parent)
{
    setObjectName(QStringLiteral("DMacroCmdPage"));
    auto *outer = makeLayout<QVBoxLayout>(this, 3, 3, 3, 3, 3);
    m_area = make<QWidget>(this, "widget_4");
    m_area->setMinimumHeight(250);
    auto *areaLayout = makeLayout<QVBoxLayout>(m_area, 0);
    auto *scroll = make<QScrollArea>(m_area, "scrollArea");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The page is laid out for the box's width (long captions wrap): a sideways bar would only take the
    // room of the page's last row.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contents = make<QWidget>(scroll, "scrollAreaWidgetContents");
    auto *column = makeLayout<QVBoxLayout>(m_contents, 2);

    QFrame *modeFrame = makePanel(m_contents, "frame_3");
    modeFrame->setMinimumHeight(66);
    auto *modeColumn = makeLayout<QVBoxLayout>(modeFrame, kModeGap, kSide, kModeEdge, kSide, kModeEdge);
    m_modeTitle = make<QLabel>(modeFrame, "label");
    modeColumn->addWidget(m_modeTitle);
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(kModeGap);
    for (int i = 0; i < 4; ++i) {
        // Long translations of the captions ("while the assigned key is pressed") wrap within the box.
        m_modes[i] = make<WrappingRadioButton>(modeFrame, kModeNames[i]);
        m_modes[i]->setMinimumHeight(18);
        grid->addWidget(m_modes[i], i, 0);
        connect(m_modes[i], &QRadioButton::clicked, this, [this, i] { onModeClicked(i + 1); });
    }
    modeColumn->addLayout(grid);
    column->addWidget(modeFrame);

    // The repeat count and the macro each take one row, the title beside its field: stacked, they pushed
    // the macro, the choice the page exists for, below what the box shows on a laptop's screen.
    QFrame *countFrame = makePanel(m_contents, "frame_5");
    auto *countRow = makeLayout<QHBoxLayout>(countFrame, kTitleGap, kSide, kRowEdge, kSide, kRowEdge);
    m_countTitle = make<QLabel>(countFrame, "label_3");
    m_count = make<QLineEdit>(countFrame, "lineEdit_playMany");
    m_count->setMinimumHeight(24);
    m_count->setValidator(new QIntValidator(1, 255, this));
    countRow->addWidget(m_countTitle);
    countRow->addWidget(m_count, 1);
    column->addWidget(countFrame);

    QFrame *macroFrame = makePanel(m_contents, "frame_44");
    auto *macroRow = makeLayout<QHBoxLayout>(macroFrame, kTitleGap, kSide, kRowEdge, kSide, kRowEdge);
    m_macroTitle = make<QLabel>(macroFrame, "label_2");
    m_macros = make<QComboBox>(macroFrame, "comboBox_Macro");
    m_macros->setMinimumHeight(24);
    // A long macro name is cut in the closed list rather than widening the page past its box.
    m_macros->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_macros->setMinimumContentsLength(8);
    macroRow->addWidget(m_macroTitle);
    macroRow->addWidget(m_macros, 1);
    column->addWidget(macroFrame);
    // Room the box has to spare goes below the rows, not into them.
    column->addStretch(1);

    scroll->setWidget(m_contents);
    areaLayout->addWidget(scroll);
    outer->addWidget(m_area);
    outer->addItem(verticalSpacer());

    connect(m_macros, QOverload<int>::of(&QComboBox::activated), this, &DMacroCmdPage::onComboxActivated);
    m_modes[0]->setChecked(true);
    m_count->setText(QStringLiteral("1"));
    m_count->setEnabled(false);
    // Connected after the first text is set: building the page must not try to bind a macro.
    connect(m_count, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_playCount = text.toInt();
        applyPlaySettings();
    });
    retranslate();
}

void DMacroCmdPage::retranslate()
{
    m_modeTitle->setText(tr("Play Type"));
    for (int i = 0; i < 4; ++i)
        m_modes[i]->setFullText(tr(kModeCaptions[i]));
    m_countTitle->setText(tr("Play Number"));
    m_count->setPlaceholderText(tr("Play Number 1,2,3..."));
    m_macroTitle->setText(tr("Assign Macro"));
    alignFieldTitles();
}

void DMacroCmdPage::alignFieldTitles()
{
    // The two fields start at one place whichever of their titles is longer in the language in use.
    int width = 0;
    for (QLabel *title : {m_countTitle, m_macroTitle}) {
        title->ensurePolished();
        title->setMinimumWidth(0);
        width = qMax(width, title->sizeHint().width());
    }
    for (QLabel *title : {m_countTitle, m_macroTitle})
        title->setMinimumWidth(width);
}

void DMacroCmdPage::applyTheme()
{
    const themeColorInfo c = DDataManager::instance()->getThemeColorInfo();
    setStyleSheet(
        QStringLiteral(
            "QLabel{color:%1;font-size:12pt;font-weight:bold;font-family:\"%5\";}"
            "QLineEdit{color:%1;font-size:10pt;background:%3;border:1px solid %4;border-radius:4px;}"
            "QLineEdit:hover,QLineEdit:focus{border:1px solid %2;}"
            "QLineEdit:disabled{color:%4;}")
            .arg(DThemeColor::css(c.TextDefaultColor), DThemeColor::css(c.TextCheckedColor),
                 DThemeColor::css(c.DeviceRightBgColor), DThemeColor::css(c.DeviceBorderColor), c.TextFont));
    subpagestyle::applyRadioRule(this);
    m_macros->setStyleSheet(subpagestyle::comboBoxRule());
    DComboPopupStyle::apply(m_macros, c);
    m_contents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background:%1;}")
                                  .arg(DThemeColor::css(c.DeviceRightBgColor)));
    m_scrollBarSheet = subpagestyle::scrollBarRule();
    QTimer::singleShot(200, this, &DMacroCmdPage::onScrollSheetSet);
    alignFieldTitles();
}

void DMacroCmdPage::onScrollSheetSet()
{
    m_area->setStyleSheet(m_scrollBarSheet);
}

QRadioButton *DMacroCmdPage::modeButton(int mode) const
{
    return mode >= 1 && mode <= 4 ? m_modes[mode - 1] : nullptr;
}

void DMacroCmdPage::loadKeyFunction()
{
    takeKeyFromHub();
    char macroPath[DDataManager::pathBufferSize] = {};
    DDataManager::instance()->getMacroXmlPath(macroPath);
    m_macroXmlPath = QByteArray(macroPath);
    m_macroIndex = 0;
    m_playCount = 1;
    m_playMode = 1;
    const QSignalBlocker blockList(m_macros);
    const QSignalBlocker blockCount(m_count);
    m_modes[0]->setChecked(true);
    m_count->setText(QStringLiteral("1"));
    m_count->setEnabled(false);
    m_macros->clear();
    std::vector<macroNodeInfo> macros;
    CTovrelXML_SelectMacroAllNodes(m_macroXmlPath.constData(), &macros);
    for (const macroNodeInfo &macro : macros) {
        const QString index = QString::fromStdString(macro.index);
        const QString name = QString::fromStdString(macro.name);
        m_macros->addItem(name, index);
        m_macroNameMap.insert(index.toInt(), name);
    }
    m_macros->setCurrentIndex(m_macros->count() > 0 ? 0 : -1);

    keyOperateInfo record;
    if (!readOwnRecord(&record))
        return;
    const int mode = KEY_FIELD_NUMBER(record, param2);
    if (QRadioButton *button = modeButton(mode))
        button->setChecked(true);
    if (mode == kRepeatedMode) {
        m_count->setText(KEY_FIELD_TEXT(record, param1));
        m_count->setEnabled(true);
    }
    const int macro = KEY_FIELD_NUMBER(record, value);
    const int row = m_macros->findData(QString::number(macro));
    if (row >= 0)
        m_macros->setCurrentIndex(row);
    m_macroIndex = macro;
    m_playCount = KEY_FIELD_NUMBER(record, param1);
    m_playMode = mode;
}

void DMacroCmdPage::onModeClicked(int mode)
{
    m_playMode = mode;
    m_count->setEnabled(mode == kRepeatedMode);
    applyPlaySettings();
}

void DMacroCmdPage::onComboxActivated(int index)
{
    m_macroIndex = m_macros->itemData(index).toString().toInt();
    applyPlaySettings();
}

void DMacroCmdPage::applyPlaySettings()
{
    for (int mode = 1; mode <= 4; ++mode) {
        if (!m_modes[mode - 1]->isChecked())
            continue;
        m_playMode = mode;
        if (mode == kRepeatedMode)
            m_playCount = m_count->text().toInt();
        saveKeyFunction(mode == kRepeatedMode ? m_playCount : 1, mode, m_macroIndex);
        return;
    }
}

int DMacroCmdPage::chosenMacro() const
{
    // The list shows its first macro before the user picks one: that is the macro a play-mode click binds.
    if (m_macroIndex > 0)
        return m_macroIndex;
    return m_macros->currentIndex() >= 0 ? m_macros->currentData().toString().toInt() : 0;
}

void DMacroCmdPage::saveKeyFunction(int playCount, int playMode, int macroIndex)
{
    if (playMode != kRepeatedMode)
        playCount = 1;
    // Unfinished input of the repeat count (empty, 0) is not stored.
    if (playCount < 1 || playCount > 255)
        return;
    if (macroIndex <= 0)
        macroIndex = chosenMacro();
    if (macroIndex <= 0) {
        qWarning() << "[CustomKeys] macro binding of key" << m_keyCode << "refused: no macro chosen";
        emit sigCustomKeyInfoSaveFailed(kMacroType, NoMacro);
        return;
    }
    m_macroIndex = macroIndex;
    const DKeyFunctionStore profile = store();
    // The key being edited does not count against the limit: changing its own macro is always allowed.
    keyOperateInfo current;
    const bool holdsMacro = profile.read(m_keyCode, &current) && KEY_FIELD_NUMBER(current, type) == kMacroType;
    if (profile.countType(kMacroType) - (holdsMacro ? 1 : 0) >= MaxMacroKeys) {
        qDebug() << "[CustomKeys] macro binding of key" << m_keyCode << "refused: limit reached";
        emit sigShoudUpdateKeyboard(LimitRefused);
        return;
    }
    const QByteArray value = QByteArray::number(macroIndex);
    if (profile.countValue(kMacroType, value) < 1 &&
        !bindMacroToProfile(m_xmlProfilePath, m_profileIndex, m_macroXmlPath, macroIndex)) {
        reportStoreFailure();
        return;
    }
    saveRecord(QByteArray::number(playCount), QByteArray::number(playMode), value);
}

bool DMacroCmdPage::bindMacroToProfile(const QByteArray &profilePath, int profileIndex, const QByteArray &macroPath,
                                       int macroIndex)
{
    const QByteArray profile = QByteArray::number(profileIndex);
    const QByteArray index = QByteArray::number(macroIndex);
    const QByteArray node = macroNodeName(macroIndex);
    CTovrelXML_DeleteProFileBindMacroNode(profilePath.constData(), profile.constData(), index.constData(),
                                          node.constData());
    std::list<keyOrMouseEventItem> events;
    CTovrelXML_SelectAllKeyOrMouseEvent(macroPath.constData(), index.constData(), &events);
    const bool bound = CTovrelXML_AddProFileBindMacroItem(profilePath.constData(), profile.constData(), events,
                                                          index.constData(), node.constData());
    if (!bound)
        qWarning() << "[CustomKeys] the copy of macro" << macroIndex << "could not be kept in" << profilePath;
    return bound;
}
