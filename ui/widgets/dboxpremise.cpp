#include "ui/widgets/dboxpremise.h"

#include "ui/widgets/dthemedmessagebox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QShowEvent>

DBoxPremise *DBoxPremise::tie(QMessageBox *box, Premise premise, Answer answer)
{
    return new DBoxPremise(box, std::move(premise), std::move(answer));
}

void DBoxPremise::dismiss(QMessageBox *box)
{
    if (auto *premise = box->findChild<DBoxPremise *>(QString(), Qt::FindDirectChildrenOnly)) {
        premise->m_ended = true;
        premise->m_answer = nullptr;
    }
    box->close();
}

DBoxPremise::DBoxPremise(QMessageBox *box, Premise premise, Answer answer)
    : QObject(box)
    , m_box(box)
    , m_premise(std::move(premise))
    , m_answer(std::move(answer))
{
    connect(box, &QDialog::finished, this, &DBoxPremise::onFinished);
}

DBoxPremise::~DBoxPremise()
{
    // A box that goes without an answer (its window closed under it) still frees whoever waits for one.
    answer(QMessageBox::NoButton);
}

void DBoxPremise::recheck()
{
    if (m_ended)
        return;
    const QString why = m_premise();
    if (!why.isEmpty())
        end(why);
}

void DBoxPremise::onFinished(int result)
{
    if (m_ended)
        return;
    // The window may not have heard of the change yet: the premise is looked at afresh before the answer
    // counts.
    const QString why = m_premise();
    if (why.isEmpty()) {
        answer(result);
        return;
    }
    qWarning().noquote() << "The answer to" << m_box->objectName() << "counts for nothing:" << why;
    end(why);
}

void DBoxPremise::end(const QString &why)
{
    m_ended = true;
    qWarning().noquote() << "A box about a keyboard ended with its premise:" << m_box->objectName() << "-"
                         << why;
    if (m_box->isVisible())
        tellInPlace(why);
    else
        tellApart(why);
    answer(QMessageBox::NoButton);
}

void DBoxPremise::tellInPlace(const QString &why)
{
    // Nothing is left to decide: OK alone, and Escape is OK.
    for (QAbstractButton *button : m_box->buttons()) {
        m_box->removeButton(button);
        button->deleteLater();
    }
    m_box->setIcon(QMessageBox::Information);
    m_box->setText(why);
    m_box->setStandardButtons(QMessageBox::Ok);
    m_box->setDefaultButton(QMessageBox::Ok);
    m_box->setEscapeButton(QMessageBox::Ok);
    DThemedMessageBox::applyTheme(m_box);
    refreshAsShown();
}

void DBoxPremise::refreshAsShown()
{
    // QMessageBox finds the button that Escape and the window manager's close click only as it shows, and
    // holds on to it: the one it found is among the buttons just deleted. Its setters also resize the open
    // box from where Qt believes it stands, which is not always where the window manager placed it (at
    // times the screen's corner), so the box no longer stands over its window. The show event it had has it
    // find its escape button, size itself and centre over its window afresh.
    QShowEvent shown;
    QCoreApplication::sendEvent(m_box, &shown);
}

void DBoxPremise::tellApart(const QString &why)
{
    auto *told = new QMessageBox(QMessageBox::Information, m_box->windowTitle(), why, QMessageBox::Ok,
                                 m_box->parentWidget());
    told->setObjectName(m_box->objectName());
    told->setAttribute(Qt::WA_DeleteOnClose);
    DThemedMessageBox::applyTheme(told);
    told->open();
}

void DBoxPremise::answer(int result)
{
    if (!m_answer)
        return;
    const Answer once = std::move(m_answer);
    m_answer = nullptr;
    once(result);
}
