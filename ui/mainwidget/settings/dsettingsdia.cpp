#include "ui/mainwidget/settings/dsettingsdia.h"
#include "app/dsettingsfile.h"

#include "app/dappllication.h"
#include "app/ddatamanager.h"
#include "app/dstartupconfiguration.h"
#include "app/dthemecolor.h"
#include "app/qtlinguist.h"
#include "platform/session/sessionautostart.h"
#include "ui/mainwidget/devicePage/dstoresavefailure.h"
#include "ui/mainwidget/firmware/dfirwareinfoshow.h"
#include "ui/mainwidget/settings/daboutinfo.h"
#include "ui/mainwidget/settings/dsettingsstyle.h"
#include "ui/widgets/cbnotice.h"
#include "ui/widgets/descapecloses.h"
#include "ui/widgets/dscrollbarpolish.h"
#include "ui/widgets/dthemedicon.h"
#include "ui/widgets/dwindowheading.h"
#include "ui_dsettingsdia.h"
#include "update/donlineversioncheck.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QUrl>
#include <cerrno>
#include <iterator>

namespace {

const char kLanguageKey[] = "Language/selectLanguageIndex";
const char kThemeKey[] = "Theme/selectThemeIndex";
const char kBgImageKey[] = "ThemeBgImage/BgImageIsUsing";
const char kAutoStartKey[] = "AutoStart/isAutoStart";
const char kCloseToTrayKey[] = "CloseToTray/isCloseToTray";

enum PageButton { GeneralPage = 0, AboutPage = 1, HelpPage = 2 };

struct LanguageEntry
{
    const char *caption; // UTF-8, shown untranslated
    int index;
};

// In list order; the index is what the configuration stores and the translator loads.
const LanguageEntry kLanguages[] = {
    {"简体中文", QtLinguist::Zh_SM},       {"English", QtLinguist::English},
    {"繁體中文", QtLinguist::Zh_TR},       {"한국어", QtLinguist::Korean},
    {"Русский", QtLinguist::Russian},      {"日本語", QtLinguist::Japanese},
    {"Español", QtLinguist::Spanish},      {"Português", QtLinguist::Portugal},
    {"Deutsch", QtLinguist::German},       {"Italiano", QtLinguist::Italian},
    {"Polski", QtLinguist::Polish},        {"Français", QtLinguist::French},
    {"عربي ،", QtLinguist::Arabic},        {"Україна", QtLinguist::Ukrainian},
    {"Čeština", QtLinguist::Czech},        {"Türkçe", QtLinguist::Turkish},
    {"TiếngViệt", QtLinguist::Vietnamese},
};

// The caption of a stored index; the first entry for an index that names no language.
QString languageCaption(int index)
{
    for (const LanguageEntry &entry : kLanguages) {
        if (entry.index == index)
            return QString::fromUtf8(entry.caption);
    }
    return QString::fromUtf8(kLanguages[0].caption);
}

// Tested in index order, so the first caption that the text holds wins; 1 when none does.
int languageIndexOfText(const QString &text)
{
    for (int index = QtLinguist::Zh_SM; index <= QtLinguist::Vietnamese; ++index) {
        if (text.contains(languageCaption(index)))
            return index;
    }
    return QtLinguist::Zh_SM;
}

bool isLanguageIndex(int index)
{
    return index >= QtLinguist::Zh_SM && index <= QtLinguist::Vietnamese;
}

// The theme names by theme index; the list offers only some of them.
const char *const kThemeNames[] = {
    QT_TRANSLATE_NOOP("DSettingsDia", "Dark"),  QT_TRANSLATE_NOOP("DSettingsDia", "Light"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Blue"),  QT_TRANSLATE_NOOP("DSettingsDia", "Pink"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Other"),
};
constexpr int kThemeCount = int(std::size(kThemeNames));

QString themeName(int themeIndex)
{
    const int known = themeIndex >= 0 && themeIndex < kThemeCount ? themeIndex : 0;
    return QCoreApplication::translate("DSettingsDia", kThemeNames[known]);
}

int themeIndexOfText(const QString &text)
{
    for (int index = 0; index < kThemeCount; ++index) {
        if (text.contains(themeName(index)))
            return index;
    }
    return 0;
}

} // namespace

DSettingsDia::DSettingsDia(QWidget *parent)
    : DSettingsDia(parent, DDataManager::instance()->getEditionCode())
{}

DSettingsDia::DSettingsDia(QWidget *parent, const QString &editionCode)
    : QDialog(parent)
    , ui(new Ui::DSettingsDia)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    DEscapeCloses::install(this, ui->pushButton_Close);

    const bool help = hasHelpPage(editionCode);
    // Only ever hidden here: an explicit show before the window shows would polish the button before its
    // style sheet exists, and it would keep the plain look.
    if (!help)
        ui->pushButton_Help->hide();
    setFixedSize(help ? QSize(1000, 650) : QSize(700, 500));
    setCodeTexts();
    hideUnusedRows();
    createPageButtonGroup();

    notice = new CbNotice(this);
    notice->setFontPixelSize(24);
    noticeTarget = notice;

    userConfigFile = DDataManager::instance()->getUserConfigFile();
    readCheckBoxes();

    ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    ui->pushButton_General->setChecked(true);

    // The lists are filled and set without running their handlers: only a user's choice stores anything.
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Theme->blockSignals(true);
    // A plain list view, so the style sheet can size the entries of the open list.
    ui->comboBox_Language->setView(new QListView(ui->comboBox_Language));
    ui->comboBox_Theme->setView(new QListView(ui->comboBox_Theme));
    fillLanguageList();
    fillThemeList();
    const QSettings settings(DSettingsFile::pathFor(userConfigFile), QSettings::IniFormat);
    languageIndex = settings.value(QLatin1String(kLanguageKey), -1).toInt();
    ui->comboBox_Language->setCurrentText(languageCaption(languageIndex));
    themeIndex = settings.value(QLatin1String(kThemeKey), 0).toInt();
    selectThemeEntry();
    ui->comboBox_Language->blockSignals(false);
    ui->comboBox_Theme->blockSignals(false);

    ui->checkBox_UsingBgImage->setChecked(DDataManager::instance()->isBgImageUsing());
    refreshAboutPage();
    connect(ui->label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited,
            Qt::DirectConnection);
    ui->frame_LogoSet->installEventFilter(this);
    applyTheme();
}

DSettingsDia::~DSettingsDia()
{
    delete ui;
}

QStringList DSettingsDia::helpPageEditions()
{
    return {QStringLiteral("3_TOVRELKB2026")};
}

bool DSettingsDia::hasHelpPage(const QString &editionCode)
{
    return helpPageEditions().contains(editionCode);
}

void DSettingsDia::setNoticeInterface(CbNoticeInterface *target)
{
    noticeTarget = target ? target : notice;
}

// The texts that come from the "QObject" context rather than the form's own.
void DSettingsDia::setCodeTexts()
{
    DWindowHeading::set(this, ui->label_Title, QObject::tr("Settings"));
    ui->pushButton_General->setText(QObject::tr("General"));
    ui->pushButton_About->setText(QObject::tr("About"));
    ui->label->setText(QObject::tr("Language"));
    ui->label_2->setText(QObject::tr("Theme"));
    ui->checkBox_UsingBgImage->setText(QObject::tr("Background image"));
    ui->label_3->setText(QObject::tr("Auto start"));
    ui->checkBox_AutoStart->setText(QObject::tr("Launch applications when the system starts (Minimized)"));
    ui->checkBox_Close->setText(QObject::tr("Close startup to tray"));
    ui->label_4->setText(QObject::tr("Upgrade"));
    ui->pushButton_UpgradeCheck->setText(QObject::tr("Firmware upgrade check"));
    ui->label_5->setText(QObject::tr("Software upgrade"));
    ui->pushButton_SoftwareUpgrade->setText(QObject::tr("Software upgrade"));
}

// The theme row, the support rows and the About page's update row are not offered.
void DSettingsDia::hideUnusedRows()
{
    ui->frame_15->hide();
    ui->frame_18->hide();
    ui->frame_19->hide();
    ui->checkBox_UsingBgImage->hide();
    ui->frame_6->hide();
    if (!DDataManager::instance()->isSupportAppOnLineUpgrade())
        ui->frame_20->hide();
}

void DSettingsDia::createPageButtonGroup()
{
    auto *group = new QButtonGroup(this);
    group->addButton(ui->pushButton_General, GeneralPage);
    group->addButton(ui->pushButton_About, AboutPage);
    group->addButton(ui->pushButton_Help, HelpPage);
    // A row of tabs: the focus follows the page a click shows, Tab stops at the chosen page's button only
    // and the arrows walk the row (a group alone would find no neighbour that is not a Tab stop).
    for (QAbstractButton *button : group->buttons())
        button->setAutoExclusive(true);
    connect(group, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);
}

void DSettingsDia::readCheckBoxes()
{
    const QSettings settings(DSettingsFile::pathFor(userConfigFile), QSettings::IniFormat);
    ui->checkBox_AutoStart->setChecked(settings.value(QLatin1String(kAutoStartKey), false).toBool());
    ui->checkBox_Close->setChecked(settings.value(QLatin1String(kCloseToTrayKey), false).toBool());
}

void DSettingsDia::fillLanguageList()
{
    for (const LanguageEntry &entry : kLanguages)
        ui->comboBox_Language->addItem(QString::fromUtf8(entry.caption));
}

void DSettingsDia::fillThemeList()
{
    ui->comboBox_Theme->clear();
    ui->comboBox_Theme->addItem(themeName(0));
    ui->comboBox_Theme->addItem(themeName(1));
    if (DDataManager::instance()->isUserConfig())
        ui->comboBox_Theme->addItem(themeName(4));
}

void DSettingsDia::selectThemeEntry()
{
    const int row = ui->comboBox_Theme->findText(themeName(themeIndex));
    if (row >= 0)
        ui->comboBox_Theme->setCurrentIndex(row);
}

void DSettingsDia::refreshAboutPage()
{
    const DAboutInfo about = DAboutInfo::read(DStartupConfiguration::defaultConfigFile());
    ui->label_AppVersion->setText(DDataManager::instance()->getCurrentAppVersion());
    ui->label_AppName->setText(about.companyName);
    // The line comes from the edition's configuration file. The program's own line is in the catalogues; an
    // edition's own wording is shown as it was written.
    static const char *const kOwnCopyright = QT_TR_NOOP("Copyright (C) 2026 Tovrel, all rights reserved.");
    ui->label_Copyright->setText(about.copyright == QLatin1String(kOwnCopyright) ? tr(kOwnCopyright) : about.copyright);
    companyLink = about.companyLink;
    ui->label_Link->setVisible(about.showLink);
    companyName = about.companyName;
    refreshLinkText();
}

void DSettingsDia::refreshLinkText()
{
    const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
    ui->label_Link->setAlignment(Qt::AlignCenter);
    ui->label_Link->setText(
        tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a href=\"Company|%1|\">"
           "<span style=\"font-size:12pt; text-decoration:underline; color:rgb(%2);\">%1</span>")
            .arg(companyName.toHtmlEscaped(), colors.TextCheckedColor, colors.TextFont));
}

void DSettingsDia::applyThemeToNotice(const themeColorInfo &colors)
{
    // The dialog's own background is the toast's theme colour: filled see-through and without an edge the
    // pill vanished and its text ran over the captions below it. Opaque and outlined it reads as a message.
    notice->setBackgroundColor(DThemeColor::color(colors.AllBgColor));
    notice->setBorderColor(DThemeColor::color(colors.TextCheckedColor));
    notice->setTextColor(DThemeColor::color(colors.TextCheckedColor, 255));
    QFont font;
    font.setFamily(colors.TextFont);
    font.setPixelSize(24);
    notice->setTextFont(font);
}

void DSettingsDia::applyTheme()
{
    const themeColorInfo colors = DDataManager::instance()->getThemeColorInfo();
    const QFont titleFont = DDataManager::instance()->getThemeFont(0);
    applyThemeToNotice(colors);

    ui->frame_16->setStyleSheet(DSettingsStyle::outerFrame(colors));
    ui->frame_Title->setStyleSheet(DSettingsStyle::titleBar(colors));
    ui->frame_LogoSet->setStyleSheet(DSettingsStyle::titleLogo());
    ui->frame_Bg->setStyleSheet(DSettingsStyle::pageArea(colors));
    ui->frame_3->setStyleSheet(DSettingsStyle::pageButtonColumn(colors));
    ui->frame_4->setStyleSheet(DSettingsStyle::pageButtons(colors));
    ui->page_Settings->setStyleSheet(DSettingsStyle::generalPage(colors));
    ui->frame_7->setStyleSheet(DSettingsStyle::checkBoxes(colors));
    ui->checkBox_UsingBgImage->setStyleSheet(DSettingsStyle::checkBoxes(colors));
    ui->label_AppName->setStyleSheet(DSettingsStyle::aboutLabel(colors, "label_AppName", 16));
    ui->label_APP->setStyleSheet(DSettingsStyle::aboutLabel(colors, "label_APP", 12));
    ui->label_Copyright->setStyleSheet(DSettingsStyle::aboutLabel(colors, "label_Copyright", 10));
    ui->label_AppVersion->setStyleSheet(DSettingsStyle::versionLabel(colors));
    QFont versionFont = titleFont;
    versionFont.setPointSize(12);
    ui->label_AppVersion->setFont(versionFont);
    const QString buttons = DSettingsStyle::actionButtons(colors);
    for (QPushButton *button : {ui->pushButton_CheckAppUpdate, ui->pushButton_UpgradeCheck,
                                ui->pushButton_SoftwareUpgrade, ui->pushButton_feedbock,
                                ui->pushButton_support, ui->pushButton_feedbock02, ui->pushButton_support02})
        button->setStyleSheet(buttons);
    refreshLinkText();
    QFont labelFont = titleFont;
    labelFont.setPointSize(12);
    ui->label_Title->setFont(labelFont);
    ui->scrollAreaWidgetContents_2->setStyleSheet(DSettingsStyle::helpContents(colors));
    ui->widget_4->setStyleSheet(DSettingsStyle::helpScrollBar(colors));
    DScrollBarPolish::repolish(ui->scrollArea_2);
    DThemedIcon::themeImageButtons(this, colors.SettingsBgColor);
}

void DSettingsDia::showNoUpgradeableDevicesTip()
{
    showNotice(QObject::tr("No upgradeable devices found"));
}

void DSettingsDia::showFirmwareCheckProgress(const QString &text)
{
    ui->pushButton_UpgradeCheck->setEnabled(text.isEmpty());
    ui->pushButton_UpgradeCheck->setText(text.isEmpty() ? QObject::tr("Firmware upgrade check") : text);
}

void DSettingsDia::showUpdateCheckResult(int status)
{
    if (status == DOnlineVersionCheck::NothingNewer) {
        showNotice(QObject::tr("No new software version found"));
    } else if (status == DOnlineVersionCheck::NotOnServer) {
        showNotice(QObject::tr("The update server has no update information for this program"));
    } else if (status == DOnlineVersionCheck::NotConnected) {
        ftpServerInfo server;
        DDataManager::instance()->getFtpServerInfo(&server);
        showNotice(server.serverIndex == 404 ? DUpdateFailure::text(DUpdateFailure::Cause::ServerUnreachable)
                                             : QObject::tr("Network abnormality, please check"));
    } else {
        const QString failure = DUpdateFailure::text(DOnlineVersionCheck::causeOf(status));
        showNotice(failure.isEmpty() ? QObject::tr("Unknow") : failure);
    }
}

void DSettingsDia::showNotice(const QString &text)
{
    noticeTarget->showTextAt(text, rect().center());
}

void DSettingsDia::showSettingResult(bool written)
{
    showNotice(written ? QObject::tr("Set config success") : QObject::tr("Set config failed"));
}

bool DSettingsDia::writeUserSetting(const QString &key, const QVariant &value)
{
    // A fresh object per write: a settings object keeps the first error it met for good.
    const QString path = DSettingsFile::pathFor(userConfigFile);
    if (path == DSettingsFile::refusedPath()) {
        // The refusal's own reason, not the one of the stand-in file every refused settings file reads as.
        writeError = errno;
        qWarning() << "User configuration not written:" << key << userConfigFile << "was refused";
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    const QVariant previous = settings.value(key);
    settings.setValue(key, value);
    // The settings object tells no reason; the error number of the write that failed inside sync() is the
    // one left behind, as the calls after it (removing the unfinished file) succeed.
    errno = 0;
    settings.sync();
    writeError = errno;
    if (settings.status() == QSettings::NoError)
        return true;
    qWarning() << "User configuration not written:" << key << userConfigFile << settings.status();
    // The settings objects of one file share what they hold in this process: without this the value the
    // file did not take would read as stored until the program ends.
    if (previous.isValid())
        settings.setValue(key, previous);
    else
        settings.remove(key);
    return false;
}

// A box the user clicked: its state is stored and, when `apply` is given, carried out. Anything that
// fails puts the box and the stored value back, so both keep telling the truth.
void DSettingsDia::reportUnsaved(const QString &key, const std::function<void()> &showStored)
{
    DStoreSaveFailure::report(QStringLiteral("The setting %1 in %2").arg(key, userConfigFile), writeError,
                              showStored, [this](const QString &text) { showNotice(text); });
}

void DSettingsDia::storeCheckBox(QCheckBox *box, const QString &key, const std::function<bool(bool)> &apply)
{
    const bool on = box->isChecked();
    if (!writeUserSetting(key, on)) {
        reportUnsaved(key, [this] { readCheckBoxes(); });
        return;
    }
    const bool done = !apply || apply(on);
    if (!done) {
        QSettings(DSettingsFile::pathFor(userConfigFile), QSettings::IniFormat).setValue(key, !on);
        box->setChecked(!on);
    }
    showSettingResult(done);
}

bool DSettingsDia::setAutoStart(bool on)
{
    SessionAutostart entry;
    if (!on)
        return entry.disable();
    return entry.enable(QCoreApplication::applicationFilePath(), {QStringLiteral("--AutoUp")}, companyName);
}

void DSettingsDia::on_checkBox_AutoStart_clicked()
{
    storeCheckBox(ui->checkBox_AutoStart, QLatin1String(kAutoStartKey),
                  [this](bool on) { return setAutoStart(on); });
}

void DSettingsDia::on_checkBox_Close_clicked()
{
    storeCheckBox(ui->checkBox_Close, QLatin1String(kCloseToTrayKey), nullptr);
}

bool DSettingsDia::switchLanguage(int index)
{
    auto *application = qobject_cast<DAppllication *>(QCoreApplication::instance());
    return application && application->setLanguage(index);
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(QString text)
{
    const int index = languageIndexOfText(text);
    if (!switchLanguage(index)) {
        qDebug() << "Language" << index << "cannot be loaded; the interface stays in language"
                 << languageIndex;
        // The failed load emptied the translator: load the language in use again.
        showLanguageInUse();
        return;
    }
    if (!writeUserSetting(QLatin1String(kLanguageKey), index)) {
        // The next start would come up in the stored language: so does this run.
        reportUnsaved(QLatin1String(kLanguageKey), [this] { showLanguageInUse(); });
        return;
    }
    languageIndex = index;
    DDataManager::instance()->setLanguageIndex(index);
    retranslate();
}

void DSettingsDia::showLanguageInUse()
{
    if (isLanguageIndex(languageIndex))
        switchLanguage(languageIndex);
    ui->comboBox_Language->blockSignals(true);
    ui->comboBox_Language->setCurrentText(languageCaption(languageIndex));
    ui->comboBox_Language->blockSignals(false);
}

void DSettingsDia::retranslate()
{
    ui->comboBox_Theme->blockSignals(true);
    ui->retranslateUi(this);
    fillThemeList();
    selectThemeEntry();
    setCodeTexts();
    // The form's text step put the About placeholders back.
    refreshAboutPage();
    emit sigUpdataAllUI();
    ui->comboBox_Theme->blockSignals(false);
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(QString text)
{
    const int index = themeIndexOfText(text);
    if (!writeUserSetting(QLatin1String(kThemeKey), index)) {
        reportUnsaved(QLatin1String(kThemeKey), [this] {
            const QSignalBlocker blocker(ui->comboBox_Theme);
            selectThemeEntry();
        });
        return;
    }
    themeIndex = index;
    DDataManager::instance()->loadTheme(index);
    applyTheme();
    emit sigChangAppTheme(index);
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked()
{
    const bool on = ui->checkBox_UsingBgImage->isChecked();
    if (!writeUserSetting(QLatin1String(kBgImageKey), on)) {
        reportUnsaved(QLatin1String(kBgImageKey), [this, on] { ui->checkBox_UsingBgImage->setChecked(!on); });
        return;
    }
    DDataManager::instance()->setBgImageUsing(on);
    DDataManager::instance()->loadTheme(themeIndex);
    applyTheme();
    emit sigChangAppTheme(themeIndex);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked()
{
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::on_pushButton_CheckAppUpdate_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::on_pushButton_SoftwareUpgrade_clicked()
{
    emit sigUpdateApp();
}

void DSettingsDia::onCurIndexChanged(int id)
{
    if (id == GeneralPage) {
        ui->stackedWidget->setCurrentWidget(ui->page_Settings);
    } else if (id == AboutPage) {
        refreshAboutPage();
        ui->stackedWidget->setCurrentWidget(ui->page_TipInfo);
    } else {
        const bool chinese = languageIndex == QtLinguist::Zh_SM || languageIndex == QtLinguist::Zh_TR;
        ui->frame_Help->setStyleSheet(chinese
                                          ? QStringLiteral("border-image: url(:/images/Help/Chinese.png);")
                                          : QStringLiteral("border-image: url(:/images/Help/English.png);"));
        ui->stackedWidget->setCurrentWidget(ui->page_Help);
    }
}

void DSettingsDia::onLickActivited(QString)
{
    QDesktopServices::openUrl(QUrl(companyLink, QUrl::TolerantMode));
}

bool DSettingsDia::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_LogoSet && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        showFirmwareInfoDialog();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DSettingsDia::showFirmwareInfoDialog()
{
    // Modal to the settings, which it is opened from; the program goes on meanwhile.
    auto *dialog = new DFirwareInfoShow(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void DSettingsDia::on_pushButton_Close_clicked()
{
    emit sigSettingsWindowClose();
    close();
}

// Closing needs nothing more: QDialog's own handler would reject the dialog, which closes only by its ×.
void DSettingsDia::closeEvent(QCloseEvent *event)
{
    event->accept();
}
