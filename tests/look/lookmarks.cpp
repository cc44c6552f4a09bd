#include "lookmarks.h"

#include "lookinspector.h"
#include "lookroad.h"
#include "renderedcolours.h"
#include "ui/widgets/dfocusmark.h"
#include "wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

namespace looktest {

namespace {
constexpr double kMarkContrast = 3.0;
// Enough to go round every dialog's controls before its long key lists; the check's time stays bounded.
constexpr int kMaxTabs = 24;
constexpr int kAround = 4; // pixels around a control where its focus ring may lie
constexpr int kActivateMs = 10000;
constexpr int kSavedTabs = 3;
// Bounds a ring that never comes; the normal path waits for the ring's queued placement only.
constexpr int kRingMs = 20000;

// The program's focus ring, which the main window keeps for every window.
DFocusMark *focusMark()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *mark = window->findChild<DFocusMark *>(QString(), Qt::FindDirectChildrenOnly))
            return mark;
    }
    return nullptr;
}

QImage picture(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect areaOf(QWidget *widget, QWidget *window, int margin)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())
        .adjusted(-margin, -margin, margin, margin);
}

// Enough changed pixels for a line along half of the control's outline.
int markNeeded(const QSize &size)
{
    return size.width() + size.height();
}
} // namespace

// Pixels of `area` that show the surface in the picture without the mark and differ by 3:1 in the one with
// it: a caption that only changes its shade changes its own glyphs' pixels, none of the surface.
static int markedPixels(const QImage &without, const QImage &with, const QRect &area)
{
    const QRect box = area.intersected(without.rect()).intersected(with.rect());
    const QColor surface = tovrel::test::dominantColour(without, box);
    int marked = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor before = QColor::fromRgb(without.pixel(x, y));
            marked += tovrel::test::sameColour(before, surface, 2) &&
                      tovrel::test::contrast(before, QColor::fromRgb(with.pixel(x, y))) >= kMarkContrast;
        }
    }
    return marked;
}

int LookMarks::changedPixels(const QImage &without, const QImage &with, const QRect &area)
{
    const QRect box = area.intersected(without.rect()).intersected(with.rect());
    int changed = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb a = without.pixel(x, y);
            const QRgb b = with.pixel(x, y);
            changed += a != b && contrastRatio(a & 0xffffffu, b & 0xffffffu) >= kMarkContrast;
        }
    }
    return changed;
}

QStringList LookMarks::focusFindings(QWidget *dialog, const QString &shots)
{
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    if (!tovrel::test::waitUntil([dialog] { return QApplication::activeWindow() == dialog; }, kActivateMs))
        return {QStringLiteral("focus: the dialog does not take the keyboard")};
    LookRoad::settle();
    DFocusMark *mark = focusMark();
    if (!mark)
        return {QStringLiteral("focus: the program keeps no focus ring")};
    QStringList findings;
    QWidget *first = nullptr;
    QImage before = picture(dialog);
    for (int step = 0; step < kMaxTabs; ++step) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from && from->window() == dialog ? from : dialog, Qt::Key_Tab);
        LookRoad::settle();
        // The ring is placed by a queued call once the focus has moved; the picture is taken after it.
        tovrel::test::waitUntil(
            [dialog, from, mark] {
                QWidget *now = QApplication::focusWidget();
                return !now || now == from || now->window() != dialog || mark->marked() == now;
            },
            kRingMs);
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus == from || focus == first || focus->window() != dialog || !focus->isVisible())
            break;
        if (!first)
            first = focus;
        const QImage after = picture(dialog);
        if (!shots.isEmpty() && step < kSavedTabs)
            after.save(shots + QStringLiteral("-tab%1.png").arg(step + 1));
        const QRect area = areaOf(focus, dialog, kAround);
        const int changed = changedPixels(before, after, area);
        if (changed < markNeeded(focus->size()))
            findings << QStringLiteral("focus not marked: %1 (%2 pixels change by 3:1 after Tab)")
                            .arg(widgetPath(focus, dialog))
                            .arg(changed);
        before = after;
    }
    return findings;
}

QStringList LookMarks::chosenMarkFindings(QWidget *window, const QList<QWidget *> &choices)
{
    QStringList findings;
    for (QWidget *widget : choices) {
        auto *choice = qobject_cast<QAbstractButton *>(widget);
        if (!choice || !choice->isVisible() || !choice->isCheckable())
            continue;
        const bool wasChecked = choice->isChecked();
        const bool exclusive = choice->autoExclusive();
        QButtonGroup *group = choice->group();
        const bool groupExclusive = group && group->exclusive();
        choice->setAutoExclusive(false);
        if (group)
            group->setExclusive(false);
        choice->setChecked(true);
        LookRoad::settle();
        const QImage chosen = picture(window);
        choice->setChecked(false);
        LookRoad::settle();
        const QImage plain = picture(window);
        choice->setChecked(wasChecked);
        choice->setAutoExclusive(exclusive);
        if (group)
            group->setExclusive(groupExclusive);
        LookRoad::settle();
        const int changed = markedPixels(plain, chosen, areaOf(choice, window, 0));
        if (changed < markNeeded(choice->size()))
            findings << QStringLiteral("chosen not marked: %1 (%2 pixels of its surface change by 3:1)")
                            .arg(widgetPath(choice, window))
                            .arg(changed);
    }
    return findings;
}

QStringList LookMarks::mouseOnlyFindings()
{
    DFocusMark *mark = focusMark();
    if (!mark)
        return {QStringLiteral("focus: the program keeps no focus ring")};
    // The ring's placement is queued behind the focus change: once the posted calls are out, it shows or not.
    LookRoad::settle();
    QWidget *ringed = mark->marked();
    if (!ringed)
        return {};
    return {QStringLiteral("focus ringed after mouse use only: %1").arg(widgetPath(ringed, ringed->window()))};
}

void LookMarks::clickChosenChoice(QWidget *view)
{
    for (QRadioButton *choice : view->findChildren<QRadioButton *>()) {
        if (choice->isChecked() && choice->isVisible() && choice->isEnabled() &&
            (choice->focusPolicy() & Qt::ClickFocus) && !choice->visibleRegion().isEmpty()) {
            LookRoad::click(choice);
            return;
        }
    }
}

} // namespace looktest
