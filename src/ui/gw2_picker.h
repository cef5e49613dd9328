#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>

#include <optional>

// A drop-down choice in the game look. The closed field shows the chosen option, or
// "Choose..." until there is one, and is as wide as its widest option. A click opens the
// list of options over whatever lies below the field, without moving it; choosing a row
// selects it and closes the list, and a second click on the field closes it unchanged.
class GW2Picker : public QAbstractButton {
    Q_OBJECT
public:
    explicit GW2Picker(const QStringList &options, std::optional<int> selected = std::nullopt,
                       QWidget *parent = nullptr);
    ~GW2Picker() override;

    QStringList options() const { return m_options; }
    std::optional<int> selected() const { return m_selected; }
    void setSelected(std::optional<int> selected);
    bool isOpen() const { return m_list; }
    void setOpen(bool open);
    // The text the closed field shows.
    QString shownText() const;
    // The open list, laid over the window; null while closed.
    QWidget *list() const { return m_list; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void selectedChanged(std::optional<int> selected);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openList();
    void closeList();
    void placeList();
    void choose(int index);

    QStringList m_options;
    std::optional<int> m_selected;
    QPointer<QWidget> m_list;
    QList<QPointer<QWidget>> m_watchedAncestors;
};
