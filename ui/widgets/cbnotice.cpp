#include "cbnotice.h"

#include "app/dthemecolor.h"
#include "ui/widgets/dtoastplacement.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWindow>
#include <QtDebug>
#include <algorithm>
#include <limits>

namespace {
// Room beside the text, the widest a toast grows, and its distance to the screen's edges.
constexpr int kSidePadding = 36;
constexpr int kWidestPill = 560;
constexpr int kScreenEdge = 24;
// Between two messages of one pill, with a thin line in its middle.
constexpr int kMessageGap = 14;

// Reading pace: 12.5 letters a second, about 150 words a minute, two thirds of an adult's usual pace, as a
// message comes unannounced and is read in a language that may not be the reader's own. Spaces are not
// read; a Chinese character holds as much as three letters, a kana or a Hangul syllable as two: the program's
// long messages then take about as long in each of its languages as in English (0.85 to 1.2 times). The
// shortest messages keep the toast's old 1.3 s; the ceiling bounds a message built from a long list.
constexpr int kMsPerLetter = 80;
constexpr int kShortestMs = 1300;
constexpr int kLongestMs = 30000;
// A message first drawn this long after it was asked for counts its time from the drawing.
constexpr int kLateDrawingMs = 100;

int lettersOf(uint character)
{
    switch (QChar::script(character)) {
    case QChar::Script_Han:
        return 3;
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
        return 2;
    default:
        return 1;
    }
}
} // namespace

CbNotice::CbNotice(QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        m_defaultCentre = QPoint(parent->width() / 2, parent->height() * 2 / 3);
    } else {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        m_defaultCentre = QApplication::desktop()->geometry().topLeft() +
                          QPoint(screen.width() / 2, screen.height() * 2 / 3);
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    m_clock.start();
    m_readTimer.setSingleShot(true);
    // A coarse timer may end up to 5 % early: a message would go before it was read.
    m_readTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_readTimer, &QTimer::timeout, this, &CbNotice::dropRead);

    m_effect = new QGraphicsOpacityEffect(this);
    QFont font;
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    setFont(font);
    setFontPixelSize(20);
    setGraphicsEffect(m_effect);
    m_effect->setOpacity(1);

    m_animation = new QPropertyAnimation(m_effect, "opacity", this);
    m_animation->setEasingCurve(QEasingCurve::Linear);
    connect(m_animation, &QPropertyAnimation::finished, this, &CbNotice::onHideAnimotionFinish);
    hide();
}

void CbNotice::showAgain()
{
    add(m_text, m_defaultCentre, Sizing::Resize);
}

void CbNotice::showText(QString text)
{
    add(text, m_defaultCentre, Sizing::Fixed);
}

void CbNotice::showTextAt(QString text, QPoint centre)
{
    add(text, centre.isNull() ? m_defaultCentre : centre, Sizing::Fixed);
}

QStringList CbNotice::shownTexts() const
{
    QStringList texts;
    for (const Shown &shown : m_shown)
        texts << shown.text;
    return texts;
}

int CbNotice::readingTimeMs(const QString &text)
{
    int letters = 0;
    for (const uint character : text.toUcs4()) {
        if (!QChar::isSpace(character))
            letters += lettersOf(character);
    }
    return qBound(kShortestMs, letters * kMsPerLetter, kLongestMs);
}

void CbNotice::add(const QString &text, const QPoint &centre, Sizing sizing)
{
    m_text = text;
    // The same message again is read anew, as the newest; one that stands twice would say it twice.
    m_shown.erase(
        std::remove_if(m_shown.begin(), m_shown.end(), [&text](const Shown &s) { return s.text == text; }),
        m_shown.end());
    m_shown.append({text, readingTimeMs(text), 0, false});
    while (m_shown.size() > MostShown) {
        qDebug() << "[Toast] more messages than the toast holds at once; the oldest goes:"
                 << m_shown.first().text;
        m_shown.removeFirst();
    }
    m_centre = centre;
    m_sizing = sizing;
    layOut();
    // Measuring a script the first time loads its fonts: the time counts from the pill's shape.
    m_shown.last().since = seenMs();
    watchWindow();
    if (!canBeSeen()) {
        if (!isWaitingUnseen())
            waitUnseen();
    } else if (isWaitingUnseen()) {
        showAgainSeen();
    } else {
        // A toast only tells: it never takes the keyboard from the window or dialog the user is typing in.
        show();
        raise();
    }
    startRun();
    update();
}

void CbNotice::layOut()
{
    const int room =
        (parentWidget() ? parentWidget()->height() : QGuiApplication::primaryScreen()->size().height()) -
        2 * kScreenEdge;
    while (m_shown.size() > 1 && pillSize().height() > room) {
        qDebug() << "[Toast] the messages do not fit the screen at once; the oldest goes:"
                 << m_shown.first().text;
        m_shown.removeFirst();
    }
    const QSize size = pillSize();
    if (m_sizing == Sizing::Fixed) {
        setFixedSize(size);
    } else {
        // A size fixed for earlier messages would keep the pill at theirs.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    }
    const QRect wanted(m_centre.x() - width() / 2, m_centre.y() - height() / 2, width(), height());
    move(parentWidget() ? DToastPlacement::place(parentWidget(), this, wanted).topLeft() : wanted.topLeft());
}

void CbNotice::startRun()
{
    m_animation->stop();
    m_effect->setOpacity(1);
    const qint64 now = seenMs();
    qint64 lastRead = now;
    for (const Shown &shown : qAsConst(m_shown))
        lastRead = qMax(lastRead, shown.until());
    const int opaque = static_cast<int>(lastRead - now);
    // The effect clamps opacity to 1, so starting above 1 keeps the toast opaque until the value has
    // fallen to 1 and the last second is the fade.
    m_animation->setStartValue(m_fadeTime / 1000.0 + opaque / 1000.0);
    m_animation->setEndValue(m_fadeTime > 0 ? 0.0 : 1.0);
    m_animation->setDuration(opaque + m_fadeTime);
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
    if (isWaitingUnseen())
        m_animation->pause();
    waitForNextRead();
}

void CbNotice::waitForNextRead()
{
    // A message read goes while a later one stays; the last one read fades with the pill. Unseen, nothing
    // is read.
    if (m_shown.size() < 2 || isWaitingUnseen()) {
        m_readTimer.stop();
        return;
    }
    qint64 firstRead = std::numeric_limits<qint64>::max();
    for (const Shown &shown : qAsConst(m_shown))
        firstRead = qMin(firstRead, shown.until());
    m_readTimer.start(static_cast<int>(qMax<qint64>(0, firstRead - seenMs())));
}

void CbNotice::dropRead()
{
    if (m_shown.size() < 2)
        return;
    const qint64 now = seenMs();
    const auto last = std::max_element(m_shown.cbegin(), m_shown.cend(),
                                       [](const Shown &a, const Shown &b) { return a.until() < b.until(); });
    const QString stays = last->text;
    m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(),
                                 [&](const Shown &s) { return s.until() <= now && s.text != stays; }),
                  m_shown.end());
    layOut();
    update();
    waitForNextRead();
}

void CbNotice::countFromFirstDrawing()
{
    const qint64 now = seenMs();
    bool late = false;
    for (Shown &shown : m_shown) {
        if (shown.drawn)
            continue;
        shown.drawn = true;
        if (now - shown.since > kLateDrawingMs) {
            shown.since = now;
            late = true;
        }
    }
    // Not from within the drawing: a new run sets the opacity, which draws again.
    if (late)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isVisible() && !m_shown.isEmpty())
                    startRun();
            },
            Qt::QueuedConnection);
}

QRect CbNotice::textBlock(const QString &text, int width, int top) const
{
    const QFontMetrics metrics(font());
    // A message narrower than the pill is laid out as it is painted, across the whole pill; one that wraps
    // wraps within the padding.
    const QRect area = naturalWidth(text) <= width
                           ? QRect(0, top, width, 0)
                           : QRect(kSidePadding / 2, top, qMax(1, width - kSidePadding), 0);
    const QRect lines = metrics.boundingRect(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    return QRect(area.left(), top, area.width(), lines.height());
}

QList<QRect> CbNotice::textBlocks(int width) const
{
    const QFontMetrics metrics(font());
    QList<QRect> blocks;
    int top = (m_height - metrics.height()) / 2;
    for (const Shown &shown : m_shown) {
        blocks << textBlock(shown.text, width, top);
        top = blocks.last().bottom() + 1 + kMessageGap;
    }
    return blocks;
}

int CbNotice::naturalWidth(const QString &text) const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest + kSidePadding;
}

QSize CbNotice::pillSize() const
{
    const QFontMetrics metrics(font());
    const QStringList texts = m_shown.isEmpty() ? QStringList{m_text} : shownTexts();
    int natural = 0;
    for (const QString &text : texts)
        natural = qMax(natural, naturalWidth(text));
    const int width = qMin(natural, widestPill());
    const int padding = m_height - metrics.height();
    if (m_shown.size() > 1)
        return QSize(width, textBlocks(width).last().bottom() + 1 + padding - padding / 2);
    // A long message wraps within the bound instead of running across the whole screen.
    return QSize(width, qMax(m_height, textBlock(texts.first(), width, 0).height() + padding));
}

int CbNotice::widestPill() const
{
    const int room =
        parentWidget() ? parentWidget()->width() : QGuiApplication::primaryScreen()->size().width();
    return qMax(kSidePadding, qMin(kWidestPill, room - 2 * kScreenEdge));
}

void CbNotice::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CbNotice::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void CbNotice::setTextColor(QColor color)
{
    m_textColor = color;
    update();
}

void CbNotice::setTextFont(QFont font)
{
    setFont(font);
}

void CbNotice::setFontPixelSize(int px)
{
    QFont sized = font();
    sized.setPixelSize(px);
    setFont(sized);
    update();
}

void CbNotice::onActiveHideAnimation()
{
    m_animation->start();
}

void CbNotice::onHideAnimotionFinish()
{
    emit sigFinished();
    hide();
}

qint64 CbNotice::seenMs() const
{
    const qint64 now = m_clock.elapsed();
    return now - m_unseenMs - (isWaitingUnseen() ? now - m_unseenSince : 0);
}

const QWidget *CbNotice::modalOver() const
{
    // The modal window opened last decides, as it does for Qt: one opened from this toast's window (or the
    // toast's own) leaves it free; otherwise an application-modal window blocks it, and a window-modal one
    // blocks the windows of its own family.
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return nullptr;
    const QWidget *own = window();
    const QWidget *ownRoot = own;
    for (const QWidget *w = own; w; w = w->parentWidget()) {
        if (w == modal)
            return nullptr;
        ownRoot = w;
    }
    const QWidget *modalRoot = modal;
    while (modalRoot->parentWidget())
        modalRoot = modalRoot->parentWidget();
    return modal->windowModality() == Qt::ApplicationModal || modalRoot == ownRoot ? modal : nullptr;
}

bool CbNotice::canBeSeen() const
{
    if (modalOver())
        return false;
    // A toast without a parent is a window of its own: it is on the screen as long as it shows.
    if (isWindow())
        return true;
    const QWidget *screen = window();
    const QWindow *handle = screen->windowHandle();
    return screen->isVisible() && !screen->isMinimized() && handle && handle->isExposed();
}

void CbNotice::watchWindow()
{
    if (isWindow())
        return;
    QWidget *screen = window();
    if (m_watchedWindow != screen) {
        unwatchWindow();
        m_watchedWindow = screen;
        screen->installEventFilter(this);
    }
    // A window never shown has no handle yet: it is watched once the window shows.
    QWindow *handle = screen->windowHandle();
    if (handle && m_watchedHandle != handle) {
        if (m_watchedHandle)
            m_watchedHandle->removeEventFilter(this);
        m_watchedHandle = handle;
        handle->installEventFilter(this);
    }
}

void CbNotice::unwatchWindow()
{
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    if (m_watchedHandle)
        m_watchedHandle->removeEventFilter(this);
    m_watchedWindow = nullptr;
    m_watchedHandle = nullptr;
}

void CbNotice::followSight()
{
    if (m_shown.isEmpty())
        return;
    const bool seen = canBeSeen();
    if (!seen && !isWaitingUnseen()) {
        waitUnseen();
    } else if (seen && isWaitingUnseen()) {
        showAgainSeen();
        if (m_animation->state() == QAbstractAnimation::Paused)
            m_animation->resume();
        waitForNextRead();
    }
}

void CbNotice::waitUnseen()
{
    // The clock stops first: writing the log line may take a while on a busy machine.
    m_unseenSince = m_clock.elapsed();
    const QWidget *over = modalOver();
    const QString why = over ? QStringLiteral("%1 is open over the toast's window")
                                   .arg(QString::fromLatin1(over->metaObject()->className()))
                             : QStringLiteral("the toast's window is not on the screen");
    qDebug().nospace().noquote() << "[Toast] " << m_shown.size() << " message(s) wait unseen while " << why
                                 << "; the newest: " << m_text;
    m_readTimer.stop();
    if (m_animation->state() == QAbstractAnimation::Running)
        m_animation->pause();
    // Not hide(): the messages stay, to be read once the toast can be seen again.
    QWidget::setVisible(false);
}

qint64 CbNotice::endUnseenWait()
{
    if (!isWaitingUnseen())
        return 0;
    const qint64 unseen = m_clock.elapsed() - m_unseenSince;
    m_unseenMs += unseen;
    m_unseenSince = -1;
    return unseen;
}

void CbNotice::showAgainSeen()
{
    const qint64 unseen = endUnseenWait();
    show();
    raise();
    qDebug() << "[Toast] shown again after" << unseen << "ms unseen, with" << m_shown.size() << "message(s)";
}

void CbNotice::setVisible(bool visible)
{
    // Hidden itself (not with its screen): its messages are gone, and the next one is the only one shown.
    if (!visible) {
        m_shown.clear();
        m_readTimer.stop();
        unwatchWindow();
        // The run goes on unseen and still ends with its signal.
        endUnseenWait();
        if (m_animation && m_animation->state() == QAbstractAnimation::Paused)
            m_animation->resume();
    }
    QWidget::setVisible(visible);
}

bool CbNotice::event(QEvent *event)
{
    // Qt tells the widgets of a window when a modal window comes to block it and when it no longer does.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
        followSight();
    return QWidget::event(event);
}

bool CbNotice::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The handle a window gets as it first shows tells when it is exposed.
        if (watched == m_watchedWindow)
            watchWindow();
        followSight();
        break;
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
        followSight();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CbNotice::mousePressEvent(QMouseEvent *event)
{
    if (event->x() > 5)
        QWidget::mousePressEvent(event);
    // The run goes on unseen and still ends with its signal.
    hide();
}

int CbNotice::cornerRadius() const
{
    if (m_height >= 38)
        return 22;
    if (m_height < 25)
        return 3;
    return 12;
}

void CbNotice::paintEvent(QPaintEvent *)
{
    countFromFirstDrawing();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath pill;
    const int radius = cornerRadius();
    if (m_borderColor.isValid()) {
        const QRectF inside = QRectF(rect()).adjusted(1, 1, -1, -1);
        pill.addRoundedRect(inside, radius - 1, radius - 1);
        painter.fillPath(pill, m_backgroundColor);
        painter.strokePath(pill, QPen(m_borderColor, 2));
    } else {
        pill.addRoundedRect(rect(), radius, radius);
        painter.fillPath(pill, m_backgroundColor);
    }

    // A theme whose highlight is too close to its own panels still gets a message the user can read.
    QColor surface = m_backgroundColor;
    surface.setAlpha(255);
    const QColor ink = DThemeColor::readableOn(m_textColor, surface);
    painter.setPen(QPen(QBrush(ink), 1));
    painter.setFont(font());
    if (m_shown.size() < 2) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         m_shown.isEmpty() ? m_text : m_shown.first().text);
        return;
    }
    const QList<QRect> blocks = textBlocks(width());
    QColor line = ink;
    line.setAlphaF(0.35);
    for (int i = 0; i < blocks.size(); ++i) {
        painter.setPen(QPen(QBrush(ink), 1));
        painter.drawText(blocks[i], Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_shown[i].text);
        if (i + 1 == blocks.size())
            break;
        const int y = blocks[i].bottom() + 1 + kMessageGap / 2;
        painter.setPen(QPen(line, 1));
        painter.drawLine(kSidePadding, y, width() - kSidePadding, y);
    }
}
