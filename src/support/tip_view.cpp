#include "support/tip_view.h"

#include "input/msg_button.h"
#include "support/plain_text_copy.h"
#include "ui/themed_label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int rowSpacing = 5;
constexpr int introGap = 15;

MsgButton *copyButton(const QString &label, const QString &message, const QString &text)
{
    auto *button = new MsgButton([text] { copyPlainText(text); }, message, label);
    // As wide as what it shows, so the buttons sit at the row's end.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return button;
}

QWidget *cryptoRow(const Crypto &crypto)
{
    auto *row = new QWidget;
    row->setObjectName(crypto.id);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(themedLabel(QStringLiteral("%1 (%2)").arg(crypto.name, crypto.id)), 0, Qt::AlignVCenter);
    layout->addStretch();
    if (crypto.memo)
        layout->addWidget(copyButton(QStringLiteral("Copy memo ID"), QStringLiteral("memo copied to clipboard"),
                                     *crypto.memo));
    layout->addWidget(copyButton(QStringLiteral("Copy wallet ID"), QStringLiteral("wallet copied to clipboard"),
                                 crypto.wallet));
    return row;
}

} // namespace

TipView::TipView(const QList<Crypto> &cryptos, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    QLabel *intro = themedLabel(QStringLiteral("Want to support me? Tip something! Get me a beer...or whatever!"));
    intro->setContentsMargins(0, 0, 0, introGap);
    layout->addWidget(intro);
    // A currency without a wallet (a build that configures none) has nothing to copy.
    for (const Crypto &crypto : cryptos)
        if (!crypto.wallet.isEmpty())
            layout->addWidget(cryptoRow(crypto));
    layout->addStretch();
}
