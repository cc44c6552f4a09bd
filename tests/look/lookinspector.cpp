#include "lookinspector.h"

#include "iconcontrast.h"
#include "renderedcolours.h"
#include "ui/keyboard/keyboardbutcustom.h"
#include "ui/widgets/custombutton.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QtMath>
#include <optional>

namespace looktest {

namespace {

// A text as its widget lays it out: the room it has and the size it needs.
struct TextBox
{
    QString text;
    QRect room;     // in widget coordinates
    QSize need;     // width and height the text takes in its font
    Qt::Alignment alignment = Qt::AlignCenter;
    bool checkHeight = false;
};

// Pixels a text may run past its room before a letter is lost: anti-aliasing and the font's side bearings.
constexpr int kWidthSlack = 1;
constexpr int kHeightSlack = 1;
constexpr double kMinimumContrast = 3.0;
// A warning is the one line that must be read: it needs the contrast of small print.
constexpr double kMinimumWarningContrast = 4.5;
// A key face's texts are small: they need the contrast small print needs, and a least size.
constexpr double kMinimumKeyFaceContrast = 4.5;
constexpr int kMinimumKeyFaceFigureHeight = 8;

QString withoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool insideScrollArea(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    }
    return false;
}

// The height a text's letters take: its lines, less the room the font keeps above and below the letters
// of the first and last line (accents and descenders of other scripts), which may be cut without loss.
int inkHeight(const QFontMetrics &metrics, const QString &text, int lineBoxHeight)
{
    const int unused = metrics.height() - metrics.tightBoundingRect(text).height();
    return lineBoxHeight - qMax(unused, 0);
}

QSize plainTextSize(const QFont &font, const QString &text, int wrapWidth)
{
    const QFontMetrics metrics(font);
    const int flags = wrapWidth > 0 ? Qt::TextWordWrap : 0;
    const QSize box = metrics.boundingRect(QRect(0, 0, wrapWidth > 0 ? wrapWidth : 100000, 100000), flags, text).size();
    return QSize(box.width(), inkHeight(metrics, text, box.height()));
}

std::optional<TextBox> labelText(QLabel *label)
{
    if (label->text().trimmed().isEmpty() || label->movie() || !label->pixmap(Qt::ReturnByValue).isNull())
        return std::nullopt;
    TextBox box;
    box.room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    box.alignment = label->alignment();
    box.checkHeight = true;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    const int wrapWidth = label->wordWrap() ? box.room.width() : 0;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (wrapWidth > 0)
            document.setTextWidth(wrapWidth);
        box.text = document.toPlainText();
        box.need = QSize(qCeil(document.idealWidth()),
                         inkHeight(QFontMetrics(label->font()), box.text, qCeil(document.size().height())));
    } else {
        box.text = label->text();
        box.need = plainTextSize(label->font(), box.text, wrapWidth);
    }
    return box;
}

QSize lineSize(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), inkHeight(metrics, text, metrics.height()));
}

std::optional<TextBox> buttonText(QAbstractButton *button)
{
    const QString text = withoutMnemonic(button->text());
    if (text.trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    TextBox box;
    box.text = text;
    if (qobject_cast<QRadioButton *>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        box.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<QCheckBox *>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        box.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (!qobject_cast<QPushButton *>(button)) {
        return std::nullopt;
    }
    box.room = button->style()->subElementRect(contents, &option, button);
    // A caption broken into lines (a wrapping button's) is as wide as its longest line and as high as all
    // of them; one line's height is the button's own business.
    box.checkHeight = text.contains(QLatin1Char('\n'));
    box.need = box.checkHeight ? plainTextSize(button->font(), text, 0) : lineSize(button->font(), text);
    if (!button->icon().isNull()) {
        // Icon and text are laid out side by side; the text's own part is what is measured for contrast.
        const int iconPart = button->iconSize().width() + 4;
        if (box.alignment & Qt::AlignLeft) {
            box.room.setLeft(box.room.left() + iconPart);
        } else {
            const int total = iconPart + box.need.width();
            box.room.setLeft(box.room.left() + (box.room.width() - total) / 2 + iconPart);
            box.room.setWidth(qMax(box.room.width() - iconPart, 0));
            box.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
    }
    return box;
}

std::optional<TextBox> tabButtonText(CustomButton *button)
{
    if (button->caption().trimmed().isEmpty())
        return std::nullopt;
    TextBox box;
    box.text = button->shownCaption();
    box.room = button->captionRect().intersected(button->rect());
    box.need = lineSize(button->captionFont(), box.text);
    box.alignment = Qt::AlignLeft | Qt::AlignTop;
    return box;
}

std::optional<TextBox> comboText(QComboBox *combo)
{
    if (combo->isEditable() || combo->currentText().trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    option.editable = false;
    TextBox box;
    box.text = combo->currentText();
    box.room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    box.need = lineSize(combo->font(), box.text);
    box.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return box;
}

std::optional<TextBox> progressText(QProgressBar *bar)
{
    if (!bar->isTextVisible() || bar->text().isEmpty())
        return std::nullopt;
    QStyleOptionProgressBar option;
    option.initFrom(bar);
    option.text = bar->text();
    option.textVisible = true;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.progress = bar->value();
    TextBox box;
    box.text = bar->text();
    box.room = bar->style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, bar);
    box.need = lineSize(bar->font(), box.text);
    box.alignment = bar->alignment();
    box.checkHeight = true;
    return box;
}

std::optional<TextBox> textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return labelText(label);
    if (auto *tab = qobject_cast<CustomButton *>(widget))
        return tabButtonText(tab);
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return buttonText(button);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return comboText(combo);
    if (auto *bar = qobject_cast<QProgressBar *>(widget))
        return progressText(bar);
    return std::nullopt;
}

double luminance(unsigned rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// A name written in UTF-8 but read as Latin-1 turns each of its non-ASCII letters into two or three
// Latin-1 characters: the family then matches no font and the text falls back to another one.
bool isMisdecoded(const QString &name)
{
    bool wide = false;
    for (const QChar c : name) {
        if (c.unicode() > 0xff)
            return false;
        wide = wide || c.unicode() >= 0x80;
    }
    if (!wide)
        return false;
    const QString reread = QString::fromUtf8(name.toLatin1());
    return !reread.contains(QChar::ReplacementCharacter) && reread != name;
}

QString colourText(unsigned rgb)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

// The program writes its warnings in red: a text in a strong red is held to a warning's contrast.
bool isWarningRed(unsigned rgb)
{
    const QColor colour = QColor::fromRgb(rgb).toHsl();
    const int hue = colour.hslHue();
    return (hue <= 20 || hue >= 340) && colour.hslSaturation() >= 128;
}

// The colour behind a text is the one most pixels of its box have; the text's colour is the pixel that
// stands out most from it (the core of the glyphs, past their anti-aliased edges).
std::optional<Finding> measureContrast(const QImage &shot, const QRect &area, double needed)
{
    const QRect box = area.isNull() ? shot.rect() : area.intersected(shot.rect());
    if (box.width() < 2 || box.height() < 2)
        return std::nullopt;
    QHash<unsigned, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[shot.pixel(x, y) & 0xffffffu];
    }
    unsigned background = 0;
    int most = -1;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    unsigned text = background;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        const double ratio = contrastRatio(it.key(), background);
        if (ratio > best) {
            best = ratio;
            text = it.key();
        }
    }
    if (best >= (isWarningRed(text) ? qMax(needed, kMinimumWarningContrast) : needed))
        return std::nullopt;
    return Finding{QStringLiteral("contrast"), QString(),
                   QStringLiteral("%1 on %2 is %3:1").arg(colourText(text), colourText(background)).arg(best, 0, 'f', 2),
                   text, background};
}

// Where the glyphs of a text lie inside its widget.
QRect glyphArea(const QWidget *widget, const TextBox &box)
{
    const QSize size = box.need.boundedTo(box.room.size());
    return QStyle::alignedRect(widget->layoutDirection(), box.alignment, size, box.room);
}

class Inspector
{
public:
    Inspector(QWidget *window, int checks)
        : m_window(window)
        , m_checks(checks)
    {
        if (checks & Contrast)
            m_shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QList<Finding> run()
    {
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            if (widget->isWindow() || !widget->isVisibleTo(m_window) || widget->visibleRegion().isEmpty())
                continue;
            if (m_checks & Placement)
                checkPlacement(widget);
            if (auto *key = qobject_cast<keyboardButCustom *>(widget))
                checkKeyFace(key);
            if (auto *area = qobject_cast<QAbstractScrollArea *>(widget); area && (m_checks & TextFit))
                checkSideways(area);
            if ((m_checks & Contrast) && tovrel::test::isIconButton(widget) && widget->isEnabled() &&
                !isDimmed(widget))
                checkIconContrast(widget);
            if (const std::optional<TextBox> box = textOf(widget)) {
                if (m_checks & TextFit)
                    checkFit(widget, *box);
                if ((m_checks & Contrast) && widget->isEnabled() && !isDimmed(widget))
                    checkContrast(widget, *box);
            }
        }
        return m_findings;
    }

private:
    void add(const QString &kind, const QWidget *widget, const QString &detail)
    {
        m_findings.append(Finding{kind, widgetPath(widget, m_window), detail});
    }

    static QString rectText(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    void checkPlacement(QWidget *widget)
    {
        if (insideScrollArea(widget, m_window))
            return;
        const QRect inWindow(widget->mapTo(m_window, QPoint(0, 0)), widget->size());
        if (!m_window->rect().contains(inWindow)) {
            add(QStringLiteral("outside window"), widget, rectText(inWindow));
            return;
        }
        QWidget *parent = widget->parentWidget();
        if (parent != m_window && !parent->rect().contains(widget->geometry()))
            add(QStringLiteral("cut by parent"), widget, rectText(widget->geometry()) + QStringLiteral(" in ") +
                                                         rectText(parent->rect()));
        checkOverlap(widget);
    }

    // Under the program's dim overlay (a plain child named "widget" raised over its siblings), as a keyboard
    // that is listed but not attached is shown: faded on purpose, like a disabled control.
    bool isDimmed(const QWidget *widget) const
    {
        for (const QWidget *w = widget; w && w != m_window; w = w->parentWidget()) {
            const QObjectList &siblings = w->parentWidget()->children();
            for (int i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
                const auto *over = qobject_cast<const QWidget *>(siblings.at(i));
                if (over && over->objectName() == QLatin1String("widget") && over->isVisibleTo(m_window) &&
                    over->geometry().contains(w->geometry()))
                    return true;
            }
        }
        return false;
    }

    // Widgets that a layout places side by side never cover each other unless their window is too small
    // for what they need.
    void checkOverlap(QWidget *widget)
    {
        QWidget *parent = widget->parentWidget();
        if (!parent->layout() || !inRowOrColumn(parent->layout(), widget))
            return;
        for (QWidget *sibling : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (sibling <= widget || sibling->isWindow() || !sibling->isVisibleTo(m_window) ||
                !inRowOrColumn(parent->layout(), sibling))
                continue;
            const QRect common = coveredArea(widget).intersected(coveredArea(sibling));
            if (common.width() > 1 && common.height() > 1)
                add(QStringLiteral("overlap"), widget, QStringLiteral("covers ") + widgetPath(sibling, m_window));
        }
    }

    // What a widget covers in its parent: a label without a frame shows nothing but its text, so two such
    // labels a tight layout lets overlap collide only where their texts do.
    static QRect coveredArea(QWidget *widget)
    {
        auto *label = qobject_cast<QLabel *>(widget);
        if (!label || label->frameShape() != QFrame::NoFrame || label->autoFillBackground() ||
            label->styleSheet().contains(QLatin1String("background")))
            return widget->geometry();
        const std::optional<TextBox> box = labelText(label);
        return box ? glyphArea(label, *box).translated(label->pos()) : QRect();
    }

    // Placed by a row or column layout (a grid cell or a stack may hold widgets on top of each other on
    // purpose).
    static bool inRowOrColumn(QLayout *layout, const QWidget *widget)
    {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == widget)
                return qobject_cast<QBoxLayout *>(layout) != nullptr;
            if (item->layout() && inRowOrColumn(item->layout(), widget))
                return true;
        }
        return false;
    }

    // The program's pages are laid out for the window's width; content that asks to be scrolled sideways
    // is content the window cuts.
    void checkSideways(QAbstractScrollArea *area)
    {
        const QScrollBar *bar = area->horizontalScrollBar();
        if (bar && bar->isVisible() && bar->maximum() > bar->minimum())
            add(QStringLiteral("scrolls sideways"), area,
                QStringLiteral("content is %1 px wider than its %2 px").arg(bar->maximum() - bar->minimum())
                    .arg(area->viewport()->width()));
    }

    void checkFit(QWidget *widget, const TextBox &box)
    {
        if (isMisdecoded(widget->font().family()))
            add(QStringLiteral("font"), widget,
                QStringLiteral("family \"%1\" is UTF-8 read as Latin-1").arg(widget->font().family()));
        if (box.text.contains(QChar(0x2026)) && widget->toolTip().isEmpty())
            add(QStringLiteral("elided"), widget, QStringLiteral("\"%1\" without the whole text as tool tip").arg(box.text));
        checkShown(widget, box);
        if (box.text.contains(QChar(0x2026)))
            checkShareOfRow(widget);
        const bool tooWide = box.need.width() > box.room.width() + kWidthSlack;
        const bool tooHigh = box.checkHeight && box.need.height() > box.room.height() + kHeightSlack;
        if (tooWide || tooHigh)
            add(QStringLiteral("text cut"), widget,
                QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                    .arg(box.text.left(60))
                    .arg(box.need.width())
                    .arg(box.need.height())
                    .arg(box.room.width())
                    .arg(box.room.height()));
    }

    // Choices side by side share their row: one cut short while a choice of its kind beside it shows its
    // whole caption got less than its share.
    void checkShareOfRow(QWidget *widget)
    {
        QBoxLayout *row =
            widget->parentWidget()->layout() ? rowHolding(widget->parentWidget()->layout(), widget) : nullptr;
        if (!row ||
            (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
            return;
        for (int i = 0; i < row->count(); ++i) {
            QWidget *sibling = row->itemAt(i)->widget();
            if (!sibling || sibling == widget || !sibling->isVisibleTo(m_window) ||
                sibling->metaObject() != widget->metaObject())
                continue;
            const std::optional<TextBox> other = textOf(sibling);
            if (other && !other->text.contains(QChar(0x2026)))
                add(QStringLiteral("unequal room"), widget,
                    QStringLiteral("cut while \"%1\" beside it is whole").arg(other->text));
        }
    }

    static QBoxLayout *rowHolding(QLayout *layout, const QWidget *widget)
    {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            if (item->widget() == widget)
                return qobject_cast<QBoxLayout *>(layout);
            if (item->layout()) {
                if (QBoxLayout *inner = rowHolding(item->layout(), widget))
                    return inner;
            }
        }
        return nullptr;
    }

    // A text may fit its widget while the widget does not show all of itself: a parent or a pop-up's
    // painted shape cuts it (a balloon shorter than its explanation). Widgets in a scrolled list are shown
    // by scrolling.
    void checkShown(QWidget *widget, const TextBox &box)
    {
        // A pop-up a widget keeps as its child is a window of its own, looked at when it shows.
        if (insideScrollArea(widget, m_window) || widget->window() != m_window)
            return;
        const QPoint offset = widget->mapTo(m_window, QPoint(0, 0));
        const QRect glyphs =
            glyphArea(widget, box).adjusted(kWidthSlack, kHeightSlack, -kWidthSlack, -kHeightSlack);
        QRegion shown = QRegion(widget->rect()).intersected(visibleArea(widget)).translated(offset);
        if (!m_window->mask().isEmpty())
            shown &= m_window->mask();
        const QRegion hidden = QRegion(glyphs.translated(offset)).subtracted(shown);
        if (!hidden.isEmpty())
            add(QStringLiteral("text hidden"), widget,
                QStringLiteral("\"%1\" shows %2 of %3")
                    .arg(box.text.left(60), rectText(shown.boundingRect()),
                         rectText(glyphs.translated(offset))));
    }

    // The part of a widget its ancestors leave inside their own rectangles.
    QRegion visibleArea(QWidget *widget) const
    {
        QRect area = widget->rect();
        for (QWidget *w = widget; w && w != m_window; w = w->parentWidget()) {
            QWidget *parent = w->parentWidget();
            const QPoint toParent = widget->mapTo(parent, QPoint(0, 0));
            area &= parent->rect().translated(-toParent);
        }
        return area;
    }

    // The texts a key of the keyboard picture paints itself: each whole inside its part of the key, none
    // over another, and readable on what the key paints behind it.
    void checkKeyFace(keyboardButCustom *key)
    {
        const QVector<keyFaceText> texts = key->faceTexts();
        for (int i = 0; i < texts.size(); ++i) {
            const keyFaceText &text = texts.at(i);
            const QString quoted = QStringLiteral("\"%1\" ").arg(text.text);
            if ((m_checks & TextFit) && !(text.room.contains(text.ink) && key->rect().contains(text.room)))
                add(QStringLiteral("text cut"), key,
                    quoted + QStringLiteral("takes %1 of its room %2 in a key of %3x%4")
                                 .arg(rectText(text.ink), rectText(text.room))
                                 .arg(key->width())
                                 .arg(key->height()));
            for (int j = i + 1; (m_checks & Placement) && j < texts.size(); ++j) {
                if (text.ink.intersects(texts.at(j).ink) || text.room.intersects(texts.at(j).room))
                    add(QStringLiteral("overlap"), key, quoted + QStringLiteral("covers \"%1\"").arg(texts.at(j).text));
            }
            const int figureHeight = QFontMetrics(text.font).tightBoundingRect(QStringLiteral("0")).height();
            if ((m_checks & Contrast) && figureHeight < kMinimumKeyFaceFigureHeight)
                add(QStringLiteral("small text"), key,
                    quoted + QStringLiteral("has figures %1 px high").arg(figureHeight));
            const double ratio = contrastRatio(text.colour.rgb(), text.backdrop.rgb());
            if ((m_checks & Contrast) && ratio < kMinimumKeyFaceContrast)
                m_findings.append(Finding{QStringLiteral("contrast"), widgetPath(key, m_window),
                                          quoted + QStringLiteral("%1 on %2 is %3:1")
                                                       .arg(colourText(text.colour.rgb()), colourText(text.backdrop.rgb()))
                                                       .arg(ratio, 0, 'f', 2),
                                          text.colour.rgb() & 0xffffffu, text.backdrop.rgb() & 0xffffffu});
        }
    }

    void checkContrast(QWidget *widget, const TextBox &box)
    {
        const qreal ratio = m_shot.devicePixelRatio();
        const QRect area = glyphArea(widget, box).translated(widget->mapTo(m_window, QPoint(0, 0)));
        const QRect visible = widget->visibleRegion().boundingRect().translated(widget->mapTo(m_window, QPoint(0, 0)));
        const QRect measured = area.intersected(visible);
        const QRect pixels(qRound(measured.x() * ratio), qRound(measured.y() * ratio),
                           qRound(measured.width() * ratio), qRound(measured.height() * ratio));
        const double needed = isWarning(widget) ? kMinimumWarningContrast : kMinimumContrast;
        std::optional<Finding> finding = measureContrast(m_shot, pixels, needed);
        if (finding)
            finding = measureContrast(finelyRendered(measured), {}, needed);
        if (finding) {
            finding->widget = widgetPath(widget, m_window);
            finding->detail.prepend(QStringLiteral("\"%1\" ").arg(box.text.left(40)));
            m_findings.append(*finding);
        }
    }

    // An icon's marks stand out from what lies around it (3:1, as any mark that is not text).
    void checkIconContrast(QWidget *icon)
    {
        const tovrel::test::IconLook look = tovrel::test::iconLook(m_shot, m_window, icon);
        if (look.contrast < tovrel::test::kIconContrast)
            m_findings.append(Finding{QStringLiteral("icon contrast"), widgetPath(icon, m_window),
                                      QStringLiteral("%1 on %2 is %3:1")
                                          .arg(colourText(look.ink.rgb()), colourText(look.behind.rgb()))
                                          .arg(look.contrast, 0, 'f', 2),
                                      look.ink.rgb() & 0xffffffu, look.behind.rgb() & 0xffffffu});
    }

    // The program marks the texts that warn (the property "warning" on the text or a widget around it).
    bool isWarning(const QWidget *widget) const
    {
        for (const QWidget *w = widget; w && w != m_window; w = w->parentWidget()) {
            if (w->property("warning").toBool())
                return true;
        }
        return false;
    }

    // A stem thinner than a pixel that lands between two never shows its full ink at the screen's own
    // resolution (each pixel gets part of it), so a text that seems too faint there is drawn again at twice
    // the resolution, where its stems are wide enough to reach the colour the text is painted in.
    QImage finelyRendered(const QRect &area) const
    {
        constexpr qreal kFine = 2.0;
        QImage fine(area.size() * kFine, QImage::Format_RGB32);
        fine.setDevicePixelRatio(kFine);
        fine.fill(Qt::black);
        m_window->render(&fine, QPoint(), QRegion(area), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        return fine;
    }

    QWidget *m_window;
    int m_checks;
    QImage m_shot;
    QList<Finding> m_findings;
};

} // namespace

QString widgetPath(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(QLatin1Char('/'));
}

double contrastRatio(unsigned rgbA, unsigned rgbB)
{
    const double a = luminance(rgbA);
    const double b = luminance(rgbB);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QList<Finding> inspectWindow(QWidget *window, int checks)
{
    return Inspector(window, checks).run();
}

} // namespace looktest
