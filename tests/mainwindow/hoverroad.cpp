#include "hoverroad.h"

#include "../input/xtestinjector.h"
#include "../look/lookroad.h"
#include "app/ddatamanager.h"
#include "app/dthemecolor.h"
#include "pointerpaths.h"
#include "popupsshown.h"
#include "ui/mainwidget/devicePage/triggerSetting/dkeycalibrationexplaindia.h"
#include "ui/mainwidget/dmainwidget.h"
#include "ui/mainwidget/seniorKeys/dseniorkeysrecordexplaindia.h"
#include "ui/widgets/arrowwidget.h"
#include "ui/widgets/custombutton.h"
#include "wait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>

using looktest::LookRoad;
using tovrel::test::shownPopup;
using tovrel::test::shownText;

namespace hovertest {

namespace {
// Bound of failures only.
constexpr int kShownMs = 5000;
// How long a pop-up may take to show before the pointer enters its button again.
constexpr int kEnteredAgainMs = 300;

// The explanation made now, in the language in use, as the program makes it; its texts.
template <class Content>
QString textOfNew(int type)
{
    Content content(type);
    return shownText(&content);
}
} // namespace

const QList<Explanation> &explanations()
{
    static const QList<Explanation> all{
        {"Trigger Setting, quick trigger", "toolButton_TriggerSetting", nullptr, nullptr,
         "toolButton_QuickTriggerExplain", [] { return textOfNew<DKeyCalibrationExplainDia>(1); }},
        {"Light Setting, keyboard or ambient", "toolButton_LightConfig", nullptr, nullptr,
         "toolButton_LightSelectTypeChanged", [] { return QObject::tr("Keyboard/Ambient"); }},
        {"Senior Keys, key input modes", nullptr, "toolButton_SeniorKey", "DSeniorKeysPage", "toolButton_ExplainInfo",
         [] { return textOfNew<DSeniorKeysRecordExplainDia>(DSeniorKeysRecordExplainDia::KeyInputModes); }},
        {"Senior Keys, advanced key types", nullptr, "toolButton_SeniorKey", "DSeniorKeysPage",
         "toolButton_ExplainInfo02",
         [] { return textOfNew<DSeniorKeysRecordExplainDia>(DSeniorKeysRecordExplainDia::SeniorKeyTypes); }},
        {"PRCS, modes", nullptr, "toolButton_SnapTap", "DSnapTapPage", "toolButton_ExplainInfo",
         [] { return textOfNew<DSeniorKeysRecordExplainDia>(DSeniorKeysRecordExplainDia::SnapTapModes); }},
    };
    return all;
}

const Explanation *explanationNamed(const QString &name)
{
    for (const Explanation &explanation : explanations()) {
        if (name == QLatin1String(explanation.name))
            return &explanation;
    }
    return nullptr;
}

QColor fillOf(ArrowWidget *popup)
{
    constexpr int kApex = 7;
    constexpr int kIntoArrow = 8;
    constexpr int kUpArrowTop = 15;
    const QImage image = popup->grab().toImage();
    const bool down = popup->arrowDirection() == ArrowWidget::ArrowDown;
    return image.pixelColor(popup->arrowOffset() + kApex, down ? image.height() - kIntoArrow : kUpArrowTop + kIntoArrow);
}

QStringList otherTextColours(const QWidget *content)
{
    const QColor theme = DThemeColor::color(DDataManager::instance()->getThemeColorInfo().TextDefaultColor);
    QStringList others;
    for (const QLabel *label : content->findChildren<QLabel *>()) {
        const QColor colour = label->palette().color(label->foregroundRole());
        if (label->isVisibleTo(content) && colour != theme)
            others << QStringLiteral("%1: %2 in a theme of %3").arg(label->text(), colour.name(), theme.name());
    }
    return others;
}

HoverRoad::HoverRoad(DMainWidget *window, LookRoad *road, XTestInjector *pointer)
    : m_window(window)
    , m_road(road)
    , m_pointer(pointer)
{
}

bool HoverRoad::showTab(const char *tabName)
{
    auto *tab = m_window->findChild<CustomButton *>(QLatin1String(tabName));
    if (!tab || !tab->isVisible())
        return false;
    const QPoint centre = tovrel::test::globalCentre(tab);
    m_pointer->pointerTo(centre.x(), centre.y());
    m_pointer->button(1, true);
    m_pointer->button(1, false);
    const bool shown = tovrel::test::waitUntil([tab] { return tab->isSelected(); }, kShownMs);
    LookRoad::settle();
    return shown;
}

QWidget *HoverRoad::reach(const Explanation &explanation, QPointer<QWidget> &editor)
{
    QWidget *holder = m_window;
    if (explanation.editorButton) {
        editor = m_road->openLoadedEditor(explanation.editorButton, explanation.editorClass);
        if (!editor)
            return nullptr;
        holder = editor;
        // The list of pairs and the question mark of its modes show once there is a pair.
        auto *mark = editor->findChild<QWidget *>(QLatin1String(explanation.button));
        if (mark && !mark->isVisible() && LookRoad::clickChild(editor, "pushButton_NewCreate"))
            tovrel::test::waitUntil([mark] { return mark->isVisible(); }, kShownMs);
    } else if (!showTab(explanation.tab)) {
        return nullptr;
    }
    auto *button = holder->findChild<QWidget *>(QLatin1String(explanation.button));
    if (button && !button->isVisible() && !explanation.editorButton)
        button->show();
    LookRoad::settle();
    return button && button->isVisible() ? button : nullptr;
}

void HoverRoad::leave(QPointer<QWidget> &editor)
{
    if (editor)
        m_road->closeDialog(editor);
}

// A page may listen to its buttons a moment after it is built (the lighting page does, half a second after a
// keyboard is opened): an entry before that shows nothing, and the pointer leaves and enters again.
ArrowWidget *HoverRoad::restOn(QWidget *button)
{
    const QPoint centre = tovrel::test::globalCentre(button);
    const QPoint beside = tovrel::test::pathAcross(QString(), button).corners.first();
    ArrowWidget *popup = nullptr;
    const QDeadlineTimer bound(tovrel::test::scaledMs(kShownMs));
    do {
        if (button->underMouse()) {
            m_pointer->pointerTo(beside.x(), beside.y());
            // Taken before the way back, or the two moves reach the program as one.
            tovrel::test::waitUntil([button] { return !button->underMouse(); }, kShownMs);
        }
        m_pointer->pointerTo(centre.x(), centre.y());
        // A pop-up of another button may still show until the program took the move.
        tovrel::test::waitUntil([&] { return button->underMouse() && (popup = shownPopup()) != nullptr; },
                                kEnteredAgainMs);
    } while (!popup && !bound.hasExpired());
    return popup;
}

} // namespace hovertest
