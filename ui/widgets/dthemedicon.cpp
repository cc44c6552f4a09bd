#include "ui/widgets/dthemedicon.h"

#include "app/ddatamanager.h"
#include "app/dthemecolor.h"

#include <QDebug>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

namespace {

constexpr double kMarkContrast = 3.0;
// A disabled icon keeps at least this much contrast: plainly there, plainly not the enabled one.
constexpr double kDisabledContrast = 2.0;
constexpr int kDimSteps = 64;
const char kFramePicture[] = "label_FramePicture";
// The style sheet a button had from its window, and the one the rule gave it in its place.
const char kOwnSheet[] = "themedIconOwnSheet";
const char kGivenSheet[] = "themedIconGivenSheet";
// The picture a button shows as its icon (setPictureIcon).
const char kIconPicture[] = "themedIconPicture";
// A button whose picture keeps its own colours (keepOwnColours).
const char kOwnColours[] = "themedIconOwnColours";
// A widget that applies the rule to the buttons under it itself (themeImageButtons).
const char kOwnRule[] = "themedIconOwnRule";
// A picture is kept as it is only with a margin over the 3:1 asked of marks: scaled down to a small
// button, its thin strokes blend into the background.
constexpr double kKeptPictureContrast = 4.0;
constexpr int kHoverRing = 1;

// The pictures a button's style sheet shows: at rest, and while it is checked (empty when none).
struct SheetPictures
{
    QString normal;
    QString checked;
};

SheetPictures picturesOf(const QString &sheet)
{
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^}]*)\\}"));
    static const QRegularExpression url(QStringLiteral("image\\s*:\\s*url\\(\\s*([^)\\s]+)\\s*\\)"));
    SheetPictures found;
    if (!sheet.contains(QLatin1Char('{'))) {
        found.normal = url.match(sheet).captured(1);
        return found;
    }
    auto rules = rule.globalMatch(sheet);
    while (rules.hasNext()) {
        const QRegularExpressionMatch match = rules.next();
        const QString selector = match.captured(1);
        const QString picture = url.match(match.captured(2)).captured(1);
        if (picture.isEmpty())
            continue;
        if (selector.contains(QLatin1String(":checked")) && found.checked.isEmpty())
            found.checked = picture;
        else if (!selector.contains(QLatin1Char(':')) && found.normal.isEmpty())
            found.normal = picture;
    }
    return found;
}

QString imageButtonSheet(const QString &base)
{
    return QStringLiteral("QPushButton{border-image:url(%1Def.png);}"
                          "QPushButton:hover,QPushButton:pressed{border-image:url(%1Sel.png);}")
        .arg(base);
}

int ownSide(const QPixmap &picture)
{
    return qMax(picture.width(), picture.height());
}

int squareSide(const QWidget *widget)
{
    return qMin(widget->width(), widget->height());
}

QColor blended(const QColor &from, const QColor &to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

QPixmap loaded(const QString &path)
{
    const QPixmap picture(path);
    if (picture.isNull())
        qWarning() << "Icon picture missing:" << path;
    return picture;
}

// The alpha of a picture's most opaque pixel: thin strokes never cover a pixel wholly.
int strongestOpacity(const QImage &image)
{
    int opacity = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            opacity = qMax(opacity, qAlpha(image.pixel(x, y)));
    }
    return opacity;
}

// Whether a picture reads as it is on the background: its strokes' colour at their own opacity, with the
// margin a picture scaled down to a small button needs.
bool keptAsItIs(const QPixmap &picture, const QColor &background)
{
    const int opacity = strongestOpacity(picture.toImage().convertToFormat(QImage::Format_ARGB32));
    const QColor shown = blended(background, DThemedIcon::strokeColour(picture), opacity / 255.0);
    return DThemeColor::contrast(shown, background) >= kKeptPictureContrast;
}

// What a redrawn icon button wears instead of its pictures: nothing at rest, a ring under the mouse.
QString ringSheet(const QColor &accent, const QColor &background)
{
    return QStringLiteral(
               "QAbstractButton{border:%2px solid transparent;background:transparent;border-radius:4px;}"
               "QAbstractButton:hover,QAbstractButton:pressed{border-color:%1;}")
        .arg(DThemeColor::readableOn(accent, background).name())
        .arg(kHoverRing);
}

} // namespace

QColor DThemedIcon::strokeColour(const QPixmap &picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QRgb best = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > qAlpha(best))
                best = line[x];
    }
    return QColor(qRed(best), qGreen(best), qBlue(best));
}

QPixmap DThemedIcon::tinted(const QPixmap &picture, const QColor &colour)
{
    QPixmap result(picture.size());
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), colour);
    return result;
}

QPixmap DThemedIcon::tintedAt(const QPixmap &picture, const QColor &colour, int side)
{
    const int own = ownSide(picture);
    QImage image = picture.toImage();
    if (side > 0 && side != own)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Scaling may hand back premultiplied pixels; the loop below writes plain ones.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Shrinking spreads a stroke's ink over more, fainter pixels; what it loses in width is given back in
    // cover. A picture of thin strokes that no pixel covers wholly gets its core to full cover too: the
    // mark's colour is then seen as it is, not blended into the background.
    const int strongest = strongestOpacity(image);
    const double shrunk = side > 0 && side < own ? double(own) / side : 1.0;
    const double thicken = qMax(shrunk, strongest > 0 ? 255.0 / strongest : 1.0);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qMin(255, int(std::lround(qAlpha(line[x]) * thicken)));
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(), alpha);
        }
    }
    return QPixmap::fromImage(image);
}

bool DThemedIcon::readsOn(const QColor &icon, const QColor &background)
{
    return DThemeColor::contrast(icon, background) >= kMarkContrast;
}

QColor DThemedIcon::markColour(const QPixmap &picture, const QColor &background, const QColor &textColour)
{
    const QColor own = strokeColour(picture);
    return readsOn(own, background) ? own : DThemeColor::readableOn(textColour, background);
}

QColor DThemedIcon::dimmedColour(const QColor &mark, const QColor &background)
{
    // Halfway to the background on the contrast scale, but never below what is plainly seen.
    const double target = qMax(kDisabledContrast, std::sqrt(DThemeColor::contrast(mark, background)));
    QColor dimmed = mark;
    for (int step = 1; step <= kDimSteps; ++step) {
        const QColor next = blended(mark, background, double(step) / kDimSteps);
        if (DThemeColor::contrast(next, background) < target)
            break;
        dimmed = next;
    }
    return dimmed;
}

QIcon DThemedIcon::icon(const QPixmap &picture, int side, const QColor &mark, const QColor &background)
{
    const QColor dimmed = dimmedColour(mark, background);
    // The shown size, and the picture's own for screens that ask for more pixels.
    QList<int> sizes{side};
    if (side != ownSide(picture))
        sizes << ownSide(picture);
    QIcon result;
    for (const int size : qAsConst(sizes)) {
        result.addPixmap(tintedAt(picture, mark, size), QIcon::Normal);
        result.addPixmap(tintedAt(picture, dimmed, size), QIcon::Disabled);
    }
    return result;
}

void DThemedIcon::styleImageButton(QPushButton *button, const QString &base, const QColor &background,
                                   const QColor &textColour, const QColor &accent)
{
    const QPixmap normal = loaded(base + QStringLiteral("Def.png"));
    if (normal.isNull() || readsOn(strokeColour(normal), background)) {
        button->setIcon(QIcon());
        button->setStyleSheet(imageButtonSheet(base));
        return;
    }
    const int side = squareSide(button);
    button->setIcon(icon(normal, side, markColour(normal, background, textColour), background));
    button->setIconSize(QSize(side, side));
    // A ring on hover: a filled accent would sit behind the icon's own text colour, which need not read on it.
    button->setStyleSheet(QStringLiteral("QPushButton{border:1px solid transparent;background:transparent;"
                                         "border-radius:4px;}"
                                         "QPushButton:hover,QPushButton:pressed{border-color:%1;}")
                              .arg(accent.name()));
}

void DThemedIcon::setReadableIcon(QAbstractButton *button, const QString &path, const QColor &background,
                                  const QColor &textColour)
{
    const QPixmap picture = loaded(path);
    if (picture.isNull() || readsOn(strokeColour(picture), background)) {
        button->setIcon(QIcon(picture));
        return;
    }
    const QSize size = button->iconSize();
    button->setIcon(icon(picture, qMax(size.width(), size.height()), markColour(picture, background, textColour),
                         background));
}

void DThemedIcon::styleStillIcon(QPushButton *button, const QString &base, const QColor &background,
                                 const QColor &textColour)
{
    const QPixmap picture = loaded(base + QStringLiteral("Def.png"));
    if (picture.isNull())
        return;
    const int side = squareSide(button);
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    button->setIcon(icon(picture, side, markColour(picture, background, textColour), background));
    button->setIconSize(QSize(side, side));
}

void DThemedIcon::showOnFrame(QFrame *frame, const QString &path, const QColor &background, const QColor &textColour)
{
    auto *drawn = frame->findChild<QLabel *>(QLatin1String(kFramePicture), Qt::FindDirectChildrenOnly);
    const QPixmap picture = loaded(path);
    if (picture.isNull() || readsOn(strokeColour(picture), background)) {
        if (drawn)
            drawn->hide();
        frame->setStyleSheet(QStringLiteral("border-image:url(%1);").arg(path));
        return;
    }
    if (!drawn) {
        drawn = new QLabel(frame);
        drawn->setObjectName(QLatin1String(kFramePicture));
        drawn->setAlignment(Qt::AlignCenter);
        // Clicks belong to whatever the frame is part of.
        drawn->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    frame->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    drawn->setGeometry(frame->rect());
    drawn->setPixmap(tintedAt(picture, markColour(picture, background, textColour), squareSide(frame)));
    drawn->show();
}

void DThemedIcon::themeImageButtons(QWidget *root, const QColor &background, const QColor &textColour,
                                    const QColor &accent)
{
    root->setProperty(kOwnRule, true);
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty() && !button->property(kOwnColours).toBool() &&
            !themedByAnotherRoot(button, root))
            themeImageButton(button, background, textColour, accent);
    }
}

bool DThemedIcon::themedByAnotherRoot(const QAbstractButton *button, const QWidget *root)
{
    for (const QWidget *w = button->parentWidget(); w && w != root; w = w->parentWidget()) {
        if (w->property(kOwnRule).toBool())
            return true;
    }
    return false;
}

void DThemedIcon::keepOwnColours(QAbstractButton *button)
{
    button->setProperty(kOwnColours, true);
}

void DThemedIcon::setPictureIcon(QAbstractButton *button, const QString &path)
{
    button->setProperty(kIconPicture, path);
    button->setIcon(QIcon(path));
}

void DThemedIcon::themeImageButtons(QWidget *root, const QString &background)
{
    const themeColorInfo theme = DDataManager::instance()->getThemeColorInfo();
    themeImageButtons(root, DThemeColor::color(background), DThemeColor::color(theme.TextDefaultColor),
                      DThemeColor::color(theme.TextCheckedColor));
}

void DThemedIcon::themeImageButton(QAbstractButton *button, const QColor &background,
                                   const QColor &textColour, const QColor &accent)
{
    // A sheet the program set after the rule gave its own is the button's own now.
    const QString current = button->styleSheet();
    if (current != button->property(kGivenSheet).toString())
        button->setProperty(kOwnSheet, current);
    const QString iconPicture = button->property(kIconPicture).toString();
    if (!iconPicture.isEmpty())
        themeIconPicture(button, loaded(iconPicture), background, textColour);
    else
        themeSheetPictures(button, background, textColour, accent);
}

void DThemedIcon::themeIconPicture(QAbstractButton *button, const QPixmap &picture, const QColor &background,
                                   const QColor &textColour)
{
    const QSize size = button->iconSize();
    if (keptAsItIs(picture, background)) {
        // The style's own disabled picture of a light mark on a dark ground stays as bright as the mark.
        QIcon kept(picture);
        kept.addPixmap(tintedAt(picture, dimmedColour(strokeColour(picture), background),
                                qMax(size.width(), size.height())),
                       QIcon::Disabled);
        button->setIcon(kept);
        return;
    }
    const QColor mark = DThemeColor::readableOn(textColour, background, kKeptPictureContrast);
    button->setIcon(icon(picture, qMax(size.width(), size.height()), mark, background));
}

void DThemedIcon::themeSheetPictures(QAbstractButton *button, const QColor &background,
                                     const QColor &textColour, const QColor &accent)
{
    const QString own = button->property(kOwnSheet).toString();
    const SheetPictures pictures = picturesOf(own);
    if (pictures.normal.isEmpty() || pictures.normal.endsWith(QLatin1String(".gif")))
        return;
    const QPixmap normal = loaded(pictures.normal);
    const QPixmap checked = pictures.checked.isEmpty() ? QPixmap() : loaded(pictures.checked);
    if (normal.isNull() ||
        (keptAsItIs(normal, background) && (checked.isNull() || keptAsItIs(checked, background)))) {
        if (button->styleSheet() != own) {
            button->setIcon(QIcon());
            button->setStyleSheet(own);
        }
        button->setProperty(kGivenSheet, own);
        return;
    }
    // Inside the hover ring's pixel on each side: an icon the button must shrink to fit loses its strokes'
    // cores.
    const int side = squareSide(button) - 2 * kHoverRing;
    // Tinted with the same margin a kept picture needs: small strokes lose contrast to the background.
    const QColor mark = DThemeColor::readableOn(textColour, background, kKeptPictureContrast);
    QIcon themed = icon(normal, side, mark, background);
    if (!checked.isNull()) {
        const QColor chosen = DThemeColor::readableOn(accent, background, kKeptPictureContrast);
        themed.addPixmap(tintedAt(checked, chosen, side), QIcon::Normal, QIcon::On);
        themed.addPixmap(tintedAt(normal, mark, side), QIcon::Normal, QIcon::Off);
    }
    const QString given = ringSheet(accent, background);
    button->setIcon(themed);
    button->setIconSize(QSize(side, side));
    button->setProperty(kGivenSheet, given);
    button->setStyleSheet(given);
}
